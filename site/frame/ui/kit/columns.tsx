import { column, type ColumnSpec } from '../table/columns';
import type { UiLanguage } from '../locale';
import { w, type StockLine } from './sample';

const STATUS = { ok: w('In stock', 'متوفر'), low: w('Low', 'منخفض'), out: w('Out', 'نفد') };

export function stockColumns(lang: UiLanguage): ColumnSpec<StockLine>[] {
  return [
    column<StockLine>({ id: 'name', header: w('Ingredient', 'المكوّن')[lang], value: (r) => r.name, sortable: true, alwaysShown: true, width: 220 }),
    column<StockLine>({ id: 'branch', header: w('Branch', 'الفرع')[lang], value: (r) => r.branch, sortable: true }),
    column<StockLine>({ id: 'on_hand', header: w('On hand', 'الرصيد')[lang], value: (r) => r.onHand, kind: 'quantity', unit: (r) => r.unit, sortable: true, total: false }),
    column<StockLine>({ id: 'value', header: w('Value', 'القيمة')[lang], value: (r) => r.value, kind: 'money', sortable: true, total: true, width: 150 }),
    column<StockLine>({ id: 'margin', header: w('Margin', 'الهامش')[lang], value: (r) => r.margin, kind: 'percent', sortable: true }),
    column<StockLine>({ id: 'counted', header: w('Last count', 'آخر جرد')[lang], value: (r) => r.counted, kind: 'date', sortable: true }),
    column<StockLine>({ id: 'prep', header: w('Prep time', 'وقت التحضير')[lang], value: (r) => r.prep, kind: 'duration' }),
    column<StockLine>({
      id: 'status',
      header: w('Status', 'الحالة')[lang],
      value: (r) => STATUS[r.status][lang],
      cell: (r) => <span className={r.status === 'ok' ? 'vm-badge' : 'vm-badge vm-badge--muted'}>{STATUS[r.status][lang]}</span>,
    }),
  ];
}
