// The waste log's columns on screen and in its export.
import type { TFunction } from 'i18next';
import { formatDateTime, type FormatLanguage } from '../../frame/format';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import type { WasteEntry } from '../api';
import { formatQty } from '../shared/OnHand';
import { wasteSource, wasteSubject, wasteTime } from './waste-rules';

const reasonOf = (t: TFunction, e: WasteEntry) => (e.reason ? t(`inventory.waste.reasons.${e.reason}`) : null);

export function wasteColumns(t: TFunction, unitLabel: (u: string) => string, lang: FormatLanguage, allBranches: boolean): ColumnSpec<WasteEntry>[] {
  return [
    column<WasteEntry>({
      id: 'date', header: t('inventory.waste.columns.date'), kind: 'dateTime', value: (e) => wasteTime(e).at, alwaysShown: true, width: 176,
      cell: (e) => {
        const { at, receivedAt } = wasteTime(e);
        return (
          <>
            {formatDateTime(at, { lang })}
            {receivedAt && <div className="vm-inv-sub">{t('inventory.waste.received', { when: formatDateTime(receivedAt, { lang }) })}</div>}
          </>
        );
      },
    }),
    ...(allBranches ? [column<WasteEntry>({ id: 'branch', header: t('inventory.counts.columns.branch'), value: (e) => e.branch_name })] : []),
    column<WasteEntry>({
      id: 'ingredient', header: t('inventory.counts.columns.ingredient'), value: (e) => e.ingredient_name, width: 200,
      cell: (e) => {
        const item = wasteSubject(e);
        return (
          <>
            {e.ingredient_name}
            {item && <div className="vm-inv-sub">{t('inventory.waste.fromItem', { item, qty: formatQty(e.waste_quantity ?? 1, lang) })}</div>}
          </>
        );
      },
    }),
    column<WasteEntry>({ id: 'quantity', header: t('inventory.waste.columns.quantity'), kind: 'quantity', value: (e) => Math.abs(e.quantity), unit: (e) => unitLabel(e.unit) }),
    column<WasteEntry>({ id: 'reason', header: t('inventory.counts.columns.reason'), value: (e) => reasonOf(t, e) }),
    column<WasteEntry>({
      id: 'by', header: t('inventory.counts.columns.by'), value: (e) => e.created_by_name,
      cell: (e) => (
        <>
          {e.created_by_name ?? '—'}
          {e.approved_by_name && <div className="vm-inv-sub">{t('inventory.waste.approvedBy', { name: e.approved_by_name })}</div>}
        </>
      ),
    }),
    column<WasteEntry>({
      id: 'source', header: t('inventory.waste.columns.source'), value: (e) => t(`inventory.waste.sources.${wasteSource(e)}`),
      cell: (e) => (
        <>
          <span className="vm-badge vm-badge--muted">{t(`inventory.waste.sources.${wasteSource(e)}`)}</span>
          {e.device_name && <div className="vm-inv-sub">{t('inventory.waste.device', { name: e.device_name })}</div>}
          {wasteSource(e) === 'refund' && e.order_display_number && <div className="vm-inv-sub">{t('inventory.waste.refundOf', { number: e.order_display_number })}</div>}
        </>
      ),
    }),
  ];
}

export function wasteExportColumns(t: TFunction, unitLabel: (u: string) => string): ColumnSpec<WasteEntry>[] {
  return [
    column<WasteEntry>({ id: 'date', header: t('inventory.waste.columns.date'), kind: 'dateTime', value: (e) => wasteTime(e).at, width: 160 }),
    column<WasteEntry>({ id: 'received', header: t('inventory.waste.columns.received'), kind: 'dateTime', value: (e) => wasteTime(e).receivedAt ?? '', width: 160 }),
    column<WasteEntry>({ id: 'ingredient', header: t('inventory.counts.columns.ingredient'), value: (e) => e.ingredient_name, width: 224 }),
    column<WasteEntry>({ id: 'quantity', header: t('inventory.waste.columns.quantity'), kind: 'number', value: (e) => Math.abs(e.quantity), width: 112 }),
    column<WasteEntry>({ id: 'unit', header: t('inventory.transfers.columns.unit'), value: (e) => unitLabel(e.unit), width: 80 }),
    column<WasteEntry>({ id: 'reason', header: t('inventory.counts.columns.reason'), value: (e) => reasonOf(t, e) ?? '', width: 144 }),
    column<WasteEntry>({ id: 'by', header: t('inventory.counts.columns.by'), value: (e) => e.created_by_name ?? '', width: 144 }),
    column<WasteEntry>({ id: 'approved', header: t('inventory.waste.columns.approvedBy'), value: (e) => e.approved_by_name ?? '', width: 144 }),
    column<WasteEntry>({ id: 'item', header: t('inventory.waste.columns.menuItem'), value: (e) => wasteSubject(e) ?? '', width: 176 }),
    column<WasteEntry>({ id: 'source', header: t('inventory.waste.columns.source'), value: (e) => t(`inventory.waste.sources.${wasteSource(e)}`), width: 112 }),
    column<WasteEntry>({ id: 'device', header: t('inventory.waste.columns.device'), value: (e) => e.device_name ?? '', width: 96 }),
    column<WasteEntry>({ id: 'order', header: t('inventory.waste.columns.order'), value: (e) => e.order_display_number ?? '', width: 96 }),
  ];
}
