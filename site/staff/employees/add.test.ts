import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, phone_canonical, useCore } from '../../frame/core';
import { coreModuleBytes } from '../../frame/core/testing';
import { installPhoneCanonical } from '../../frame/format';
import { i18n } from '../../frame/i18n/i18n';
import { firstPayOf, monthlyOf, payBasis, typeRate, EMPTY_SALARY } from '../shared/salary';
import { parseAmount } from '../shared/amount';
import { addBody, missingPieces } from './add-check';

beforeAll(async () => {
  useCore(await instantiateCore(coreModuleBytes()));
  installPhoneCanonical(phone_canonical);
});

const draft = { kind: 'app' as const, userId: null, name: '', phone: '', appAccess: false, branchIds: [] as string[] };

describe('what the add dialog still needs', () => {
  it('names the missing pieces in order', () => {
    expect(missingPieces(draft)).toEqual(['name', 'phone', 'branch']);
    expect(missingPieces({ ...draft, name: 'Rania', branchIds: ['b'] })).toEqual(['phone']);
    expect(missingPieces({ ...draft, name: 'Rania', phone: '0101', branchIds: ['b'] })).toEqual(['workingPhone']);
    expect(missingPieces({ ...draft, kind: 'manual', name: 'Rania', branchIds: ['b'] })).toEqual([]);
    expect(missingPieces({ ...draft, kind: 'linked', branchIds: ['b'] })).toEqual(['person']);
    expect(missingPieces({ ...draft, kind: 'linked', userId: 'u', appAccess: true, branchIds: ['b'] })).toEqual(['phone']);
  });

  it('says it in one sentence for "Staff app" without a phone', async () => {
    const t = i18n().t;
    await i18n().changeLanguage('en');
    const missing = missingPieces({ ...draft, name: 'Rania', branchIds: ['b'] });
    expect(t('staff.add.toAdd', { what: missing.map((m) => t(`staff.add.missing.${m}`)).join(t('staff.common.listSeparator')) })).toBe('To add them: their WhatsApp number.');
  });

  it('sends the canonical number and the salary only when typed', () => {
    const body = addBody({ ...draft, name: ' Rania ', phone: '01012345678', branchIds: ['b'], jobTitle: '', hireDate: null, gender: null, salary: null });
    expect(body).toEqual({ name: 'Rania', phone: '201012345678', app_access: true, branch_ids: ['b'], job_title: null, hire_date: null, gender: null });
  });
});

describe('the salary fields', () => {
  const basis = payBasis(null);
  it('default to 26 days of 8 hours and follow whichever field is typed', () => {
    expect(basis).toEqual({ workingDays: 26, dayMinutes: 480, periodStartDay: 1 });
    const monthly = typeRate(EMPTY_SALARY, 'monthly', '6000', basis);
    expect(monthly).toEqual({ monthly: '6000', daily: '230.77', hourly: '28.85' });
    const daily = typeRate(monthly, 'daily', '230.77', basis);
    expect(daily.daily).toBe('230.77');
    expect(monthlyOf(daily, basis)).toBe(600002);
    expect(monthlyOf({ ...EMPTY_SALARY, monthly: 'lots' }, basis)).toBe('invalid');
    expect(monthlyOf(EMPTY_SALARY, basis)).toBeNull();
  });

  it('read Arabic digits and separators, and refuse what is not an amount above 0', () => {
    expect(parseAmount('١٢٬٥٠٠٫٥')).toBe(1_250_050);
    expect(parseAmount('12,500')).toBe(1_250_000);
    expect([parseAmount('0'), parseAmount('-5'), parseAmount('abc'), parseAmount('')]).toEqual([null, null, null, null]);
  });

  it('prorate the first pay from the hire date', () => {
    expect(firstPayOf(600000, '2026-12-14', basis)).toEqual({ from: '2026-12-14', to: '2026-12-31', days: 18, period_days: 31, piastres: 348387 });
    expect(firstPayOf('invalid', '2026-12-14', basis)).toBeNull();
  });
});
