import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, useCore } from '../../frame/core';
import { coreModuleBytes } from '../../frame/core/testing';
import type { CountLine } from '../api';
import { countedOf, filterWorked, needsReason, netDifference, panelLines, workLine } from './lines';

beforeAll(async () => useCore(await instantiateCore(coreModuleBytes())));

const line = (over: Partial<CountLine> = {}): CountLine => ({
  org_ingredient_id: 'flour', ingredient_name: 'Flour', unit: 'kg', category_id: 'bakery', category_name: 'Bakery',
  opening_qty: 100, book_qty: 100, unit_cost: 3000, counted_qty: null, variance_reason: null, ...over,
});
const [flourLine] = panelLines([line()], []);

describe('an open count line', () => {
  it.each([
    ['', null], ['  ', null], ['abc', null], ['-1', null], ['89', 89], ['0', 0], ['٨٩٫٥', 89.5], ['1,200.25', 1200.25],
  ])('reads %j as %j', (text, counted) => expect(countedOf(text)).toBe(counted));

  it('book 100, counted 89 at 10 %: flagged, needs a reason, worth 11 kg at 30.00 EGP', () => {
    const w = workLine(flourLine!, { text: '89', reason: null }, 10);
    expect(w).toMatchObject({ counted: 89, difference: -11, value: -33000, flagged: true });
    expect(needsReason(w)).toBe(true);
    expect(needsReason(workLine(flourLine!, { text: '89', reason: 'spoilage' }, 10))).toBe(false);
  });

  it.each([
    ['a count with no tolerance uses 10 %', null, '90', true],
    ['just inside the tolerance', 10, '90.001', false],
    ['a stricter tolerance', 5, '95', true],
  ])('%s', (_name, threshold, text, flagged) => expect(workLine(flourLine!, { text, reason: null }, threshold).flagged).toBe(flagged));

  it('book stock that moved by less than a billionth shows no "was at start"', () => {
    expect(workLine(panelLines([line({ book_qty: 100.0000000005 })], [])[0]!, undefined, 10).moved).toBe(false);
    expect(workLine(panelLines([line({ book_qty: 99 })], [])[0]!, undefined, 10).moved).toBe(true);
  });

  it('an ingredient added here starts empty at the catalogue cost, and is not added twice', () => {
    const entry = { id: 'rye', name: 'Rye', category_id: 'bakery', category_name: 'Bakery', unit: 'kg' as const, cost_per_unit: 2500, supplier_id: null, supplier_name: null, description: null, pack_unit: null, pack_size: null, yield_pct: null, density_g_per_ml: null, is_active: true };
    const lines = panelLines([line()], [entry, { ...entry, id: 'flour' }]);
    expect(lines.map((l) => [l.org_ingredient_id, l.isNew, l.book_qty, l.unit_cost])).toEqual([['flour', false, 100, 3000], ['rye', true, 0, 2500]]);
  });

  it('filters by search and category first, then by segment; the net sums known values only', () => {
    const lines = panelLines([line(), line({ org_ingredient_id: 'milk', ingredient_name: 'Milk', category_id: 'dairy', unit_cost: null }), line({ org_ingredient_id: 'oats', ingredient_name: 'Oats' })], []);
    const worked = lines.map((l) => workLine(l, l.org_ingredient_id === 'oats' ? undefined : { text: '99', reason: null }, 10));
    expect(filterWorked(worked, 'FL', '', 'all').map((w) => w.line.org_ingredient_id)).toEqual(['flour']);
    expect(filterWorked(worked, '', 'bakery', 'uncounted').map((w) => w.line.org_ingredient_id)).toEqual(['oats']);
    expect(filterWorked(worked, '', '', 'counted').map((w) => w.line.org_ingredient_id)).toEqual(['flour', 'milk']);
    expect(netDifference(worked)).toBe(-3000);
  });
});
