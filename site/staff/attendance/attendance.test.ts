import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, useCore } from '../../frame/core';
import { coreModuleBytes } from '../../frame/core/testing';
import { instantAt, localTimeOf } from './clock';
import { coveredBy, dayFrozen } from './covers';
import { defaultRange, quickRange, rangeInAddress } from './ranges';

beforeAll(async () => useCore(await instantiateCore(coreModuleBytes())));

describe('times in the branch clock', () => {
  it('places 09:00 in Cairo at 07:00Z in winter and 06:00Z in summer, and reads it back', () => {
    expect(instantAt('Africa/Cairo', { date: '2026-01-14', time: '09:00' })).toBe('2026-01-14T07:00:00.000Z');
    expect(instantAt('Africa/Cairo', { date: '2026-07-15', time: '09:00' })).toBe('2026-07-15T06:00:00.000Z');
    expect(localTimeOf('Africa/Cairo', '2026-07-15T06:00:00.000Z')).toEqual({ date: '2026-07-15', time: '09:00' });
    expect(instantAt('Africa/Cairo', { date: '2026-07-15', time: '' })).toBeNull();
    expect(instantAt('Africa/Cairo', null)).toBeNull();
  });
});

describe('the date ranges', () => {
  it('defaults to the last seven business days, kept out of the address', () => {
    expect(defaultRange('2026-12-16')).toEqual({ from: '2026-12-10', to: '2026-12-16' });
    expect(rangeInAddress({ from: '2026-12-10', to: '2026-12-16' }, '2026-12-16')).toEqual({ from: '', to: '' });
    expect(rangeInAddress({ from: '2026-12-09', to: '2026-12-16' }, '2026-12-16')).toEqual({ from: '2026-12-09', to: '2026-12-16' });
  });

  it('follows Saturday weeks and the pay period start day', () => {
    expect(quickRange('thisWeek', '2026-12-16', 1)).toEqual({ from: '2026-12-12', to: '2026-12-16' });
    expect(quickRange('lastWeek', '2026-12-16', 1)).toEqual({ from: '2026-12-05', to: '2026-12-11' });
    expect(quickRange('thisPeriod', '2026-12-16', 26)).toEqual({ from: '2026-11-26', to: '2026-12-16' });
    expect(quickRange('lastPeriod', '2026-12-16', 26)).toEqual({ from: '2026-10-26', to: '2026-11-25' });
    expect(quickRange('lastPeriod', '2026-12-16', 1)).toEqual({ from: '2026-11-01', to: '2026-11-30' });
  });
});

describe('covers and frozen days', () => {
  const r = (o: Partial<Parameters<typeof coveredBy>[0]>) => ({
    employee_id: 'tarek', employee_name: 'Tarek', business_date: '2026-12-06', work_shift_id: 'evening',
    covered_employee_id: null, cover_status: null, check_in_at: null, ...o,
  });
  const cover = r({ employee_id: 'omar', employee_name: 'Omar', covered_employee_id: 'tarek', cover_status: 'confirmed', check_in_at: '2026-12-06T13:58:00Z' });

  it('names the colleague covering a record without a check-in, on the same date and shift', () => {
    const all = [r({}), cover];
    expect(coveredBy(all[0]!, all)).toBe('Omar');
    expect(coveredBy(cover, all)).toBeNull();
    expect(coveredBy(r({ check_in_at: '2026-12-06T14:00:00Z' }), all)).toBeNull();
    expect(coveredBy(r({ work_shift_id: 'morning' }), all)).toBeNull();
    expect(coveredBy(r({}), [r({}), { ...cover, cover_status: 'rejected' }])).toBeNull();
  });

  it('freezes a day when a record on or after it lies in a closed month', () => {
    const records = [{ business_date: '2026-11-29', month_closed: true }, { business_date: '2026-12-01', month_closed: false }];
    expect(dayFrozen('2026-11-20', records)).toBe(true);
    expect(dayFrozen('2026-11-30', records)).toBe(false);
  });
});
