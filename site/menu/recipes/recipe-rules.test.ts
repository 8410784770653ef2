import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, useCore } from '../../frame/core';
import { coreModuleBytes } from '../../frame/core/testing';
import type { CatalogIngredient } from '../api';
import { addColumn, blocksFromLines, blocksToLines, canAddColumn, cleanCell, gridRows, setCell } from './grid';
import { copyRows, costInputs, costOf, judge, removedRows, scaleFactor, scaleRows, validRows, type RecipeRow } from './recipe-rules';

beforeAll(async () => useCore(await instantiateCore(coreModuleBytes())));

const catalog = new Map<string, CatalogIngredient>([
  ['beans', { id: 'beans', name: 'Espresso beans', unit: 'kg', cost_per_unit: 95000, is_active: true }],
  ['milk', { id: 'milk', name: 'Full cream milk', unit: 'l', cost_per_unit: 4250, is_active: true, density_g_per_ml: '1.03' }],
  ['cardamom', { id: 'cardamom', name: 'Cardamom', unit: 'g', cost_per_unit: null, is_active: true }],
]);
const row = (size_label: string, id: string | null, name: string, unit: string, quantity_used: string): RecipeRow => ({
  size_label,
  org_ingredient_id: id,
  ingredient_name: name,
  ingredient_unit: unit,
  quantity_used,
});

describe('recipe builder rules', () => {
  it('a size priced 75.00 with 18 g of beans and 250 ml of milk costs 27.73, a fair 37 %', () => {
    const rows = [row('M', 'beans', 'Espresso beans', 'g', '18'), row('M', 'milk', 'Full cream milk', 'ml', '250')];
    const cost = costOf(costInputs(rows), catalog);
    expect(cost).toEqual({ piastres: 2773, complete: true });
    const judged = judge(cost, 7500);
    expect(judged.band).toBe('fair');
    expect(Math.round((judged.share ?? 0) * 100)).toBe(37);
    const withCardamom = costOf(costInputs([...rows, row('M', 'cardamom', 'Cardamom', 'g', '1')]), catalog);
    expect(withCardamom.complete).toBe(false);
    expect(judge(withCardamom, 7500)).toEqual({ share: null, margin: null, band: null });
    // A unit the ingredient's unit does not convert from counts as missing.
    expect(costOf(costInputs([row('M', 'beans', 'Espresso beans', 'ml', '18')]), catalog).complete).toBe(false);
  });

  it('saves rows with a name and a quantity above 0, and reports an initial row that became invalid as removed', () => {
    const initial = [row('M', 'beans', 'Espresso beans', 'g', '18'), row('M', 'milk', 'Full cream milk', 'ml', '250')];
    const now = [row('M', 'beans', 'Espresso beans', 'g', '18'), row('M', 'milk', 'Full cream milk', 'ml', '0'), row('M', null, '', 'g', '4')];
    expect(validRows(now)).toHaveLength(1);
    expect(removedRows(initial, now).map((r) => r.ingredient_name)).toEqual(['Full cream milk']);
  });

  it('copying into one size puts every row there and drops repeats', () => {
    const source = [row('Regular', 'beans', 'Espresso beans', 'g', '18'), row('Large', 'beans', 'Espresso beans', 'g', '27'), row('Large', 'milk', 'Full cream milk', 'ml', '300')];
    expect(copyRows(source, ['one_size']).map((r) => [r.size_label, r.ingredient_name, r.quantity_used])).toEqual([
      ['one_size', 'Espresso beans', '18'],
      ['one_size', 'Full cream milk', '300'],
    ]);
  });

  it.each([
    ['untouched', undefined, 1],
    ['1.5', '1.5', 1.5],
    ['emptied', '', null],
    ['zero', '0', null],
    ['negative', '-2', null],
    ['text', 'abc', null],
  ])('a scale factor %s gives %s', (_what, text, factor) => {
    expect(scaleFactor(text)).toBe(factor);
  });

  it('scaling keeps the base rows and replaces the others; a size without a factor gets none', () => {
    const rows = [row('S', 'beans', 'Espresso beans', 'g', '9'), row('M', 'milk', 'Full cream milk', 'ml', '99'), row('L', 'milk', 'Full cream milk', 'ml', '1')];
    const scaled = scaleRows(rows, 'S', ['M', 'L'], { M: '2', L: '' });
    expect(scaled.map((r) => [r.size_label, r.ingredient_name, r.quantity_used])).toEqual([
      ['S', 'Espresso beans', '9'],
      ['M', 'Espresso beans', '18'],
    ]);
    expect(scaleRows(rows, 'S', ['M'], {}).map((r) => r.quantity_used)).toEqual(['9', '9']);
  });
});

describe('size-column grid', () => {
  it('keeps lines with a number and an ingredient, All sizes as null, a column per label', () => {
    let blocks = blocksFromLines([
      { size_label: null, ingredient_id: 'beans', quantity: 18, unit: 'g' },
      { size_label: 'L', ingredient_id: 'beans', quantity: 27, unit: 'g' },
    ]);
    expect(blocks.map((b) => b.key)).toEqual(['*', 'L:L']);
    blocks = setCell(blocks, '*', 'milk', '2,5x', 'ml');
    expect(gridRows(blocks)).toEqual(['beans', 'milk']);
    blocks = addColumn(blocks, 'Cup');
    expect(canAddColumn(blocks, 'Cup')).toBe(false);
    expect(canAddColumn(blocks, ' ')).toBe(false);
    expect(blocksToLines(blocks)).toEqual([
      { size_label: null, ingredient_id: 'beans', quantity: 18, unit: 'g', sort: 0 },
      { size_label: null, ingredient_id: 'milk', quantity: 2.5, unit: 'ml', sort: 1 },
      { size_label: 'L', ingredient_id: 'beans', quantity: 27, unit: 'g', sort: 2 },
    ]);
    expect(cleanCell('1,2.a3')).toBe('1.2.3');
  });
});
