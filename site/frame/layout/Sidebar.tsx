import { useEffect, useRef, useState } from 'react';
import { Link, useRouterState } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { ChevronRight } from 'lucide-react';
import { BrandMark } from './BrandMark';
import { activePath, navPaths, splitGroup, type NavEntry, type NavGroup } from './nav';
import { useScopeLinkSearch } from './ScopeLink';

function EntryLink({ path, label, icon: Icon, active, collapsed, nested = false }: { path: string; label: string; icon?: NavEntry['icon']; active: boolean; collapsed: boolean; nested?: boolean }) {
  const search = useScopeLinkSearch();
  const ref = useRef<HTMLAnchorElement>(null);
  useEffect(() => {
    if (!active) return;
    // In the next frame, with that frame's layout, rather than forcing one in the middle of the commit.
    const frame = requestAnimationFrame(() => ref.current?.scrollIntoView?.({ block: 'nearest' }));
    return () => cancelAnimationFrame(frame);
  }, [active]);
  return (
    <Link
      ref={ref}
      to={path as '/'}
      search={search as never}
      preload="intent"
      className={`vm-nav__link${nested ? ' vm-nav__link--nested' : ''}`}
      aria-current={active ? 'page' : undefined}
      data-nav-path={path}
      title={collapsed ? label : undefined}
    >
      {Icon && <Icon size={18} aria-hidden="true" className="vm-nav__icon" />}
      <span className="vm-nav__label">{label}</span>
    </Link>
  );
}

function SubMenu({ entry, active, collapsed }: { entry: NavEntry; active: string | null; collapsed: boolean }) {
  const { t } = useTranslation();
  const inside = entry.children!.some((c) => c.path === active);
  const [open, setOpen] = useState(inside);
  useEffect(() => {
    if (inside) setOpen(true);
  }, [inside]);
  const Icon = entry.icon;
  const label = t(`nav.items.${entry.id}`);
  // Collapsed to icons there is no room for the children: the icon leads to the first of them.
  if (collapsed) {
    return (
      <li className="vm-nav__item">
        <EntryLink path={entry.children![0]!.path} label={label} icon={Icon} active={inside} collapsed />
      </li>
    );
  }
  return (
    <li className="vm-nav__item">
      <button
        type="button"
        className="vm-nav__link vm-nav__toggle"
        aria-expanded={open}
        data-active-within={inside ? 'true' : undefined}
        onClick={() => setOpen((o) => !o)}
        title={collapsed ? label : undefined}
      >
        <Icon size={18} aria-hidden="true" className="vm-nav__icon" />
        <span className="vm-nav__label">{label}</span>
        <ChevronRight size={14} aria-hidden="true" className="vm-nav__chevron" />
      </button>
      {open && (
        <ul className="vm-nav__sub">
          {entry.children!.map((c) => (
            <li key={c.path}>
              <EntryLink path={c.path} label={t(`nav.items.${c.id}`)} active={c.path === active} collapsed={collapsed} nested />
            </li>
          ))}
        </ul>
      )}
    </li>
  );
}

function Group({ group, active, collapsed }: { group: NavGroup; active: string | null; collapsed: boolean }) {
  const { t } = useTranslation();
  const { shown, hidden, openByDefault } = splitGroup(group.entries, active);
  const [more, setMore] = useState(openByDefault);
  useEffect(() => {
    if (openByDefault) setMore(true);
  }, [openByDefault]);
  const entries = more || collapsed ? [...shown, ...hidden] : shown;
  const headingId = `nav-group-${group.id}`;
  return (
    <section className="vm-nav__group" aria-labelledby={headingId} data-group={group.id}>
      <h2 id={headingId} className="vm-nav__heading">
        {t(`nav.groups.${group.id}`)}
      </h2>
      <ul className="vm-nav__list">
        {entries.map((e) =>
          e.children ? (
            <SubMenu key={e.path} entry={e} active={active} collapsed={collapsed} />
          ) : (
            <li key={e.path} className="vm-nav__item">
              <EntryLink path={e.path} label={t(`nav.items.${e.id}`)} icon={e.icon} active={e.path === active} collapsed={collapsed} />
            </li>
          ),
        )}
      </ul>
      {hidden.length > 0 && (
        <button type="button" className="vm-nav__more" aria-expanded={more} onClick={() => setMore((m) => !m)}>
          {more ? t('nav.less') : t('nav.more', { count: hidden.length })}
        </button>
      )}
    </section>
  );
}

export function Sidebar({ groups, collapsed }: { groups: NavGroup[]; collapsed: boolean }) {
  const { t } = useTranslation();
  const pathname = useRouterState({ select: (s) => s.location.pathname });
  const active = activePath(pathname, navPaths());
  const search = useScopeLinkSearch();
  return (
    <aside className="vm-sidebar" data-collapsed={collapsed ? 'true' : 'false'} data-testid="sidebar">
      <Link to="/" search={search as never} className="vm-sidebar__logo" aria-label={collapsed ? t('nav.home') : undefined}>
        <BrandMark compact={collapsed} />
      </Link>
      <nav className="vm-nav" aria-label={t('nav.label')}>
        {groups.map((g) => (
          <Group key={g.id} group={g} active={active} collapsed={collapsed} />
        ))}
      </nav>
    </aside>
  );
}
