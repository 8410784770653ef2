import { beforeAll, describe, expect, it } from 'vitest';
import {
  dayEnd,
  dayStart,
  businessDate,
  formatBusinessDate,
  formatChartLabel,
  formatClock,
  formatCompactMoney,
  formatDate,
  formatDateTime,
  formatDayTime,
  formatDuration,
  formatElapsed,
  formatHour,
  formatMoney,
  formatNumber,
  formatPercent,
  formatShare,
  formatSignedMoney,
  formatSmartTime,
  formatTime,
  formatTimeText,
  formatWeekday,
  installBusinessTime,
  normaliseMeridiem,
  unitsToPiastres,
} from './index';
import { intlBusinessTime } from './testing/intl-business-time';

// These tables run under several machine zones (see the test script): every expectation is
// about the shop's zone, so the results must not move with the computer's.

const LRI = '\u2066';
const RLI = '\u2067';
const PDI = '\u2069';
const M = '\u2212';

beforeAll(() => installBusinessTime(intlBusinessTime));

describe('money', () => {
  it.each([
    [150000, {}, 'en', 'EGP 1,500.00'],
    [150000, {}, 'ar', `${LRI}1,500.00${PDI} ج.م`],
    [-5, {}, 'en', `${M}EGP 0.05`],
    [-125000, {}, 'en', `${M}EGP 1,250.00`],
    [-125000, {}, 'ar', `${LRI}${M}1,250.00${PDI} ج.م`],
    [1999, { maxFractionDigits: 0 }, 'en', 'EGP 20'],
    [1234, { fractionDigits: 0 }, 'en', 'EGP 12.34'],
    [1200, { fractionDigits: 0, maxFractionDigits: 0 }, 'en', 'EGP 12'],
    [12345, { fractionDigits: 3 }, 'en', 'EGP 123.450'],
    [250, { signed: true }, 'en', '+EGP 2.50'],
    [0, { signed: true }, 'en', 'EGP 0.00'],
    [-0.4, {}, 'en', 'EGP 0.00'],
    [-49, { maxFractionDigits: 0 }, 'en', 'EGP 0'],
    [-250, { currency: false }, 'en', `${M}2.50`],
    [-250, { currency: false }, 'ar', `${LRI}${M}2.50${PDI}`],
    [100, { currency: 'SAR' }, 'ar', `${LRI}1.00${PDI} ر.س`],
    [100, { currency: 'USD' }, 'ar', `${LRI}1.00${PDI} USD`],
    [100, { currency: 'SAR' }, 'en', 'SAR 1.00'],
  ] as const)('%d piastres %j in %s', (piastres, options, lang, expected) => {
    expect(formatMoney(piastres, { ...options, lang })).toBe(expected);
  });

  it('shows a dash for a missing or non-finite amount', () => {
    for (const v of [null, undefined, NaN, Infinity]) expect(formatMoney(v as number)).toBe('—');
  });

  it('signs, compacts and converts', () => {
    expect(formatSignedMoney(100, { lang: 'en' })).toBe('+EGP 1.00');
    expect(formatSignedMoney(-100, { lang: 'en' })).toBe(`${M}EGP 1.00`);
    expect(formatCompactMoney(153_400_000, { lang: 'en' })).toBe('EGP 1.5M');
    expect(formatCompactMoney(-153_400_000, { lang: 'ar' })).toBe(`${LRI}${M}1.5M${PDI} ج.م`);
    expect(formatCompactMoney(-4, { lang: 'en' })).toBe('EGP 0');
    expect(unitsToPiastres(1.005)).toBe(101);
    expect(unitsToPiastres(19.99)).toBe(1999);
    expect(unitsToPiastres(-2.5)).toBe(-250);
  });
});

describe('numbers and percentages', () => {
  it.each([
    [() => formatNumber(-1234567.5, { lang: 'en' }), `${M}1,234,567.5`],
    [() => formatNumber(-1234567.5, { lang: 'ar' }), `${M}1,234,567.5`],
    [() => formatNumber(undefined, { lang: 'en' }), '0'],
    [() => formatPercent(0.1234, { lang: 'en' }), '12.3%'],
    [() => formatPercent(-0.05, { lang: 'en' }), `${M}5%`],
    [() => formatShare(1, 0, { lang: 'en' }), '0%'],
    [() => formatShare(1, 8, { lang: 'en' }), '12.5%'],
  ])('%#', (run, expected) => {
    expect(run()).toBe(expected);
  });

  it('keeps Latin digits in Arabic', () => {
    expect(formatPercent(0.5, { lang: 'ar' })).toMatch(/^50\s?٪|^50\s?%/);
    expect(formatNumber(1234.5, { lang: 'ar' })).not.toMatch(/[\u0660-\u0669]/);
  });
});

describe('dates and times in the shop zone', () => {
  // 2026-12-13T22:30:00Z is 00:30 on 14 December in Cairo (UTC+2).
  const halfPastMidnightCairo = Date.UTC(2026, 11, 13, 22, 30);
  const cairo = { zone: 'Africa/Cairo' } as const;

  it.each([
    [() => formatDate(halfPastMidnightCairo, { ...cairo, lang: 'en' }), '14 Dec 2026'],
    [() => formatDate(halfPastMidnightCairo, { zone: 'UTC', lang: 'en' }), '13 Dec 2026'],
    [() => formatDate('2026-12-13T22:30:00Z', { ...cairo, lang: 'ar' }), '14 ديسمبر 2026'],
    [() => formatTime(halfPastMidnightCairo, { ...cairo, lang: 'en' }), '12:30 AM'],
    [() => formatTime(Date.UTC(2026, 11, 14, 19, 5), { ...cairo, lang: 'en' }), '09:05 PM'],
    [() => formatTime(Date.UTC(2026, 11, 14, 19, 5), { ...cairo, lang: 'ar' }), '09:05 م'],
    [() => formatDayTime(halfPastMidnightCairo, { ...cairo, lang: 'en' }), '14 Dec, 12:30 AM'],
    [() => formatDateTime(halfPastMidnightCairo, { ...cairo, lang: 'en' }), '14 Dec 2026, 12:30 AM'],
    [() => formatChartLabel(halfPastMidnightCairo, 'month', { ...cairo, lang: 'en' }), 'Dec 2026'],
    [() => formatChartLabel(halfPastMidnightCairo, 'day', { ...cairo, lang: 'en' }), '14 Dec'],
    [() => formatChartLabel(halfPastMidnightCairo, 'hour', { ...cairo, lang: 'en' }), '14 Dec, 12:30 AM'],
    [() => formatDate('not a date', cairo), '—'],
    [() => formatBusinessDate('2026-2-3', { lang: 'en' }), '03 Feb 2026'],
    [() => formatWeekday(6, { lang: 'en' }), 'Sat'],
    [() => formatWeekday(0, { lang: 'ar' }), 'الأحد'],
  ])('%#', (run, expected) => {
    expect(run()).toBe(expected);
  });

  it('cuts business days at local midnight', () => {
    expect(businessDate(Date.UTC(2026, 11, 13, 21, 59, 59), 'Africa/Cairo')).toBe('2026-12-13');
    expect(businessDate(Date.UTC(2026, 11, 13, 22, 0, 0), 'Africa/Cairo')).toBe('2026-12-14');
    expect(businessDate(-1, 'UTC')).toBe('1969-12-31');
  });

  it('gives day bounds across offset changes', () => {
    expect(dayStart('Africa/Cairo', 2026, 3, 24)).toBe('2026-04-23T22:00:00.000Z');
    expect(dayEnd('Africa/Cairo', 2026, 3, 24)).toBe('2026-04-24T20:59:59.999Z');
    expect(dayStart('Africa/Cairo', 2026, 9, 29)).toBe('2026-10-28T21:00:00.000Z');
    expect(dayEnd('Africa/Cairo', 2026, 9, 29)).toBe('2026-10-29T21:59:59.999Z');
  });

  it('shortens times on the same business day', () => {
    const now = Date.UTC(2026, 11, 14, 10, 0);
    const opts = { ...cairo, lang: 'en' } as const;
    expect(formatSmartTime(halfPastMidnightCairo, now, opts)).toBe('12:30 AM');
    expect(formatSmartTime(Date.UTC(2026, 11, 13, 21, 0), now, opts)).toBe('13 Dec · 11:00 PM');
    expect(formatSmartTime(Date.UTC(2025, 11, 13, 21, 0), now, opts)).toBe('13 Dec 2025 · 11:00 PM');
  });

  it('labels fixed times of day without any zone', () => {
    expect(formatClock(0, 5, { lang: 'en' })).toBe('12:05 AM');
    expect(formatClock(13, 30, { lang: 'ar' })).toBe('01:30 م');
    expect(formatHour(-1, { lang: 'en' })).toBe('11:00 PM');
    expect(formatHour(36, { lang: 'en' })).toBe('12:00 PM');
    expect(formatTimeText('21:15', { lang: 'en' })).toBe('09:15 PM');
    expect(formatTimeText('25:00', { lang: 'en' })).toBe('25:00');
    expect(formatTimeText('soon', { lang: 'en' })).toBe('soon');
  });

  it.each([
    ['9:05 a.m.', '9:05 AM'],
    ['9:05 p.m.', '9:05 PM'],
    ['9:05 pm', '9:05 PM'],
    ['9:05 Am', '9:05 AM'],
    ['09:05 م', '09:05 م'],
  ])('meridiem %s', (input, expected) => {
    expect(normaliseMeridiem(input)).toBe(expected);
  });
});

describe('durations', () => {
  it.each([
    [90_061_000, 'en', '1d 01h'],
    [59_999, 'en', '0m'],
    [3 * 3_600_000 + 7 * 60_000, 'en', '3h 07m'],
    [12 * 60_000 + 59_000, 'en', '12m'],
    [-5_000, 'en', '0m'],
    [90_061_000, 'ar', `${RLI}1 ي 01 س${PDI}`],
    [3 * 3_600_000 + 7 * 60_000, 'ar', `${RLI}3 س 07 د${PDI}`],
  ] as const)('%d ms in %s', (ms, lang, expected) => {
    expect(formatDuration(ms, { lang })).toBe(expected);
  });

  it('measures elapsed time between instants', () => {
    expect(formatElapsed('2026-12-14T08:00:00Z', '2026-12-14T09:30:00Z', { lang: 'en' })).toBe('1h 30m');
    expect(formatElapsed('2026-12-14T09:30:00Z', '2026-12-14T08:00:00Z', { lang: 'en' })).toBe('0m');
  });
});
