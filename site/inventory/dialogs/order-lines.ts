// The new purchase order's lines: the total filled from the catalogue cost until it is typed,
// the unit cost behind a total, and which lines go out. A line with an ingredient and a
// quantity but no total is not silently dropped: it holds the order back until its total is
// typed or the line is removed.
import { estimate_line_total, unit_cost_from_total } from '../../frame/core';
import { parseDecimal, unitsToPiastres } from '../../frame/format';
import type { CatalogEntry, Unit } from '../api';

export interface DraftLine {
  key: string;
  ingredientId: string | null;
  unit: Unit | null;
  qtyText: string;
  totalText: string;
  /** The total was typed: it is no longer refilled. */
  totalTyped: boolean;
}

export type LineState = 'empty' | 'sendable' | 'needsTotal' | 'incomplete';

let keys = 0;
export const newLine = (over: Partial<DraftLine> = {}): DraftLine => ({
  key: `line${++keys}`, ingredientId: null, unit: null, qtyText: '', totalText: '', totalTyped: false, ...over,
});

const quantityOf = (text: string) => {
  const n = parseDecimal(text);
  return n !== null && n > 0 ? n : null;
};

/** Piastres of a typed total in pounds (× 100, half away from zero); null when it is not a number of 0 or more. */
export function totalPiastres(text: string): number | null {
  const n = parseDecimal(text);
  return n === null || n < 0 ? null : unitsToPiastres(n);
}

/** The expected total from the catalogue cost, as the field shows it (two decimals), or empty. */
export function estimatedText(entry: CatalogEntry | undefined, qtyText: string, unit: Unit | null): string {
  const q = quantityOf(qtyText);
  if (!entry || q === null) return '';
  const piastres = estimate_line_total(entry.cost_per_unit, q, unit ?? entry.unit, entry.unit);
  return piastres === null ? '' : (piastres / 100).toFixed(2);
}

/** A change to a line's ingredient, unit or quantity refills its total until the total is typed. */
export function refill(line: DraftLine, entry: CatalogEntry | undefined): DraftLine {
  return line.totalTyped ? line : { ...line, totalText: estimatedText(entry, line.qtyText, line.unit) };
}

export function lineState(line: DraftLine): LineState {
  const q = quantityOf(line.qtyText);
  if (!line.ingredientId && line.qtyText.trim() === '' && line.totalText.trim() === '') return 'empty';
  if (!line.ingredientId || q === null) return 'incomplete';
  return totalPiastres(line.totalText) === null ? 'needsTotal' : 'sendable';
}

/** "Place order" waits for one sendable line and for every line that only lacks its total. */
export function canPlace(lines: readonly DraftLine[]): boolean {
  const states = lines.map(lineState);
  return states.includes('sendable') && !states.includes('needsTotal');
}

/** Piastres per unit behind the total, to six decimals of a pound; null when it cannot be worked out. */
export function unitCostText(line: DraftLine): string | null {
  const total = totalPiastres(line.totalText);
  const q = quantityOf(line.qtyText);
  if (total === null || q === null) return null;
  const perUnit = unit_cost_from_total(total, q);
  return perUnit === null ? null : (perUnit / 100).toFixed(6);
}

/** The sum of the totals that read. */
export function orderTotal(lines: readonly DraftLine[]): number {
  return lines.reduce((sum, l) => sum + (totalPiastres(l.totalText) ?? 0), 0);
}

/** The lines that go out (the others are left out). */
export function sentLines(lines: readonly DraftLine[], catalog: readonly CatalogEntry[]) {
  return lines
    .filter((l) => lineState(l) === 'sendable')
    .map((l) => {
      const entry = catalog.find((e) => e.id === l.ingredientId);
      return {
        org_ingredient_id: l.ingredientId!,
        purchase_unit: l.unit ?? entry?.unit ?? 'pcs',
        quantity_ordered: quantityOf(l.qtyText)!,
        line_cost: totalPiastres(l.totalText)!,
        units_per_purchase_unit: null,
      };
    });
}

/** A line prefilled from a suggestion: the ingredient's own unit and an estimated total. */
export function prefilledLine(entry: CatalogEntry, quantity: number): DraftLine {
  return refill(newLine({ ingredientId: entry.id, unit: entry.unit, qtyText: String(quantity) }), entry);
}

/** "Create PO" from a low-stock row orders at least 1, rounded up. */
export const createPoQuantity = (suggested: number) => Math.max(1, Math.ceil(suggested));
