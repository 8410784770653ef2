// "Low stock — reorder soon": one row per branch and ingredient at or below its reorder point.
import { useMemo, type ReactNode } from 'react';
import type { UseQueryResult } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { formatNumber } from '../../frame/format';
import { ScopeLink } from '../../frame/layout/ScopeLink';
import { useSchemaSearch } from '../../frame/routes/hooks';
import { SCHEMAS } from '../../frame/routes/schemas';
import { useUiLanguage } from '../../frame/ui/locale';
import { Pill } from '../../frame/ui/Pill';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import type { LowStockRow } from '../api';
import { OnHand } from '../shared/OnHand';
import { useUnitLabel } from '../shared/units';

export const LOW_STOCK_PAGE = 12;

export function LowStockPanel({ query, firstRun, icon, action }: { query: UseQueryResult<LowStockRow[]>; firstRun: boolean; icon: ReactNode; action?: (row: LowStockRow) => ReactNode }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const list = useSchemaSearch(SCHEMAS['/inventory/today']);
  const rows = query.data;
  const columns = useMemo<ColumnSpec<LowStockRow>[]>(() => {
    const cols: ColumnSpec<LowStockRow>[] = [
      column<LowStockRow>({
        id: 'name', header: t('inventory.today.low.name'), value: (r) => r.ingredient_name, alwaysShown: true,
        cell: (r) => (
          <span className="vm-inv-name">
            {r.ingredient_name}
            {r.on_hand <= 0 ? <Pill tone="danger">{t('inventory.today.low.critical')}</Pill> : <Pill tone="warning">{t('inventory.today.low.low')}</Pill>}
          </span>
        ),
      }),
      column<LowStockRow>({ id: 'branch', header: t('inventory.today.low.branch'), value: (r) => r.branch_name, alwaysShown: true }),
      column<LowStockRow>({ id: 'on_hand', header: t('inventory.today.low.onHand'), kind: 'quantity', value: (r) => r.on_hand, alwaysShown: true, cell: (r) => <OnHand qty={r.on_hand} unit={r.unit} pill={false} /> }),
      column<LowStockRow>({ id: 'par_min', header: t('inventory.today.low.reorderPoint'), kind: 'quantity', value: (r) => r.par_min, unit: (r) => unitLabel(r.unit), alwaysShown: true }),
      column<LowStockRow>({ id: 'order', header: t('inventory.today.low.order'), kind: 'quantity', value: (r) => r.suggested_qty, unit: (r) => unitLabel(r.unit), alwaysShown: true }),
      column<LowStockRow>({ id: 'supplier', header: t('inventory.today.low.supplier'), value: (r) => r.supplier_name, alwaysShown: true }),
    ];
    if (action) cols.push(column<LowStockRow>({ id: 'actions', header: t('inventory.common.actions'), value: () => null, alwaysShown: true, cell: action }));
    return cols;
  }, [t, unitLabel, action]);
  const page = list.search.page;
  const shown = rows?.slice((page - 1) * LOW_STOCK_PAGE, page * LOW_STOCK_PAGE);
  return (
    <section className="vm-inv-panel" aria-labelledby="low-stock-title" data-testid="low-stock">
      <div className="vm-inv-panel__head">
        <h2 className="vm-inv-panel__title" id="low-stock-title">
          {icon}
          {t('inventory.today.low.title')}
          {rows && <span className="vm-badge vm-badge--muted">{formatNumber(rows.length, { lang })}</span>}
        </h2>
        <ScopeLink to="/inventory/ingredients" className="vm-btn vm-btn--ghost vm-btn--sm">
          {t('inventory.today.low.viewAll')}
        </ScopeLink>
      </div>
      <DataTable<LowStockRow>
        label={t('inventory.today.low.title')}
        columns={columns}
        rows={shown}
        rowId={(r) => `${r.branch_id}:${r.org_ingredient_id}`}
        loading={query.isFetching && !rows}
        error={query.error}
        onRetry={() => void query.refetch()}
        paging={{ kind: 'pages', page, pageSize: LOW_STOCK_PAGE, total: rows?.length, onPage: (n) => list.set({ page: n }) }}
        empty={{ title: firstRun ? t('inventory.today.low.emptyFirstRun') : t('inventory.today.low.empty') }}
        maxHeight="32rem"
      />
    </section>
  );
}
