// The open count's lines as the panel works them out: what was typed, the difference from book
// stock, whether the tolerance flags it and what it is worth. Flagging and value come from the
// core, as on the service.
import { is_variance_flagged, line_cost } from '../../frame/core';
import { parseDecimal } from '../../frame/format';
import type { CatalogEntry, CountLine, VarianceReason } from '../api';

/** The tolerance used when a count carries none. */
export const DEFAULT_THRESHOLD_PCT = 10;

/** A count line on screen; `isNew` marks an ingredient added here that the service has not seen yet. */
export interface PanelLine extends CountLine {
  isNew: boolean;
}

export interface Typed {
  text: string;
  reason: VarianceReason | null;
}

/** A typed figure: a decimal of 0 or more; blank, unreadable or negative text is not a count. */
export function countedOf(text: string | undefined): number | null {
  if (text === undefined) return null;
  const n = parseDecimal(text);
  return n === null || n < 0 ? null : n;
}

/** The count's lines, then the ingredients added on this screen that the count does not hold yet. */
export function panelLines(items: readonly CountLine[], added: readonly CatalogEntry[]): PanelLine[] {
  const held = new Set(items.map((i) => i.org_ingredient_id));
  return [
    ...items.map((i) => ({ ...i, isNew: false })),
    ...added
      .filter((e) => !held.has(e.id))
      .map((e) => ({
        org_ingredient_id: e.id, ingredient_name: e.name, unit: e.unit, category_id: e.category_id, category_name: e.category_name,
        opening_qty: 0, book_qty: 0, unit_cost: e.cost_per_unit, counted_qty: null, variance_reason: null, isNew: true,
      })),
  ];
}

export interface Worked {
  line: PanelLine;
  counted: number | null;
  difference: number | null;
  value: number | null;
  flagged: boolean;
  reason: VarianceReason | null;
  /** Book stock moved since the count started. */
  moved: boolean;
}

export function workLine(line: PanelLine, typed: Typed | undefined, thresholdPct: number | null): Worked {
  const counted = countedOf(typed?.text);
  const difference = counted === null ? null : counted - line.book_qty;
  const threshold = thresholdPct ?? DEFAULT_THRESHOLD_PCT;
  return {
    line,
    counted,
    difference,
    value: difference === null || line.unit_cost === null ? null : line_cost(difference, line.unit_cost),
    flagged: counted !== null && is_variance_flagged(line.book_qty, counted, threshold),
    reason: typed?.reason ?? null,
    moved: Math.abs(line.book_qty - line.opening_qty) > 0.000000001,
  };
}

export type CountFilter = 'all' | 'uncounted' | 'counted' | 'flagged';

/** Search and category first, then the segment. */
export function filterWorked(lines: readonly Worked[], q: string, category: string, filter: CountFilter): Worked[] {
  const needle = q.trim().toLocaleLowerCase();
  return lines.filter((w) => {
    if (needle && !w.line.ingredient_name.toLocaleLowerCase().includes(needle)) return false;
    if (category && w.line.category_id !== category) return false;
    if (filter === 'uncounted') return w.counted === null;
    if (filter === 'counted') return w.counted !== null;
    if (filter === 'flagged') return w.flagged;
    return true;
  });
}

/** The money sum of the counted lines with a known cost. */
export function netDifference(lines: readonly Worked[]): number {
  return lines.reduce((sum, w) => sum + (w.value ?? 0), 0);
}

export const needsReason = (w: Worked) => w.flagged && !w.reason;
