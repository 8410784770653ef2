import { useMemo, useState } from 'react';
import { useRouterState } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { Building2, Check, ChevronsUpDown } from 'lucide-react';
import { frameStores, useAppStore } from '../session';
import { usePermissions } from '../permissions';
import { Popover } from '../ui/Popover';
import { PeriodPicker } from './PeriodPicker';
import { useBranches, useOrgs } from './data';
import { useScope } from './useScope';

function OrgSwitcher() {
  const { t } = useTranslation();
  const selected = useAppStore((s) => s.selectedOrgId);
  const { orgs } = useOrgs(true);
  const [q, setQ] = useState('');
  const sorted = useMemo(() => [...orgs].sort((a, b) => a.name.localeCompare(b.name)), [orgs]);
  const needle = q.trim().toLowerCase();
  const shown = needle ? sorted.filter((o) => o.name.toLowerCase().includes(needle) || (o.slug ?? '').toLowerCase().includes(needle)) : sorted;
  const current = orgs.find((o) => o.id === selected);
  const scope = useScope();
  return (
    <Popover
      testId="org-switcher"
      triggerClass="vm-btn vm-btn--ghost"
      label={
        <>
          <Building2 size={16} aria-hidden="true" />
          <span className="vm-truncate">{current?.name ?? t('layout.scope.selectShop')}</span>
          <ChevronsUpDown size={14} aria-hidden="true" />
        </>
      }
    >
      {(close) => (
        <div className="vm-combo">
          <input className="vm-input" autoFocus placeholder={t('layout.scope.searchShops')} aria-label={t('layout.scope.searchShops')} value={q} onChange={(e) => setQ(e.target.value)} />
          <ul className="vm-combo__list" role="listbox" aria-label={t('layout.scope.selectShop')}>
            {shown.length === 0 && <li className="vm-combo__empty">{t('layout.scope.noShops')}</li>}
            {shown.map((o) => (
              <li key={o.id} role="option" aria-selected={o.id === selected}>
                <button
                  type="button"
                  className="vm-combo__option"
                  onClick={() => {
                    frameStores().setSelectedOrg(o.id, o.logo_url ?? null);
                    scope.setBranch(null);
                    close();
                  }}
                >
                  <span className="vm-truncate">{o.name}</span>
                  {o.is_active === false && <span className="vm-badge vm-badge--muted">{t('layout.scope.inactive')}</span>}
                  {o.id === selected && <Check size={14} aria-hidden="true" />}
                </button>
              </li>
            ))}
          </ul>
        </div>
      )}
    </Popover>
  );
}

function BranchSelector({ orgId }: { orgId: string | null }) {
  const { t } = useTranslation();
  const scope = useScope();
  const pathname = useRouterState({ select: (s) => s.location.pathname });
  const onInventory = pathname === '/inventory' || pathname.startsWith('/inventory/');
  const { branches, loading } = useBranches(orgId);
  const selling = branches.filter((b) => b.kind !== 'warehouse' && b.is_active !== false);
  const warehouses = branches.filter((b) => b.kind === 'warehouse' && b.is_active !== false);
  return (
    <label className="vm-select-wrap">
      <span className="vm-visually-hidden">{t('layout.scope.branch')}</span>
      <select
        className="vm-select"
        data-testid="branch-selector"
        value={loading ? '__loading' : (scope.branchId ?? '')}
        disabled={loading}
        onChange={(e) => scope.setBranch(e.target.value || null)}
      >
        {loading ? (
          <option value="__loading">{t('layout.scope.loading')}</option>
        ) : (
          <>
            <option value="">{t('layout.scope.allBranches')}</option>
            {selling.map((b) => (
              <option key={b.id} value={b.id}>
                {b.name}
              </option>
            ))}
            {onInventory && warehouses.length > 0 && (
              <optgroup label={t('layout.scope.warehouses')}>
                {warehouses.map((b) => (
                  <option key={b.id} value={b.id}>
                    {b.name}
                  </option>
                ))}
              </optgroup>
            )}
          </>
        )}
      </select>
    </label>
  );
}

/** Shop, branch and period, as far as the user may choose them. */
export function ScopeControls({ orgId }: { orgId: string | null }) {
  const perms = usePermissions();
  return (
    <div className="vm-scope">
      {perms.platform && <OrgSwitcher />}
      {(perms.platform || perms.owner) && <BranchSelector orgId={orgId} />}
      <PeriodPicker />
    </div>
  );
}
