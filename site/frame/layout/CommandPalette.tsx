import { useEffect, useMemo, useRef, useState } from 'react';
import { useNavigate, useRouter, useRouterState } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { Search } from 'lucide-react';
import { paletteEntries, type NavGroup } from './nav';
import { scopeParams } from './scope';

export function CommandPalette({ groups, open, onClose }: { groups: NavGroup[]; open: boolean; onClose: () => void }) {
  const { t } = useTranslation();
  const dialog = useRef<HTMLDialogElement>(null);
  const navigate = useNavigate();
  const router = useRouter();
  const search = useRouterState({ select: (s) => s.location.search as Record<string, unknown> });
  const [query, setQuery] = useState('');
  const [index, setIndex] = useState(0);
  const rows = useMemo(() => paletteEntries(groups, (id) => t(`nav.items.${id}`), query), [groups, query, t]);

  useEffect(() => {
    const d = dialog.current;
    if (!d) return;
    if (open && !d.open) {
      setQuery('');
      setIndex(0);
      d.showModal();
    } else if (!open && d.open) d.close();
  }, [open]);

  const preload = (path: string) => void router.preloadRoute({ to: path as '/', search: scopeParams(search) as never }).catch(() => undefined);
  const go = (path: string) => {
    onClose();
    void navigate({ to: path as '/', search: scopeParams(search) as never });
  };

  return (
    <dialog ref={dialog} className="vm-palette" aria-labelledby="vm-palette-title" aria-describedby="vm-palette-desc" onClose={onClose} onCancel={onClose} data-testid="command-palette">
      <h2 id="vm-palette-title" className="vm-visually-hidden">
        {t('layout.palette.title')}
      </h2>
      <p id="vm-palette-desc" className="vm-visually-hidden">
        {t('layout.palette.description')}
      </p>
      <div className="vm-palette__search">
        <Search size={16} aria-hidden="true" />
        <input
          className="vm-palette__input"
          placeholder={t('layout.palette.placeholder')}
          aria-label={t('layout.palette.placeholder')}
          role="combobox"
          aria-expanded="true"
          aria-controls="vm-palette-list"
          aria-activedescendant={rows[index] ? `vm-palette-${rows[index].id}` : undefined}
          value={query}
          onChange={(e) => {
            setQuery(e.target.value);
            setIndex(0);
          }}
          onKeyDown={(e) => {
            if (e.key === 'ArrowDown') {
              e.preventDefault();
              setIndex((i) => Math.min(i + 1, rows.length - 1));
            } else if (e.key === 'ArrowUp') {
              e.preventDefault();
              setIndex((i) => Math.max(i - 1, 0));
            } else if (e.key === 'Enter' && rows[index]) {
              e.preventDefault();
              go(rows[index].path);
            }
          }}
        />
      </div>
      <ul id="vm-palette-list" className="vm-palette__list" role="listbox" aria-label={t('layout.palette.title')}>
        {rows.length === 0 && <li className="vm-palette__empty">{t('layout.palette.empty')}</li>}
        {rows.map((r, i) => {
          const startsGroup = i === 0 || rows[i - 1]!.group !== r.group;
          return (
            <li
              key={r.path}
              id={`vm-palette-${r.id}`}
              role="option"
              aria-selected={i === index}
              className="vm-palette__option"
              data-group-start={startsGroup ? t(`nav.groups.${r.group}`) : undefined}
              onMouseEnter={() => {
                setIndex(i);
                preload(r.path);
              }}
              onMouseDown={(e) => e.preventDefault()}
              onClick={() => go(r.path)}
            >
              <span>{r.label}</span>
              <span className="vm-palette__path" dir="ltr">
                {r.path}
              </span>
            </li>
          );
        })}
      </ul>
    </dialog>
  );
}
