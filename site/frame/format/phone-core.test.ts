import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, phone_canonical, useCore } from '../core';
import { coreModuleBytes } from '../core/testing';
import { checkLocalPhone, formatPhone, installPhoneCanonical } from './index';
import { referencePhoneCanonical } from './testing/intl-business-time';

// The phone control runs on the core's own rule in the dashboard; the other tests use a
// written-out copy of that rule. This keeps the copy honest against the built core.

beforeAll(async () => {
  useCore(await instantiateCore(coreModuleBytes()));
  installPhoneCanonical(phone_canonical);
});

const samples = [
  '01012345678', '+20 101 234 5678', '0020 10 1234 5678', '1012345678', '٠١٠١٢٣٤٥٦٧٨', '۰۱۰۱۲۳۴۵۶۷۸',
  '0223456789', '+966501234567', '0101234567', '201312345678', '01612345678', '', 'abc', '0'.repeat(33),
  '010123456789', '00966501234567', '(012) 3456-7890',
];

describe('phone rule of the built core', () => {
  it.each(samples)('%j agrees with the written-out rule', (text) => {
    expect(phone_canonical(text)).toBe(referencePhoneCanonical(text));
  });

  it('drives the phone control', () => {
    expect(checkLocalPhone('010 1234 5678')).toEqual({ ok: true, canonical: '201012345678', display: formatPhone('201012345678') });
    expect(checkLocalPhone('0101234567')).toEqual({ ok: false, problem: 'tooShort' });
  });
});
