import { describe, expect, it } from 'vitest';
import { permissionsOf, profileFromDefaults, readProfile, readStoredProfile, writeStoredProfile } from './profile';
import { memoryStorage } from '../session/storage';
import { roleGrants } from './catalogue';

const profile = readProfile({
  user_id: 'u1',
  owner: false,
  platform: false,
  role_kinds: ['branch_manager'],
  capabilities: ['orders.read', 'orders.void', 'branches.read'],
  ask_manager: ['orders.void', 'refunds.create'],
  limits: { 'orders.void': { own: true, max_age_minutes: 15 } },
  everywhere: ['branches.read'],
})!;

describe('permission checks', () => {
  it('answers from the profile', () => {
    const p = permissionsOf(profile);
    expect(p.ready).toBe(true);
    expect(p.can('orders.read')).toBe(true);
    expect(p.can('refunds.create')).toBe(false);
    expect(p.canAny('refunds.create', 'orders.read')).toBe(true);
    expect(p.canAny()).toBe(false);
    // Asking a manager only makes sense for what the user cannot do alone.
    expect(p.canAsk('refunds.create')).toBe(true);
    expect(p.canAsk('orders.void')).toBe(false);
    expect(p.canEverywhere('branches.read')).toBe(true);
    expect(p.canEverywhere('orders.read')).toBe(false);
    expect(p.limitsOf('orders.void')).toEqual({ own: true, max_age_minutes: 15 });
  });

  it('falls back to can() for everywhere when the list is absent', () => {
    const p = permissionsOf({ ...profile, everywhere: undefined });
    expect(p.canEverywhere('orders.read')).toBe(true);
  });

  it('lets a platform operator do everything and ask nothing', () => {
    const p = permissionsOf(null, { platform: true });
    expect([p.ready, p.owner, p.can('anything'), p.canEverywhere('x'), p.canAsk('x'), p.limitsOf('orders.void')]).toEqual([true, true, true, true, false, undefined]);
  });

  it('refuses everything until a profile is known', () => {
    const p = permissionsOf(null);
    expect([p.ready, p.can('orders.read'), p.canAny('orders.read')]).toEqual([false, false, false]);
  });

  it('builds a branch manager from role defaults when the service has no profile', () => {
    const p = permissionsOf(profileFromDefaults('u2', 'branch_manager', roleGrants('branch_manager')));
    expect(p.owner).toBe(false);
    expect(p.roleKinds).toEqual(['branch_manager']);
    expect([p.can('branches.read'), p.can('menu.items.read'), p.can('orders.read'), p.can('branches.create')]).toEqual([true, true, true, false]);
    expect(p.canAsk('branches.create')).toBe(false);
    expect(permissionsOf(profileFromDefaults('u3', 'org_admin', roleGrants('org_admin'))).owner).toBe(true);
  });

  it('reads back the stored copy and refuses malformed ones', () => {
    const storage = memoryStorage();
    writeStoredProfile(storage, 'u1', profile);
    expect(storage.keys()).toEqual(['velmora.authz.u1']);
    expect(readStoredProfile(storage, 'u1')).toEqual(profile);
    expect(readStoredProfile(storage, 'u9')).toBeNull();
    storage.setItem('velmora.authz.u2', '{"capabilities": "all"}');
    expect(readStoredProfile(storage, 'u2')).toBeNull();
    storage.setItem('velmora.authz.u3', 'not json');
    expect(readStoredProfile(storage, 'u3')).toBeNull();
  });
});
