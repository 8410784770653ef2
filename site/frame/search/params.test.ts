import { describe, expect, it } from 'vitest';
import { changeSearch, clearFilters, compactSearch, isFiltered, mentionsSchema, p, parseSearch, resetBranchScoped } from './params';
import { eraseRemembered, readRemembered, rememberFilters, rememberedKey, restoredSearch } from './remembered';
import { memoryStorage } from '../session/storage';
import { SCHEMAS } from '../routes/schemas';

describe('parameter types', () => {
  it.each([
    ['string from a number', p.string(), 42, '42'],
    ['string ignores objects', p.string(), { a: 1 }, ''],
    ['enum accepts a listed value', p.enum(['a', 'b'], 'a'), 'b', 'b'],
    ['enum falls back on an unlisted value', p.enum(['a', 'b'], 'a'), 'z', 'a'],
    ['int from numeric text', p.int(5, 0), '12', 12],
    ['int refuses below the minimum', p.int(5, 0), '-1', 5],
    ['int refuses a fraction', p.int(5, 0), '1.5', 5],
    ['int refuses empty text', p.int(5, 0), ' ', 5],
    ['page refuses zero', p.page(), '0', 1],
    ['bool from "1"', p.bool(), '1', true],
    ['bool from "false" against a true default', p.bool(true), 'false', false],
    ['bool ignores other text', p.bool(), 'yes', false],
    ['date needs YYYY-MM-DD', p.date(), '2026-1-5', ''],
    ['date keeps a valid date', p.date(), '2026-01-05', '2026-01-05'],
    ['sort with descending mark', p.sort(), '-total_piastres', '-total_piastres'],
    ['sort refuses spaces', p.sort(), 'name desc', ''],
  ])('%s', (_label, def, raw, expected) => {
    expect(parseSearch({ x: def }, { x: raw }).x).toEqual(expected);
  });

  it('reads the first non-empty alias', () => {
    const schema = SCHEMAS['/orders'];
    expect(parseSearch(schema, { till_id: '', shift_id: 'X' }).till).toBe('X');
    expect(parseSearch(schema, { till: 'T', shift_id: 'X' }).till).toBe('T');
  });
});

describe('list rules', () => {
  const orders = SCHEMAS['/orders'];
  const items = SCHEMAS['/menu/items'];

  it('leaves defaults and aliases out of the address, keeps foreign parameters', () => {
    const search = { ...parseSearch(orders, { status: 'voided', shift_id: 'S' }), branchId: 'B1', shift_id: 'S' };
    expect(compactSearch(orders, search)).toEqual({ status: 'voided', till: 'S', branchId: 'B1' });
  });

  it('changing a filter returns to page 1, a tab keeps the page', () => {
    const o = parseSearch(orders, { page: '3' });
    expect(changeSearch(orders, o, { status: 'completed' }).page).toBe(1);
    expect(changeSearch(orders, o, { status: 'completed', page: 2 }).page).toBe(2);
    expect(changeSearch(orders, o, { status: 'all' }).page).toBe(3); // no change at all
    const m = parseSearch(items, { page: '3' });
    expect(changeSearch(items, m, { tab: 'addons' }).page).toBe(3);
  });

  it('counts as filtered only for filters, not paging, tabs or sorting', () => {
    const counts = SCHEMAS['/inventory/counts'];
    expect(isFiltered(counts, parseSearch(counts, { page: '4', sort: '-name' }))).toBe(false);
    expect(isFiltered(counts, parseSearch(counts, { cfilter: 'flagged' }))).toBe(true);
    expect(isFiltered(items, parseSearch(items, { tab: 'addons' }))).toBe(false);
    const cleared = clearFilters(counts, parseSearch(counts, { cfilter: 'flagged', sort: 'name', page: '2' }));
    expect(compactSearch(counts, cleared)).toEqual({ sort: 'name' });
  });

  it('a branch change drops till and page but keeps status', () => {
    const search = { ...parseSearch(orders, { till: 'T1', status: 'voided', page: '3' }), branchId: 'B2' };
    expect(compactSearch(orders, resetBranchScoped(orders, search))).toEqual({ status: 'voided', branchId: 'B2' });
  });

  it('knows whether the address names the schema', () => {
    expect(mentionsSchema(orders, { branchId: 'B', preset: '7d' })).toBe(false);
    expect(mentionsSchema(orders, { shift_id: 'X' })).toBe(true);
  });
});

describe('remembered filters', () => {
  const counts = SCHEMAS['/inventory/counts'];
  const orders = SCHEMAS['/orders'];

  it('stores non-defaults, removes the key when nothing is set, erases all on sign-out', () => {
    const storage = memoryStorage();
    const key = rememberedKey('u1', 'o1', '/inventory/counts');
    expect(key).toBe('velmora.list.u1:o1:/inventory/counts');
    expect(rememberedKey(null, undefined, '/x')).toBe('velmora.list._:_:/x');
    rememberFilters(storage, key, counts, parseSearch(counts, { cfilter: 'flagged' }), 'B1');
    expect(JSON.parse(storage.getItem(key)!)).toEqual({ search: { cfilter: 'flagged' }, branchId: 'B1' });
    expect(restoredSearch(counts, readRemembered(storage, key), 'B1')).toEqual({ cfilter: 'flagged' });
    rememberFilters(storage, key, counts, parseSearch(counts, {}), 'B1');
    expect(storage.getItem(key)).toBeNull();
    rememberFilters(storage, key, counts, parseSearch(counts, { cq: 'milk' }), null);
    storage.setItem('velmora.app', '{}');
    eraseRemembered(storage);
    expect(storage.keys()).toEqual(['velmora.app']);
  });

  it('drops branch-scoped values remembered for another branch', () => {
    const remembered = { search: { till: 'T1', status: 'voided' }, branchId: 'B1' };
    expect(restoredSearch(orders, remembered, 'B1')).toEqual({ till: 'T1', status: 'voided' });
    expect(restoredSearch(orders, remembered, 'B2')).toEqual({ status: 'voided' });
    expect(restoredSearch(orders, { search: { till: 'T1' }, branchId: 'B1' }, null)).toBeNull();
  });

  it('ignores unreadable or out-of-schema remembered values', () => {
    const storage = memoryStorage();
    storage.setItem('k1', '{not json');
    storage.setItem('k2', JSON.stringify({ search: [1] }));
    expect(readRemembered(storage, 'k1')).toBeNull();
    expect(readRemembered(storage, 'k2')).toBeNull();
    expect(restoredSearch(counts, { search: { cfilter: 'nonsense', other: 1 }, branchId: null }, null)).toBeNull();
  });
});
