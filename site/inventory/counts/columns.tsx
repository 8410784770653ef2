// The counts list and its export: when, who, what was counted, where it stands.
import type { TFunction } from 'i18next';
import { Pill, type Tone } from '../../frame/ui/Pill';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import type { Stocktake, StocktakeStatus } from '../api';

export const STATUS_TONE: Record<StocktakeStatus, Tone> = { draft: 'neutral', in_progress: 'accent', finalized: 'success', cancelled: 'danger' };

export function scopeLabel(t: TFunction, s: Stocktake): string {
  const kind = s.scope?.kind ?? 'full';
  const label = t(`inventory.counts.scope.${kind}`);
  if (s.total_items === null || s.total_items === undefined) return label;
  return `${label} · ${s.counted_items ?? 0}/${s.total_items}`;
}

export function countColumns(t: TFunction, allBranches: boolean, action?: (s: Stocktake) => React.ReactNode): ColumnSpec<Stocktake>[] {
  const cols: ColumnSpec<Stocktake>[] = [
    column<Stocktake>({ id: 'started_at', header: t('inventory.counts.columns.started'), kind: 'dateTime', value: (s) => s.started_at, sortable: true, alwaysShown: true }),
  ];
  if (allBranches) cols.push(column<Stocktake>({ id: 'branch', header: t('inventory.counts.columns.branch'), value: (s) => s.branch_name || null, sortable: true }));
  cols.push(
    column<Stocktake>({ id: 'scope', header: t('inventory.counts.columns.scope'), value: (s) => scopeLabel(t, s) }),
    column<Stocktake>({ id: 'by', header: t('inventory.counts.columns.by'), value: (s) => s.started_by_name, sortable: true }),
    column<Stocktake>({
      id: 'status', header: t('inventory.counts.columns.status'), value: (s) => t(`inventory.counts.status.${s.status}`), sortable: true,
      cell: (s) => <Pill tone={STATUS_TONE[s.status]}>{t(`inventory.counts.status.${s.status}`)}</Pill>,
    }),
    column<Stocktake>({ id: 'finalized_at', header: t('inventory.counts.columns.finalized'), kind: 'dateTime', value: (s) => s.finalized_at, sortable: true }),
  );
  if (action) cols.push(column<Stocktake>({ id: 'actions', header: t('inventory.common.actions'), value: () => null, alwaysShown: true, cell: action }));
  return cols;
}

/** The export's columns: the list's, with the note and without the branch. */
export function exportColumns(t: TFunction): ColumnSpec<Stocktake>[] {
  return [
    column<Stocktake>({ id: 'started_at', header: t('inventory.counts.columns.started'), kind: 'dateTime', value: (s) => s.started_at, width: 160 }),
    column<Stocktake>({ id: 'by', header: t('inventory.counts.columns.by'), value: (s) => s.started_by_name ?? '—', width: 160 }),
    column<Stocktake>({ id: 'scope', header: t('inventory.counts.columns.scope'), value: (s) => t(`inventory.counts.scope.${s.scope?.kind ?? 'full'}`), width: 128 }),
    column<Stocktake>({ id: 'status', header: t('inventory.counts.columns.status'), value: (s) => t(`inventory.counts.status.${s.status}`), width: 112 }),
    column<Stocktake>({ id: 'finalized_at', header: t('inventory.counts.columns.finalized'), kind: 'dateTime', value: (s) => s.finalized_at ?? '', width: 160 }),
    column<Stocktake>({ id: 'note', header: t('inventory.counts.columns.note'), value: (s) => s.note ?? '', width: 240 }),
  ];
}
