import { describe, expect, it } from 'vitest';
import { activePath, navPaths, paletteEntries, splitGroup, visibleNav, type NavEntry } from './nav';
import { permissionsOf, profileFromDefaults } from '../permissions/profile';
import { roleGrants } from '../permissions/catalogue';
import { House } from 'lucide-react';

const ids = (groups: ReturnType<typeof visibleNav>) =>
  groups.flatMap((g) => g.entries.flatMap((e) => (e.children ? e.children.map((c) => c.id) : [e.id])));

const roleView = (role: string, setupPending = false) => {
  const p = permissionsOf(profileFromDefaults('u', role, roleGrants(role)));
  return visibleNav({ canAny: p.canAny, platform: false, setupPending });
};

describe('sidebar visibility', () => {
  it('shows a platform operator every entry, Organizations included', () => {
    const all = visibleNav({ canAny: () => true, platform: true, setupPending: false });
    expect(ids(all)).toContain('orgs');
    expect(ids(all)).toHaveLength(navPaths().length - 1); // the set-up entry waits for an unfinished set-up
  });

  it('gives the kitchen only what its four permissions open', () => {
    expect(ids(roleView('kitchen'))).toEqual(['dashboard', 'settings']);
  });

  it('gives a waiter the floor and bookings but no reports', () => {
    const waiter = roleView('waiter');
    expect(ids(waiter)).toEqual(['dashboard', 'floor', 'bookings', 'menuItems', 'menuGroups', 'menuCombos', 'menuDeals', 'menuBases', 'menuPackaging', 'discounts', 'settings', 'branches']);
    expect(waiter.map((g) => g.id)).not.toContain('reports');
  });

  it('shows the staff set-up only while it is unfinished and to holders of its permission', () => {
    expect(ids(roleView('org_admin', true))).toContain('staffSetup');
    expect(ids(roleView('org_admin', false))).not.toContain('staffSetup');
    expect(ids(roleView('branch_manager', true))).not.toContain('staffSetup');
  });

  it('never shows Organizations to a shop owner', () => {
    expect(ids(roleView('org_admin'))).not.toContain('orgs');
  });
});

describe('active entry', () => {
  it.each([
    ['/', '/'],
    ['/orders', '/orders'],
    ['/reports/staff-pool', '/reports/staff-pool'],
    ['/reports/staff', '/reports/staff'],
    ['/menu/items/abc', '/menu/items'],
    ['/settings/loyalty', '/settings/loyalty'],
    ['/settings/brand', '/settings'],
    ['/ordersx', null],
    ['/access/roles', null],
  ])('%s lights %j', (pathname, expected) => {
    expect(activePath(pathname)).toBe(expected);
  });
});

describe('long groups', () => {
  const entry = (n: number): NavEntry => ({ id: `e${n}`, path: `/e${n}`, icon: House });
  it('shows no toggle at four entries and one hidden entry at five', () => {
    expect(splitGroup([1, 2, 3, 4].map(entry), null).hidden).toHaveLength(0);
    const five = splitGroup([1, 2, 3, 4, 5].map(entry), null);
    expect([five.shown.length, five.hidden.length, five.openByDefault]).toEqual([4, 1, false]);
    expect(splitGroup([1, 2, 3, 4, 5].map(entry), '/e5').openByDefault).toBe(true);
  });
});

describe('command palette', () => {
  it('flattens sub-menus and matches label or path', () => {
    const groups = visibleNav({ canAny: () => true, platform: true, setupPending: false });
    const label = (id: string) => ({ menuCombos: 'Combos', orders: 'Orders' })[id] ?? id;
    expect(paletteEntries(groups, label, 'combo').map((r) => r.path)).toEqual(['/menu/combos']);
    expect(paletteEntries(groups, label, '/ORDERS').map((r) => r.id)).toEqual(['orders']);
    expect(paletteEntries(groups, label, '').some((r) => r.id === 'menu')).toBe(false);
  });
});
