import { describe, expect, it } from 'vitest';
import { slugFromName } from './slug';
import { isSocialLink, socialPatch } from './social';
import { keptRate, shownPercent } from '../shared/rates';

describe('slug from the name', () => {
  it.each([
    ['Bean &  Leaf Café', 'bean--leaf-caf'],
    ['  Nile Roasters  ', 'nile-roasters'],
    ['Koshary\tCorner 2', 'koshary-corner-2'],
    ['مقهى النيل', '-'],
    ['', ''],
  ])('%j gives %j', (name, slug) => expect(slugFromName(name)).toBe(slug));
});

describe('rates', () => {
  it('keeps a typed percentage as a fraction to six decimals and shows four', () => {
    expect(keptRate(14)).toBe(0.14);
    expect(keptRate(12.34567)).toBe(0.123457);
    expect(shownPercent(0.125)).toBe(12.5);
    expect(shownPercent(0.1234567)).toBe(12.3457);
    expect(shownPercent(null)).toBeNull();
  });
});

describe('social links', () => {
  it('accepts only full https addresses with a host', () => {
    expect(isSocialLink('')).toBe(true);
    expect(isSocialLink(' https://instagram.com/beanthere ')).toBe(true);
    for (const bad of ['http://instagram.com/x', 'instagram.com/x', 'https://', 'https://bad host.com']) expect(isSocialLink(bad)).toBe(false);
  });

  it('sends typed links trimmed and a cleared one as an empty text', () => {
    expect(socialPatch({ instagram: 'https://instagram.com/a', facebook: 'https://facebook.com/a' }, { instagram: '', facebook: ' https://facebook.com/b ', x: '' })).toEqual({
      instagram: '',
      facebook: 'https://facebook.com/b',
    });
  });
});
