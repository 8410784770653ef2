import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, useCore } from '../../frame/core';
import { coreModuleBytes } from '../../frame/core/testing';
import type { CatalogEntry } from '../api';
import { canPlace, createPoQuantity, lineState, newLine, orderTotal, prefilledLine, refill, sentLines, totalPiastres, unitCostText } from './order-lines';

beforeAll(async () => useCore(await instantiateCore(coreModuleBytes())));

const beans: CatalogEntry = {
  id: 'beans', name: 'Beans', category_id: 'c', category_name: 'C', unit: 'kg', cost_per_unit: 95000, supplier_id: null, supplier_name: null,
  description: null, pack_unit: null, pack_size: null, yield_pct: null, density_g_per_ml: null, is_active: true,
};

describe('new purchase order lines', () => {
  it('refill the total from the catalogue cost until it is typed', () => {
    let line = refill(newLine({ ingredientId: 'beans', unit: 'g', qtyText: '500' }), beans);
    expect(line.totalText).toBe('475.00');
    line = refill({ ...line, totalText: '400', totalTyped: true, qtyText: '1000' }, beans);
    expect(line.totalText).toBe('400');
    expect(unitCostText(line)).toBe('0.400000');
  });

  it('send a typed 12.345 as 1235 piastres', () => {
    expect(totalPiastres('12.345')).toBe(1235);
    expect(totalPiastres('-1')).toBeNull();
    expect(totalPiastres('abc')).toBeNull();
  });

  it('hold the order back while a line has an ingredient and a quantity but no total; empty lines are left out', () => {
    const ok = newLine({ ingredientId: 'beans', unit: 'kg', qtyText: '2', totalText: '1900.00' });
    const noTotal = newLine({ ingredientId: 'beans', unit: 'kg', qtyText: '2' });
    const empty = newLine();
    expect([ok, noTotal, empty].map(lineState)).toEqual(['sendable', 'needsTotal', 'empty']);
    expect(canPlace([ok, noTotal])).toBe(false);
    expect(canPlace([ok, empty])).toBe(true);
    expect(canPlace([empty])).toBe(false);
    expect(sentLines([ok, empty], [beans])).toEqual([{ org_ingredient_id: 'beans', purchase_unit: 'kg', quantity_ordered: 2, line_cost: 190000, units_per_purchase_unit: null }]);
    expect(orderTotal([ok, noTotal, empty])).toBe(190000);
  });

  it('prefill from a suggestion in the ingredient unit, and order whole units from a low-stock row', () => {
    expect(prefilledLine(beans, 3.01)).toMatchObject({ unit: 'kg', qtyText: '3.01', totalText: '2859.50' });
    expect([0.2, 3.01, 4].map(createPoQuantity)).toEqual([1, 4, 4]);
  });
});
