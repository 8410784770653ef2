import { describe, expect, it } from 'vitest';
import { flagPermission, whatHappenedKey } from './whatHappened';

describe('what happened', () => {
  it.each([
    [{ reason: 'unauthorized_offline', capability: 'orders.staff_drink.record:overspent' }, 'admin.review.drink.overspent'],
    [{ reason: 'stale_snapshot', capability: 'orders.staff_drink.record' }, 'admin.review.reason.stale_snapshot'],
    [{ reason: 'pin_wrong_branch', capability: 'pos.sign_in' }, 'admin.review.reason.pin_wrong_branch'],
    [{ reason: 'stale_snapshot', capability: 'orders.staff_drink.record:mystery' }, 'admin.review.reason.stale_snapshot'],
    [{ reason: 'moon_phase', capability: 'orders.void' }, null],
  ])('%j → %s', (flag, key) => expect(whatHappenedKey(flag)).toBe(key));

  it('reads the permission before the detail code', () => expect(flagPermission('orders.staff_drink.record:overspent')).toBe('orders.staff_drink.record'));
});
