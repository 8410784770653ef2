import { describe, expect, it } from 'vitest';
import { addonAvailabilityWrite, itemAvailabilityWrites } from './availability';
import { addonGroupLinks } from './addon-links';
import { runBulk } from './bulk';
import { defaultMapping, parsePasted, readPastedRows } from './paste';
import { normalizeSearch, searchRows } from '../search';
import type { Addon, ModifierGroup, StudioGroup } from '../api';

const categories = [
  { id: 'c-hot', name: 'Hot coffee' },
  { id: 'c-tea', name: 'Tea' },
];

describe('pasted rows', () => {
  it('reads the rows the way the summary counts them', () => {
    const table = parsePasted('Latte\t45\t hot coffee \r\n\nMocha\tx\nTea\t20\tNope\n');
    expect(table.delimiter).toBe('\t');
    const items = readPastedRows(table.rows, defaultMapping(3), categories);
    expect(items.map((i) => i.problem)).toEqual([null, 'invalidPrice', 'unknownCategory']);
    expect(items[0]).toMatchObject({ name: 'Latte', base_price: 4500, category_id: 'c-hot', description: null });
    expect(items.filter((i) => !i.problem)).toHaveLength(1);
  });

  it.each([
    ['one tab anywhere splits every line on tabs', 'A, x\tB\nC,D', [['A, x', 'B'], ['C,D']]],
    ['no tab splits on commas', 'A,1\nB, 2', [['A', '1'], ['B', '2']]],
  ])('%s', (_what, text, rows) => {
    expect(parsePasted(text).rows).toEqual(rows);
  });

  it('checks name first, then price, then category, and follows the mapping', () => {
    const rows = [['', '-1', 'Nope'], ['Chai', '-1', 'Nope'], ['Chai', '12.5', 'TEA '], ['ignored', 'Chai', '7']];
    const mapped = readPastedRows(rows, ['name', 'price', 'category'], categories);
    expect(mapped.map((r) => r.problem)).toEqual(['nameRequired', 'invalidPrice', null, 'invalidPrice']);
    expect(mapped[2]).toMatchObject({ base_price: 1250, category_id: 'c-tea' });
    const remapped = readPastedRows([['ignored', 'Chai', '7']], ['ignore', 'name', 'price'], categories);
    expect(remapped[0]).toMatchObject({ name: 'Chai', base_price: 700, problem: null });
  });
});

describe('bulk creation', () => {
  it('keeps going past failures and hands back exactly the failed rows, four at a time at most', async () => {
    let inFlight = 0;
    let most = 0;
    const send = async (n: number) => {
      inFlight++;
      most = Math.max(most, inFlight);
      await new Promise((r) => queueMicrotask(() => r(null)));
      inFlight--;
      if (n % 3 === 0) throw new Error(`row ${n}`);
    };
    const outcome = await runBulk([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], send);
    expect(most).toBeLessThanOrEqual(4);
    expect(outcome.failed.map((f) => f.row).sort()).toEqual([3, 6, 9]);
    expect(outcome.ok).toHaveLength(7);
    const sent: number[] = [];
    await runBulk(outcome.failed.map((f) => f.row), async (n) => void sent.push(n));
    expect(sent.sort()).toEqual([3, 6, 9]);
  });
});

describe('branch availability', () => {
  const studio = {
    sizes: [{ id: 'm' }, { id: 'l' }] as never,
    availability: { branches: [{ branch_id: 'zam', sizes: [{ size_id: 'm', price: 7000 }, { size_id: 'l', price: null, is_available: false }] }] },
  };
  it('off keeps each size at its branch price; on writes the priced size and clears the other', () => {
    expect(itemAvailabilityWrites(studio, 'zam', false)).toEqual([
      { method: 'PUT', body: { scope: 'branch', branch_id: 'zam', target_type: 'menu_item_size', target_id: 'm', price: 7000, is_available: false } },
      { method: 'PUT', body: { scope: 'branch', branch_id: 'zam', target_type: 'menu_item_size', target_id: 'l', price: null, is_available: false } },
    ]);
    expect(itemAvailabilityWrites(studio, 'zam', true)).toEqual([
      { method: 'PUT', body: { scope: 'branch', branch_id: 'zam', target_type: 'menu_item_size', target_id: 'm', price: 7000, is_available: null } },
      { method: 'DELETE', body: { scope: 'branch', branch_id: 'zam', target_type: 'menu_item_size', target_id: 'l' } },
    ]);
    // A branch with no entry for a size writes nothing to switch it on.
    expect(itemAvailabilityWrites(studio, 'maadi', true)).toEqual([]);
  });
  it('an add-on without a branch price is cleared when switched on', () => {
    expect(addonAvailabilityWrite('oat', 'zam', undefined, true).method).toBe('DELETE');
    expect(addonAvailabilityWrite('oat', 'zam', { price_override: 1800 }, false)).toEqual({
      method: 'PUT',
      body: { scope: 'branch', branch_id: 'zam', target_type: 'modifier_option', target_id: 'oat', price: 1800, is_available: false },
    });
  });
});

describe('add-on groups of the item dialog', () => {
  const option = (id: string) => ({ id, name: id, included: true, is_active: true, price: 0, recipe: [], replaces_ingredient_id: null, cost_piastres: null, cost_incomplete: false });
  const milk: StudioGroup = { group_id: 'g-milk', name: 'Milk', legacy_addon_type: 'milk_type', selection_type: 'single', min: 1, max: 1, is_required: true, sort: 0, options: [option('full'), option('oat')] };
  const syrups: StudioGroup = { group_id: 'g-syr', name: 'Syrups', legacy_addon_type: 'syrups', selection_type: 'multi', min: 0, max: 3, is_required: false, sort: 1, options: [option('van'), option('car')] };
  const sweet: StudioGroup = { group_id: 'g-sw', name: 'Sweetness', legacy_addon_type: null, selection_type: 'single', min: 1, max: 1, is_required: true, sort: 2, options: [option('none'), { ...option('less'), included: false }] };
  const addons: Addon[] = [
    { id: 'full', name: 'Full', addon_type: 'milk_type', default_price: 0, is_active: true, group_id: 'g-milk' },
    { id: 'oat', name: 'Oat', addon_type: 'milk_type', default_price: 1500, is_active: true, group_id: 'g-milk' },
    { id: 'van', name: 'Vanilla', addon_type: 'syrups', default_price: 1000, is_active: true, group_id: 'g-syr' },
    { id: 'car', name: 'Caramel', addon_type: 'syrups', default_price: 1000, is_active: true, group_id: 'g-syr' },
    { id: 'shot', name: 'Shot', addon_type: 'extras', default_price: 1200, is_active: true, group_id: 'g-ex' },
  ];
  const group = (id: string, type: string, options: string[], rules: Partial<ModifierGroup> = {}): ModifierGroup =>
    ({ id, name: type, legacy_addon_type: type, options: options.map((o) => ({ id: o, is_active: true })), selection_type: 'multi', min_selections: 0, max_selections: null, is_required: false, ...rules }) as ModifierGroup;
  const groups = [group('g-milk', 'milk_type', ['full', 'oat']), group('g-syr', 'syrups', ['van', 'car']), group('g-ex', 'extras', ['shot'], { max_selections: 2 })];

  it('deselecting Caramel keeps Milk required and the group without a type with its own rules', () => {
    const links = addonGroupLinks([milk, syrups, sweet], ['full', 'oat', 'van'], addons, groups);
    expect(links).toEqual([
      { group_id: 'g-milk', sort: 0, min_override: 1, max_override: 1, is_required_override: true, included_option_ids: null },
      { group_id: 'g-syr', sort: 1, min_override: 0, max_override: 3, is_required_override: false, included_option_ids: ['van'] },
      { group_id: 'g-sw', sort: 2, min_override: 1, max_override: 1, is_required_override: true, included_option_ids: ['none'] },
    ]);
  });
  it('a new add-on type joins at the end with its group rules; a type with nothing picked leaves', () => {
    const links = addonGroupLinks([milk, syrups, sweet], ['shot', 'oat'], addons, groups);
    expect(links.map((l) => [l.group_id, l.included_option_ids, l.max_override])).toEqual([
      ['g-milk', ['oat'], 1],
      ['g-sw', ['none'], 1],
      ['g-ex', null, 2],
    ]);
  });
});

describe('client search', () => {
  it('ignores case, accents and Arabic vowel marks', () => {
    expect(normalizeSearch('  Café ')).toBe('cafe');
    expect(searchRows(['لَاتِيه', 'Mocha'], 'لاتيه', (r) => r)).toEqual(['لَاتِيه']);
  });
});
