import { describe, expect, it } from 'vitest';
import { daysOf, daysParam, groupedCode, isDeviceCode, typedDeviceCode } from './codes';

describe('device and activation codes', () => {
  it('shows an eight-character code as two groups of four, any other unchanged', () => {
    expect(groupedCode('ABCDEFGH')).toBe('ABCD EFGH');
    expect(groupedCode('ABC')).toBe('ABC');
    expect(groupedCode('ABCDEFGHI')).toBe('ABCDEFGHI');
  });

  it('keeps device codes upper case, 1 to 6 letters or digits', () => {
    expect(typedDeviceCode(' ab1 ')).toBe('AB1');
    expect(typedDeviceCode('abcdefgh')).toBe('ABCDEF');
    expect(isDeviceCode('ab1')).toBe(true);
    for (const bad of ['a-1', '', 'ABCDEFG', '36 B']) expect(isDeviceCode(bad)).toBe(false);
  });

  it('leaves the default 14-day window out of the address', () => {
    expect(daysParam('14')).toBe('');
    expect(daysParam('30')).toBe('30');
    expect(daysOf('')).toBe('14');
    expect(daysOf('90')).toBe('90');
  });
});
