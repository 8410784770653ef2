import { describe, expect, it } from 'vitest';
import { footerYear } from './Footer';

describe('the footer year', () => {
  it.each([
    ['2026', 'en', '2026'],
    ['2026', 'ar', '٢٠٢٦'],
    ['1999', 'ar', '١٩٩٩'],
  ] as const)('%s in %s reads %s', (latin, lang, shown) => {
    expect(footerYear(latin, lang)).toBe(shown);
  });
});
