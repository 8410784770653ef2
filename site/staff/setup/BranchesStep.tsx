// Where each branch and warehouse is: a collapsible row each, the first unpinned one open.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Link } from '@tanstack/react-router';
import { usePermissions } from '../../frame/permissions';
import type { Branch } from '../api';
import { PinEditor } from './PinEditor';
import { isPinned } from './steps';

export function BranchesStep({ branches }: { branches: readonly Branch[] }) {
  const { t } = useTranslation();
  const perms = usePermissions();
  const [open, setOpen] = useState<string | null>(() => branches.find((b) => !isPinned(b))?.id ?? null);
  if (branches.length === 0)
    return (
      <div className="st-empty">
        <p className="st-strong">{t('staff.setup.branches.noneTitle')}</p>
        <p className="vm-muted">{t('staff.setup.branches.noneText')}</p>
        <Link to="/branches" search={{ edit: 'new' } as never} className="vm-btn vm-btn--primary">
          {t('staff.setup.branches.add')}
        </Link>
      </div>
    );
  const afterSave = (id: string) => {
    const i = branches.findIndex((b) => b.id === id);
    const next = [...branches.slice(i + 1), ...branches.slice(0, i)].find((b) => !isPinned(b) && b.id !== id);
    setOpen(next?.id ?? null);
  };
  return (
    <>
      {!perms.can('branches.edit') && <p className="st-note">{t('staff.setup.branches.noRight')}</p>}
      <ul className="st-list">
        {branches.map((b) => {
          const pinned = isPinned(b);
          const isOpen = open === b.id;
          return (
            <li key={b.id} className="st-list__item st-list__item--block" data-testid={`branch-row-${b.name}`}>
              <div className="st-list__head">
                <span className="st-two-lines">
                  <span className="st-strong">{b.name}</span>
                  <span className={pinned ? 'vm-muted' : 'st-warning-text'}>
                    {pinned ? t('staff.setup.branches.pinned', { radius: b.geo_radius_meters }) : t('staff.setup.branches.notPinned')}
                  </span>
                </span>
                <button type="button" className="vm-btn vm-btn--sm" aria-expanded={isOpen} onClick={() => setOpen(isOpen ? null : b.id)}>
                  {isOpen ? t('staff.common.close') : pinned ? t('staff.common.edit') : t('staff.setup.branches.pinIt')}
                </button>
              </div>
              {isOpen && <PinEditor branch={b} onSaved={() => afterSave(b.id)} />}
            </li>
          );
        })}
      </ul>
    </>
  );
}
