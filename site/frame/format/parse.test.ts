import { beforeAll, describe, expect, it } from 'vitest';
import { checkLocalPhone, formatPhone, formatPhoneLocal, installPhoneCanonical, normaliseDigits, parseDecimal, parseTimeOfDay } from './index';
import { discountRate, initials, shownName, unitLabel } from './labels';
import { referencePhoneCanonical } from './testing/intl-business-time';

beforeAll(() => installPhoneCanonical(referencePhoneCanonical));

describe('time of day', () => {
  it.each([
    ['930', '09:30'],
    ['9:30 am', '09:30'],
    ['9:30am', '09:30'],
    ['9:30 A.M.', '09:30'],
    ['12 am', '00:00'],
    ['12 pm', '12:00'],
    ['12:15 p', '12:15'],
    ['1 pm', '13:00'],
    ['24:00', '00:00'],
    ['0', '00:00'],
    ['2359', '23:59'],
    ['7.45', '07:45'],
    ['7,45', '07:45'],
    ['7 45', '07:45'],
    ['  9:30    pm ', '21:30'],
    ['٩:٣٠ م', '21:30'],
    ['٩٫٣٠ مساءً', '21:30'],
    ['۹:۳۰ صباحًا', '09:30'],
    ['10 صباحا', '10:00'],
    ['12 ص', '00:00'],
  ])('%s → %s', (input, expected) => {
    expect(parseTimeOfDay(input)).toBe(expected);
  });

  it.each(['9:75', '24:30', '25', '13 pm', '0 am', '9:30 tonight', '', 'pm', '12345', '9:3', 'nine'])(
    '%j is unreadable',
    (input) => {
      expect(parseTimeOfDay(input)).toBeNull();
    },
  );
});

describe('decimals and digits', () => {
  it.each([
    ['1,234.5', 1234.5],
    ['١٬٢٣٤٫٥', 1234.5],
    ['\u22123.25', -3.25],
    ['-0.5', -0.5],
    ['.75', 0.75],
    ['1 000', 1000],
  ])('%s → %d', (input, expected) => {
    expect(parseDecimal(input)).toBe(expected);
  });

  it.each(['', '1.2.3', '12abc', '--1', '1e5', '5.'])('%j is not a number', (input) => {
    expect(parseDecimal(input)).toBeNull();
  });

  it('turns both Arabic digit sets into ASCII', () => {
    expect(normaliseDigits('٠١٢٣٤٥٦٧٨٩ ۰۱۲۳۴۵۶۷۸۹')).toBe('0123456789 0123456789');
  });
});

describe('phone numbers', () => {
  it('shows canonical numbers', () => {
    expect(formatPhone('201012345678')).toBe('+20 101 234 5678');
    expect(formatPhone('20223456789')).toBe('+20223456789');
    expect(formatPhone('966501234567')).toBe('+966501234567');
    expect(formatPhoneLocal('201012345678')).toBe('01012345678');
    expect(formatPhoneLocal('966501234567')).toBe('+966501234567');
  });

  it.each([
    ['010 1234 5678', { ok: true, canonical: '201012345678', display: '+20 101 234 5678' }],
    ['+20 101 234 5678', { ok: true, canonical: '201012345678', display: '+20 101 234 5678' }],
    ['0020 10 1234 5678', { ok: true, canonical: '201012345678', display: '+20 101 234 5678' }],
    ['٠١٠١٢٣٤٥٦٧٨', { ok: true, canonical: '201012345678', display: '+20 101 234 5678' }],
    ['0223456789', { ok: true, canonical: '20223456789', display: '+20223456789' }],
    ['01312345678', { ok: true, canonical: '201312345678', display: '+20 131 234 5678' }],
    ['12345678901234567', { ok: false, problem: 'notAPhone' }],
    ['0131234567890123', { ok: false, problem: 'badPrefix' }],
    ['0101234567', { ok: false, problem: 'tooShort' }],
    ['010123456789', { ok: false, problem: 'tooLong' }],
    ['', { ok: false, problem: 'notAPhone' }],
  ])('%s', (input, expected) => {
    expect(checkLocalPhone(input)).toEqual(expected);
  });
});

describe('labels', () => {
  it('derives short labels', () => {
    expect(initials('  mona   el sayed ')).toBe('ME');
    expect(initials('منى')).toBe('م');
    expect(unitLabel('l')).toBe('L');
    expect(unitLabel('box')).toBe('box');
    expect(discountRate({ value_rate: 0.1, value: 50, dtype: 'percentage' })).toBe(0.1);
    expect(discountRate({ value: 15, dtype: 'percentage' })).toBe(0.15);
    expect(discountRate({ value: 500, dtype: 'fixed' })).toBe(500);
    expect(shownName({ name: 'Latte', name_translations: { ar: 'لاتيه' } }, 'ar')).toBe('لاتيه');
    expect(shownName({ name: 'Latte', name_translations: { ar: '' } }, 'ar')).toBe('Latte');
    expect(shownName({ name: 'Latte', name_translations: { ar: 'لاتيه' } }, 'en')).toBe('Latte');
  });
});
