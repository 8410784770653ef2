import { useNavigate } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { LogOut, PanelLeft, Search, SlidersHorizontal } from 'lucide-react';
import { frameStores, useSession } from '../session';
import { initials } from '../format';
import { LanguageToggle, ThemeToggle } from '../controls';
import { Popover } from '../ui/Popover';
import { ScopeControls } from './ScopeControls';
import { useMedia } from './useMedia';

function AccountMenu() {
  const { t } = useTranslation();
  const user = useSession((s) => s.user);
  const navigate = useNavigate();
  if (!user) return null;
  return (
    <Popover
      testId="account-menu"
      align="end"
      triggerClass="vm-avatar"
      triggerLabel={`${initials(user.name)} · ${user.name} · ${t('layout.header.account')}`}
      label={<span aria-hidden="true">{initials(user.name)}</span>}
    >
      {() => (
        <div className="vm-account">
          <div className="vm-account__who">
            <strong>{user.name}</strong>
            {user.email && (
              <span className="vm-muted" dir="ltr">
                {user.email}
              </span>
            )}
            <span className="vm-badge">{t(`permissions.roles.${user.role}`, { defaultValue: String(user.role) })}</span>
          </div>
          <button
            type="button"
            className="vm-menu-item"
            onClick={() => {
              frameStores().signOut();
              void navigate({ to: '/login', replace: true });
            }}
          >
            <LogOut size={16} aria-hidden="true" className="vm-flip" />
            {t('layout.header.signOut')}
          </button>
        </div>
      )}
    </Popover>
  );
}

export function Header({ orgId, onToggleSidebar, onOpenPalette }: { orgId: string | null; onToggleSidebar: () => void; onOpenPalette: () => void }) {
  const { t } = useTranslation();
  const wide = useMedia('(min-width: 1280px)');
  return (
    <header className="vm-header">
      <button type="button" className="vm-icon-btn" onClick={onToggleSidebar} aria-label={t('layout.sidebar.toggle')} title={`${t('layout.sidebar.toggle')} (${t('layout.sidebar.shortcut')})`}>
        <PanelLeft size={18} aria-hidden="true" className="vm-flip" />
      </button>
      <button type="button" className="vm-search-btn" onClick={onOpenPalette} data-testid="open-palette">
        <Search size={16} aria-hidden="true" />
        <span>{t('layout.header.search')}</span>
        <kbd>{t('layout.header.searchHint')}</kbd>
      </button>
      <div className="vm-header__end">
        {wide ? (
          <ScopeControls orgId={orgId} />
        ) : (
          <Popover
            testId="filters"
            align="end"
            triggerClass="vm-btn vm-btn--ghost"
            label={
              <>
                <SlidersHorizontal size={16} aria-hidden="true" />
                <span>{t('layout.header.filters')}</span>
              </>
            }
          >
            {() => <ScopeControls orgId={orgId} />}
          </Popover>
        )}
        <span className="vm-header__divider" aria-hidden="true" />
        <LanguageToggle />
        <ThemeToggle />
        <AccountMenu />
      </div>
    </header>
  );
}
