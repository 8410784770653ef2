import { describe, expect, it } from 'vitest';
import { safeRedirect } from './redirect';

describe('safeRedirect', () => {
  it.each([
    ['/staff/payroll', '/staff/payroll'],
    ['/orders?status=voided&page=2', '/orders?status=voided&page=2'],
    ['/a/../b', '/b'],
    ['//example.com', '/'],
    ['///example.com', '/'],
    ['/\\example.com', '/'],
    ['\\\\example.com', '/'],
    ['/\t/example.com', '/'],
    ['javascript:alert(1)', '/'],
    ['https://example.com/x', '/'],
    ['example.com', '/'],
    ['', '/'],
    [undefined, '/'],
    [42, '/'],
  ])('%j -> %j', (input, expected) => {
    expect(safeRedirect(input)).toBe(expected);
  });
});
