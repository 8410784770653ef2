import { describe, expect, it } from 'vitest';
import type { CatalogEntry, IngredientCategory } from '../api';
import { freshMemory, saveIngredient, type IngredientWrites, type SaveInput } from './save-ingredient';

/** A pretend service that records every write and fails the writes it is told to, once each. */
function fakeService(failOnce: Set<string> = new Set()) {
  const calls: string[] = [];
  let n = 0;
  const fail = (key: string) => {
    if (failOnce.delete(key)) throw new Error(`failed ${key}`);
  };
  const entry = (body: Partial<CatalogEntry>): CatalogEntry => ({ id: `ing${++n}`, name: '', category_id: '', category_name: '', unit: 'g', cost_per_unit: null, supplier_id: null, supplier_name: null, description: null, pack_unit: null, pack_size: null, yield_pct: null, density_g_per_ml: null, is_active: true, ...body });
  const api: IngredientWrites = {
    async postCategory(name) {
      calls.push(`POST category ${name}`);
      fail('category');
      return { id: `cat${++n}`, name, slug: 'x', ingredient_count: 0, is_packaging: false, sort_order: 9 } satisfies IngredientCategory;
    },
    async patchCategory(id, body) {
      calls.push(`PATCH category ${id} ${body.name}`);
      return { id, name: body.name, slug: 'x', ingredient_count: 0, is_packaging: false, sort_order: 9 };
    },
    async postIngredient(body) {
      calls.push(`POST ingredient ${body.name} in ${body.category_id}`);
      fail('ingredient');
      return entry(body as Partial<CatalogEntry>);
    },
    async patchIngredient(id, body) {
      calls.push(`PATCH ${id} ${JSON.stringify(body)}`);
      return entry({ id, ...(body as Partial<CatalogEntry>) });
    },
    async putPar(branch, id, body) {
      calls.push(`PUT par ${branch} ${id} ${body.par_min}-${body.par_max}`);
      fail(`par ${branch}`);
      return {};
    },
  };
  return { api, calls };
}

const input = (over: Partial<SaveInput> = {}): SaveInput => ({
  existing: null,
  newCategory: 'Spices',
  fields: { name: 'Sumac', category_id: null, unit: 'g', cost_per_unit: 120, description: null, pack_unit: null, pack_size: null, yield_pct: null, density_g_per_ml: null },
  pars: [
    { branchId: 'zamalek', par_min: 100, par_max: 500 },
    { branchId: 'maadi', par_min: 50, par_max: null },
    { branchId: 'warehouse', par_min: null, par_max: null },
  ],
  ...over,
});

describe('saving a new ingredient', () => {
  it('after a failed reorder level, Save again writes no second category or ingredient and resumes at the failed branch', async () => {
    const { api, calls } = fakeService(new Set(['par maadi']));
    const memory = freshMemory();
    await expect(saveIngredient(input(), memory, api)).rejects.toThrow('failed par maadi');
    await saveIngredient(input(), memory, api);
    expect(calls).toEqual([
      'POST category Spices',
      'POST ingredient Sumac in cat1',
      'PUT par zamalek ing2 100-500',
      'PUT par maadi ing2 50-null',
      'PUT par maadi ing2 50-null',
    ]);
  });

  it('a retry patches the created ingredient when its fields changed, and rewrites a branch whose levels changed', async () => {
    const { api, calls } = fakeService(new Set(['par maadi']));
    const memory = freshMemory();
    await expect(saveIngredient(input(), memory, api)).rejects.toThrow();
    const changed = input({ newCategory: 'Spice rack' });
    changed.fields = { ...changed.fields, cost_per_unit: 130 };
    changed.pars[0] = { branchId: 'zamalek', par_min: 200, par_max: 500 };
    await saveIngredient(changed, memory, api);
    expect(calls.slice(4)).toEqual([
      'PATCH category cat1 Spice rack',
      `PATCH ing2 ${JSON.stringify({ ...changed.fields, category_id: 'cat1' })}`,
      'PUT par zamalek ing2 200-500',
      'PUT par maadi ing2 50-null',
    ]);
  });

  it('branches with both levels blank get no write', async () => {
    const { api, calls } = fakeService();
    await saveIngredient(input({ newCategory: null, fields: { ...input().fields, category_id: 'general' }, pars: [{ branchId: 'maadi', par_min: null, par_max: null }] }), freshMemory(), api);
    expect(calls).toEqual(['POST ingredient Sumac in general']);
  });
});

describe('saving an existing ingredient', () => {
  const existing = { id: 'beans', name: 'Beans', category_id: 'c', category_name: 'C', unit: 'g', cost_per_unit: 95, supplier_id: null, supplier_name: null, description: null, pack_unit: null, pack_size: null, yield_pct: null, density_g_per_ml: null, is_active: true } satisfies CatalogEntry;
  const fields = (unit: string, cost: number | null) => ({ name: 'Beans', category_id: 'c', unit, cost_per_unit: cost, description: null, pack_unit: null, pack_size: null, yield_pct: null, density_g_per_ml: null });

  it.each([
    ['the same unit: one write with the cost', 'g', 99, 1],
    ['a new unit, the cost untouched: one write without the cost', 'kg', 95, 1],
    ['a new unit and a new cost: the unit first, then the cost alone', 'kg', 99000, 2],
    ['a new unit and the cost cleared: null counts as a value', 'kg', null, 2],
  ])('%s', async (_name, unit, cost, writes) => {
    const { api, calls } = fakeService();
    await saveIngredient({ existing, newCategory: null, fields: fields(unit, cost), pars: [] }, freshMemory(), api);
    expect(calls).toHaveLength(writes);
    if (unit !== 'g') expect(calls[0]).not.toContain('cost_per_unit');
    if (writes === 2) expect(calls[1]).toBe(`PATCH beans ${JSON.stringify({ cost_per_unit: cost })}`);
  });
});
