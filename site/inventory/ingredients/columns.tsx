// The ingredients list's columns: the catalogue's, and with a branch its stock figures.
import type { TFunction } from 'i18next';
import { CircleDashed } from 'lucide-react';
import { Pill } from '../../frame/ui/Pill';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import type { CatalogEntry, StockRow } from '../api';
import { OnHand } from '../shared/OnHand';

export interface IngredientRow {
  entry: CatalogEntry;
  /** The selected branch's stock row, if it has one. */
  stock: StockRow | null;
}

export type StockStatus = 'never' | 'low' | 'ok' | null;

export function stockStatus(stock: StockRow | null): StockStatus {
  if (!stock) return null;
  if (!stock.last_counted_at) return 'never';
  return stock.below_par ? 'low' : 'ok';
}

export function ingredientColumns(t: TFunction, unitLabel: (unit: string) => string, withBranch: boolean): ColumnSpec<IngredientRow>[] {
  const cols: ColumnSpec<IngredientRow>[] = [
    column<IngredientRow>({ id: 'name', header: t('inventory.ingredients.columns.name'), value: (r) => r.entry.name, sortable: true, alwaysShown: true, width: 220 }),
    column<IngredientRow>({
      id: 'category', header: t('inventory.ingredients.columns.category'), value: (r) => r.entry.category_name, sortable: true,
      cell: (r) => <span className="vm-badge vm-badge--muted">{r.entry.category_name}</span>,
    }),
    column<IngredientRow>({ id: 'cost', header: t('inventory.ingredients.columns.cost'), kind: 'money', value: (r) => r.entry.cost_per_unit, sortable: true }),
    column<IngredientRow>({ id: 'supplier', header: t('inventory.ingredients.columns.supplier'), value: (r) => r.entry.supplier_name, sortable: true }),
  ];
  if (!withBranch) return cols;
  return [
    ...cols,
    column<IngredientRow>({
      id: 'on_hand', header: t('inventory.ingredients.columns.onHand'), kind: 'quantity', value: (r) => r.stock?.on_hand ?? null, sortable: true, width: 190,
      cell: (r) => (r.stock ? <OnHand qty={r.stock.on_hand} unit={r.stock.unit} /> : '—'),
    }),
    column<IngredientRow>({ id: 'par_min', header: t('inventory.ingredients.columns.reorderPoint'), kind: 'quantity', value: (r) => r.stock?.par_min ?? null, unit: (r) => unitLabel(r.entry.unit), sortable: true }),
    column<IngredientRow>({
      id: 'status', header: t('inventory.ingredients.columns.status'), value: (r) => {
        const s = stockStatus(r.stock);
        return s ? t(`inventory.ingredients.status.${s}`) : null;
      },
      cell: (r) => {
        const s = stockStatus(r.stock);
        if (s === 'never') return <Pill tone="neutral" icon={<CircleDashed size={12} aria-hidden="true" />}>{t('inventory.ingredients.status.never')}</Pill>;
        if (s === 'low') return <Pill tone="warning">{t('inventory.ingredients.status.low')}</Pill>;
        if (s === 'ok') return <Pill tone="success">{t('inventory.ingredients.status.ok')}</Pill>;
        return '';
      },
    }),
  ];
}

/** The list's filter (with a branch) and the search over the visible columns' text. */
export function filterRows(rows: readonly IngredientRow[], filter: 'all' | 'low' | 'uncounted', q: string, columns: readonly ColumnSpec<IngredientRow>[], withBranch: boolean): IngredientRow[] {
  const needle = q.trim().toLocaleLowerCase();
  return rows.filter((r) => {
    if (withBranch && filter === 'low' && !r.stock?.below_par) return false;
    if (withBranch && filter === 'uncounted' && r.stock?.last_counted_at) return false;
    if (!needle) return true;
    return columns.some((c) => {
      const v = c.value(r);
      return v !== null && v !== undefined && String(v).toLocaleLowerCase().includes(needle);
    });
  });
}
