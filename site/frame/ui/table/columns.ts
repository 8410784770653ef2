// A table's columns, declared once: what each shows, how its figures are formatted, whether it
// sorts and totals. The same declaration feeds the export, so a column reads the same on
// screen and in the file.
import type { ReactNode } from 'react';
import {
  DASH, formatBusinessDate, formatDate, formatDateTime, formatDuration, formatMoney, formatNumber, formatPercent, type FormatLanguage,
} from '../../format';
import type { ExportColumnType } from '../export/protocol';

/** How a column's value is formatted and aligned. */
export type CellKind = 'text' | 'money' | 'quantity' | 'number' | 'integer' | 'percent' | 'date' | 'dateTime' | 'duration';

export interface ColumnSpec<Row> {
  /** Also the sort key sent to the service (`sort=-<id>` for descending). */
  id: string;
  header: string;
  /** The raw value: piastres for money, a ratio for percent, an instant or YYYY-MM-DD for dates, milliseconds for durations. */
  value: (row: Row) => unknown;
  kind?: CellKind;
  /** Drawn instead of the formatted value (a badge, a link); the value still sorts, totals and exports. */
  cell?: (row: Row, lang: FormatLanguage) => ReactNode;
  sortable?: boolean;
  /** Sums this column in the totals row. */
  total?: boolean;
  /** Width in pixels; the table shares what is left among the columns without one. */
  width?: number;
  /** A column the user may not hide (the record's name). */
  alwaysShown?: boolean;
  /** The unit after a quantity, for example "kg". */
  unit?: (row: Row) => string;
}

/** Declares a column; the identity function keeps the row type flowing into `value` and `cell`. */
export function column<Row>(spec: ColumnSpec<Row>): ColumnSpec<Row> {
  return spec;
}

const NUMERIC: ReadonlySet<CellKind> = new Set(['money', 'quantity', 'number', 'integer', 'percent', 'duration']);

export function isNumericKind(kind: CellKind | undefined): boolean {
  return kind !== undefined && NUMERIC.has(kind);
}

const isNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

/** One value as the screen shows it; a missing value is the dash. */
export function formatCell(kind: CellKind | undefined, value: unknown, lang: FormatLanguage): string {
  if (value === null || value === undefined || value === '') return DASH;
  switch (kind) {
    case 'money':
      return isNumber(value) ? formatMoney(value, { lang }) : DASH;
    case 'quantity':
      return isNumber(value) ? formatNumber(value, { lang, maximumFractionDigits: 3 }) : DASH;
    case 'number':
      return isNumber(value) ? formatNumber(value, { lang, maximumFractionDigits: 2 }) : DASH;
    case 'integer':
      return isNumber(value) ? formatNumber(value, { lang, maximumFractionDigits: 0 }) : DASH;
    case 'percent':
      return isNumber(value) ? formatPercent(value, { lang }) : DASH;
    case 'duration':
      return isNumber(value) ? formatDuration(value, { lang }) : DASH;
    case 'date':
      return typeof value === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(value) ? formatBusinessDate(value, { lang }) : formatDate(value as string | number, { lang });
    case 'dateTime':
      return formatDateTime(value as string | number, { lang });
    default:
      return String(value);
  }
}

/** Orders two values of a column: numbers by size, texts in the interface language's order, missing last. */
export function compareValues(a: unknown, b: unknown, collator: Intl.Collator): number {
  const aMissing = a === null || a === undefined || a === '';
  const bMissing = b === null || b === undefined || b === '';
  if (aMissing || bMissing) return aMissing === bMissing ? 0 : aMissing ? 1 : -1;
  if (typeof a === 'number' && typeof b === 'number') return a - b;
  return collator.compare(String(a), String(b));
}

/** The sum of a totalled column over the rows; non-numbers count as nothing. */
export function columnTotal<Row>(column: ColumnSpec<Row>, rows: readonly Row[]): number {
  let sum = 0;
  for (const row of rows) {
    const v = column.value(row);
    if (isNumber(v)) sum += v;
  }
  return column.kind === 'money' || column.kind === 'integer' ? Math.round(sum) : Math.round(sum * 1000) / 1000;
}

/** The export's column type for a table column. */
export function exportTypeOf(kind: CellKind | undefined): ExportColumnType {
  switch (kind) {
    case 'money':
    case 'percent':
    case 'date':
    case 'dateTime':
    case 'integer':
    case 'number':
      return kind;
    case 'quantity':
    case 'duration':
      return 'number';
    default:
      return 'text';
  }
}

/** `-name` → {id: name, desc: true}; anything unreadable is no sort. */
export function parseSort(sort: string | undefined | null): { id: string; desc: boolean } | null {
  if (!sort) return null;
  const desc = sort.startsWith('-');
  const id = desc ? sort.slice(1) : sort;
  return /^[A-Za-z0-9_.]+$/.test(id) ? { id, desc } : null;
}

/** The next sort after a click on a column's header: ascending, then descending, then none. */
export function nextSort(current: string | undefined | null, id: string): string {
  const now = parseSort(current);
  if (!now || now.id !== id) return id;
  return now.desc ? '' : `-${id}`;
}

/**
 * The rows in the order the address's sort asks for (missing values last both ways), for lists
 * paged in the screen: sorted whole, then cut into pages.
 */
export function sortRows<Row>(rows: readonly Row[], columns: readonly ColumnSpec<Row>[], sort: string | undefined | null, lang: FormatLanguage): Row[] {
  const parsed = parseSort(sort);
  const spec = parsed ? columns.find((c) => c.id === parsed.id && c.sortable) : undefined;
  if (!parsed || !spec) return [...rows];
  const collator = new Intl.Collator(lang === 'ar' ? 'ar' : 'en', { numeric: true, sensitivity: 'base' });
  return [...rows].sort((a, b) => {
    const va = spec.value(a);
    const vb = spec.value(b);
    const aMissing = va === null || va === undefined || va === '';
    const bMissing = vb === null || vb === undefined || vb === '';
    if (aMissing || bMissing) return compareValues(va, vb, collator);
    const order = compareValues(va, vb, collator);
    return parsed.desc ? -order : order;
  });
}
