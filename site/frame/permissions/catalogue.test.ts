import { describe, expect, it } from 'vitest';
import { PERMISSIONS, approvalEntries, permissionEntry, permissionGroups, roleGrants } from './catalogue';
import { limitTyping, savedLimit, shownLimit, isLimited, limitExplanation } from './limits';
import { exportLogo, readBrand, slugFromHost } from './brand';

const count = (pred: (e: (typeof PERMISSIONS)[number]) => boolean) => PERMISSIONS.filter(pred).length;

describe('permission catalogue file', () => {
  it('holds 199 unique keys and ids with the stated tiers', () => {
    expect(PERMISSIONS).toHaveLength(199);
    expect(new Set(PERMISSIONS.map((e) => e.key)).size).toBe(199);
    expect(new Set(PERMISSIONS.map((e) => e.id)).size).toBe(199);
    expect({
      core: count((e) => e.tier === 'core'),
      configurable: count((e) => e.tier === 'configurable'),
      advanced: count((e) => e.tier === 'advanced'),
      legacy: count((e) => e.tier === 'legacy'),
    }).toEqual({ core: 14, configurable: 95, advanced: 47, legacy: 43 });
  });

  it('grants each role its stated number of permissions', () => {
    expect({
      org_admin: roleGrants('org_admin').size,
      branch_manager: roleGrants('branch_manager').size,
      teller: roleGrants('teller').size,
      waiter: roleGrants('waiter').size,
      kitchen: roleGrants('kitchen').size,
    }).toEqual({ org_admin: 156, branch_manager: 102, teller: 42, waiter: 20, kitchen: 4 });
  });

  it('keeps legacy names out of every role and every shown group', () => {
    const legacy = PERMISSIONS.filter((e) => e.tier === 'legacy');
    expect(legacy.filter((e) => !e.key.startsWith('legacy.')).map((e) => e.key).sort()).toEqual(['platform.orgs.create', 'platform.orgs.delete']);
    for (const e of legacy) expect([...e.defaults, ...e.core]).toEqual([]);
    const shown = permissionGroups().flatMap((g) => [...g.main, ...g.advanced]);
    expect(shown).toHaveLength(156);
    expect(shown.some((e) => e.tier === 'legacy')).toBe(false);
  });

  it('lists the groups in display order with their keys', () => {
    const groups = permissionGroups();
    expect(groups.map((g) => g.key)).toEqual(['customers', 'delivery', 'floor', 'hr', 'inventory', 'kitchen', 'menu', 'purchasing', 'reports', 'selling', 'settings', 'staff', 'till']);
    const sizes = Object.fromEntries(groups.map((g) => [g.key, g.main.length + g.advanced.length]));
    expect(sizes).toEqual({ customers: 12, delivery: 6, floor: 15, hr: 33, inventory: 13, kitchen: 6, menu: 17, purchasing: 7, reports: 5, selling: 15, settings: 10, staff: 9, till: 8 });
    expect(groups.find((g) => g.key === 'customers')!.label.en).toBe('Customers and loyalty');
  });

  it('marks the always-on permissions for their roles', () => {
    const core = Object.fromEntries(PERMISSIONS.filter((e) => e.tier === 'core').map((e) => [e.key, [...e.core].sort()]));
    const bcw = ['branch_manager', 'teller', 'waiter'];
    expect(core).toEqual({
      'branches.read': bcw, 'menu.categories.read': bcw, 'menu.items.read': bcw, 'menu.addons.read': bcw,
      'discounts.read': bcw, 'tickets.read': bcw, 'floor.layout.read': bcw, 'floor.transfers.read': bcw,
      'orders.read': ['branch_manager', 'teller'], 'payment_methods.read': ['branch_manager', 'teller'], 'till.read': ['branch_manager', 'teller'],
      'kitchen.stations.read': ['branch_manager', 'kitchen'], 'kitchen.display.read': ['kitchen'], 'pos.sign_in': ['teller', 'waiter'],
    });
    expect(count((e) => e.tier !== 'core' && e.core.length > 0)).toBe(0);
  });

  it('carries the limit kinds of the limited permissions', () => {
    const limited = Object.fromEntries(PERMISSIONS.filter((e) => e.limits.length).map((e) => [e.key, e.limits]));
    expect(limited).toEqual({
      'inventory.waste.record': ['max_value'], 'orders.void': ['own', 'max_age_minutes'], 'refunds.create': ['max_amount'],
      'orders.discount.preset': ['max_percent', 'max_amount'], 'orders.discount.manual_amount': ['max_amount'],
      'orders.discount.manual_percent': ['max_percent'], 'hr.adjustments.create': ['max_amount'], 'hr.advances.decide': ['max_percent'],
      'hr.overtime.approve': ['max_amount'], 'hr.deductions.create': ['max_amount'],
    });
    expect(approvalEntries().every((e) => e.limits.length > 0)).toBe(true);
  });

  it('has both labels for every entry and a legacy name of the form resource:action', () => {
    for (const e of PERMISSIONS) {
      expect(e.label.en, e.key).toMatch(/\S/);
      expect(e.label.ar, e.key).toMatch(/[\u0600-\u06FF]/);
      expect(e.legacy, e.key).toMatch(/^[a-z_]+:[a-z_]+$/);
    }
    expect(permissionEntry('orders.read')!.risk).toBe('normal');
    expect(permissionEntry('nope')).toBeUndefined();
  });

  it('gives the branch manager what the sidebar of a branch needs, but not branches.create', () => {
    const bm = roleGrants('branch_manager');
    for (const key of ['branches.read', 'menu.items.read', 'orders.read', 'inventory.read', 'hr.staff.read']) expect(bm.has(key), key).toBe(true);
    expect(bm.has('branches.create')).toBe(false);
  });
});

describe('limit values', () => {
  it.each([
    ['max_amount', '12.5', 1250],
    ['max_percent', '7.5', 750],
    ['max_value', '3', 300],
    ['max_age_minutes', '15', 15],
    ['max_amount', '', null],
    ['max_amount', '.', null],
    ['max_amount', 'abc', null],
  ] as const)('%s typed %j saves %j', (kind, typed, saved) => {
    expect(savedLimit(kind, typed)).toBe(saved);
  });

  it('shows stored values in entry units and keeps only digits and one point while typing', () => {
    expect(shownLimit('max_amount', 1250)).toBe('12.5');
    expect(shownLimit('max_age_minutes', 15)).toBe('15');
    expect(shownLimit('max_amount', null)).toBe('');
    expect(limitTyping('1a2.3.4 EGP')).toBe('12.34');
  });

  it('counts own or any set value as limited and explains the overrun', () => {
    expect(isLimited({ own: true })).toBe(true);
    expect(isLimited({ own: false, max_amount: null })).toBe(false);
    expect(isLimited({ max_amount: 0 })).toBe(true);
    expect(limitExplanation(permissionEntry('orders.void')!)).toBe('till');
    expect(limitExplanation(permissionEntry('hr.advances.decide')!)).toBe('approval');
    expect(limitExplanation(permissionEntry('inventory.waste.record')!)).toBe('refused');
  });
});

describe('shop brand', () => {
  it.each([
    ['cafe-nour.velmora.app', 'cafe-nour'],
    ['Cafe.velmora.app:8443', 'cafe'],
    ['velmora.app', null],
    ['order.velmora.app', null],
    ['WWW.velmora.app', null],
    ['127.0.0.1', null],
    ['2024.velmora.app', null],
    ['localhost', null],
  ])('slug of %s is %j', (host, slug) => {
    expect(slugFromHost(host)).toBe(slug);
  });

  it('trims the logo and exports it only with own branding', () => {
    const own = readBrand({ org_id: 'o', name: 'Nour', logo_url: ' https://x/l.png ', custom_branding: true });
    expect(own!.logo).toBe('https://x/l.png');
    expect(exportLogo(own)).toBe('https://x/l.png');
    expect(exportLogo(readBrand({ org_id: 'o', logo_url: 'https://x/l.png', custom_branding: false }))).toBeNull();
    expect(readBrand({ logo_url: '   ' })!.logo).toBeNull();
  });
});
