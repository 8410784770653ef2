import { describe, expect, it } from 'vitest';
import { rolesOffered, typedPin, userPayload, userProblems, type UserValues } from './userRules';

const blank: UserValues = { name: 'Rana', role: 'teller', email: '', phone: '', pin: '', password: '', is_active: true, org_id: 'o1' };

describe('roles offered', () => {
  it('gives a branch manager the till roles, the kitchen among them', () => {
    expect(rolesOffered('branch_manager', null)).toEqual(['teller', 'waiter', 'kitchen']);
  });
  it('offers the kitchen to others only when editing a kitchen account', () => {
    expect(rolesOffered('org_admin', null)).toEqual(['org_admin', 'branch_manager', 'teller', 'waiter']);
    expect(rolesOffered('org_admin', 'kitchen')).toContain('kitchen');
    expect(rolesOffered('super_admin', null)[0]).toBe('super_admin');
  });
});

describe('what an account needs', () => {
  it.each<[Partial<UserValues>, boolean, Record<string, string>]>([
    [{}, true, { pin: 'pinRequired' }],
    [{ pin: '123456', password: 'password-123' }, true, { email: 'emailRequired' }],
    [{ pin: '12345' }, true, { pin: 'pinDigits' }],
    [{ role: 'branch_manager' }, true, { email: 'emailRequired', password: 'passwordRequired' }],
    [{ role: 'branch_manager', email: 'm@bean.example' }, false, {}],
    [{ role: 'org_admin', email: 'm@', password: 'password-123' }, true, { email: 'invalidEmail' }],
    [{}, false, {}],
    [{ name: ' ', pin: '123456' }, true, { name: 'required' }],
  ])('%j (new: %s) → %j', (patch, isNew, problems) => {
    expect(userProblems({ ...blank, ...patch }, isNew)).toEqual(problems);
  });

  it('sends empty e-mail and phone as null and a blank PIN or password not at all', () => {
    expect(userPayload({ ...blank, email: ' ', phone: '' }, false, false)).toEqual({ name: 'Rana', role: 'teller', email: null, phone: null, is_active: true });
    expect(userPayload({ ...blank, pin: '135790' }, true, true)).toEqual({ name: 'Rana', role: 'teller', email: null, phone: null, org_id: 'o1', pin: '135790' });
  });

  it('keeps digits only in the PIN, at most six', () => expect(typedPin('12a34-5678')).toBe('123456'));
});
