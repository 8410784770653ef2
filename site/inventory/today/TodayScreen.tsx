// The inventory home page: the morning briefing of stock value, low stock and counts due.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { AlertTriangle, ClipboardList, Coins, PackageSearch, Truck } from 'lucide-react';
import { formatMoney, formatNumber } from '../../frame/format';
import { PageContainer } from '../../frame/layout/PageContainer';
import { ScopeLink } from '../../frame/layout/ScopeLink';
import { useDayClock, useScope } from '../../frame/layout/useScope';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { FigureCard } from '../../frame/ui/FigureCard';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { useUiLanguage } from '../../frame/ui/locale';
import { expectedOrdersQuery, lowStockQuery, stockQuery, stocktakesQuery, valuationQuery, type LowStockRow } from '../api';
import { NewOrderDialog, type OrderPrefill } from '../dialogs/NewOrderDialog';
import { createPoQuantity } from '../dialogs/order-lines';
import { isCountDue, isFirstRun } from '../shared/counting';
import { NoOrganisation } from '../shared/ScopeNotice';
import { LowStockPanel } from './LowStockPanel';
import { ArrivingToday, TodaysWaste } from './TodayLists';
import '../inventory.css';

export function TodayScreen() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const orgId = useOrgInContext();
  const scope = useScope();
  const branchId = scope.branchId;
  const clock = useDayClock();
  const perms = usePermissions(branchId);
  const [ordering, setOrdering] = useState<{ branchId: string; prefill: OrderPrefill } | null>(null);
  const endOfToday = new Date(clock.bounds(clock.today)[1] - 1).toISOString();
  const expected = useQuery({ ...expectedOrdersQuery(orgId ?? '_', endOfToday), enabled: !!orgId });
  // Deliveries still to come: placed and not (fully) received, at the selected branch when there is one.
  const arriving = {
    ...expected,
    data: expected.data?.filter((o) => (o.status === 'ordered' || o.status === 'partially_received') && (!branchId || o.branch_id === branchId)),
  } as typeof expected;
  const valuation = useQuery({ ...valuationQuery(branchId, orgId ?? '_'), enabled: !!orgId });
  const low = useQuery({ ...lowStockQuery(branchId, orgId ?? '_'), enabled: !!orgId });
  const stock = useQuery({ ...stockQuery(branchId ?? '_'), enabled: !!orgId && !!branchId });
  const counts = useQuery({ ...stocktakesQuery(branchId ?? '_'), enabled: !!orgId && !!branchId });
  const firstRun = !!branchId && counts.isSuccess && isFirstRun(counts.data);
  const due = useMemo(() => {
    if (!stock.data) return null;
    const now = Date.now();
    return stock.data.filter((row) => isCountDue(row, now)).length;
  }, [stock.data]);

  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('inventory.today.title')} />
        <NoOrganisation />
      </PageContainer>
    );

  const lowRows = low.data ?? [];
  const critical = lowRows.filter((r) => r.on_hand <= 0).length;
  return (
    <PageContainer>
      <PageHeader title={t('inventory.today.title')} description={t('inventory.today.description')} />
      {firstRun && (
        <section className="vm-inv-banner" data-testid="first-run">
          <div>
            <h2>{t('inventory.today.firstRun.title')}</h2>
            <p>{t('inventory.today.firstRun.text')}</p>
          </div>
          <ScopeLink to="/inventory/counts" className="vm-btn vm-btn--primary vm-btn--lg">
            {t('inventory.today.firstRun.action')}
          </ScopeLink>
        </section>
      )}
      <div className="vm-inv-cards">
        <FigureCard
          testId="card-value"
          icon={<Coins size={16} aria-hidden="true" />}
          label={t('inventory.today.cards.value')}
          loading={valuation.isPending}
          value={valuation.data ? formatMoney(valuation.data.total_value, { lang }) : '—'}
          hint={valuation.data ? t('inventory.today.cards.unknownCost', { count: valuation.data.unknown_cost_count }) : undefined}
        />
        <FigureCard
          testId="card-low"
          icon={<AlertTriangle size={16} aria-hidden="true" />}
          label={t('inventory.today.cards.low')}
          loading={low.isPending}
          value={low.data ? formatNumber(lowRows.length, { lang }) : '—'}
          hint={low.data ? t('inventory.today.cards.critical', { count: critical }) : undefined}
        />
        <FigureCard
          testId="card-deliveries"
          icon={<Truck size={16} aria-hidden="true" />}
          label={t('inventory.today.cards.deliveries')}
          loading={expected.isPending}
          value={arriving.data ? formatNumber(arriving.data.length, { lang }) : '—'}
          hint={t('inventory.today.cards.deliveriesHint')}
        />
        <FigureCard
          testId="card-due"
          icon={<ClipboardList size={16} aria-hidden="true" />}
          label={t('inventory.today.cards.due')}
          loading={!!branchId && stock.isPending}
          value={branchId && due !== null ? formatNumber(due, { lang }) : '—'}
          hint={t('inventory.today.cards.dueHint')}
        />
      </div>
      <LowStockPanel
        query={low}
        firstRun={firstRun}
        icon={<PackageSearch size={18} aria-hidden="true" />}
        action={
          perms.can('purchasing.orders.create')
            ? (row: LowStockRow) => (
                <button
                  type="button"
                  className="vm-btn vm-btn--sm vm-inv-row-action"
                  onClick={(e) => {
                    e.stopPropagation();
                    setOrdering({ branchId: row.branch_id, prefill: { supplierId: row.supplier_id, lines: [{ ingredientId: row.org_ingredient_id, quantity: createPoQuantity(row.suggested_qty) }] } });
                  }}
                >
                  {t('inventory.today.low.createPo')}
                </button>
              )
            : undefined
        }
      />
      <div className="vm-inv-grid vm-inv-grid--even">
        <ArrivingToday deliveries={arriving} />
        <TodaysWaste branchId={branchId} mayRecord={perms.can('inventory.waste.record')} />
      </div>
      {ordering && <NewOrderDialog orgId={orgId} branchId={ordering.branchId} prefill={ordering.prefill} onClose={() => setOrdering(null)} />}
    </PageContainer>
  );
}
