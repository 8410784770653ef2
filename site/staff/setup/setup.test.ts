import { describe, expect, it } from 'vitest';
import { outsideEgypt, parsePastedPin, radiusAllowed } from './coordinates';
import { firstOpenStep, stepsDone } from './steps';

describe('a pin from what people paste', () => {
  it.each([
    ['30.0444, 31.2357', 30.0444, 31.2357],
    ['٣٠٫٠٤٤٤، ٣١٫٢٣٥٧', 30.0444, 31.2357],
    ['30.0444 31.2357', 30.0444, 31.2357],
    ['https://www.google.com/maps/place/Cairo/@30.04,31.23,15z/data=!3d30.0444196!4d31.2357116', 30.04442, 31.235712],
    ['https://maps.google.com/?q=30.0444,31.2357', 30.0444, 31.2357],
    ['https://www.google.com/maps/dir/?api=1&destination=loc:30.1%2C31.2', 30.1, 31.2],
    ['geo:29.96,31.25?z=17', 29.96, 31.25],
    ['https://www.google.com/maps/@-33.8567844,151.213108,15z', -33.856784, 151.213108],
  ])('%s', (text, latitude, longitude) => {
    expect(parsePastedPin(text)).toEqual({ ok: true, latitude, longitude });
  });

  it('refuses short links, places off the Earth and text without coordinates, each its own way', () => {
    expect(parsePastedPin('https://maps.app.goo.gl/AbCdEf123')).toEqual({ ok: false, problem: 'shortLink' });
    expect(parsePastedPin('https://goo.gl/maps/xyz')).toEqual({ ok: false, problem: 'shortLink' });
    expect(parsePastedPin('95, 31')).toEqual({ ok: false, problem: 'offEarth' });
    expect(parsePastedPin('the shop on Brazil St')).toEqual({ ok: false, problem: 'noCoordinates' });
  });

  it('warns outside Egypt only', () => {
    expect(outsideEgypt(30.04, 31.23)).toBe(false);
    expect(outsideEgypt(24.7, 46.7)).toBe(true);
  });

  it('takes any whole radius from 10 to 5,000; 50 is only the step', () => {
    expect([5, 9, 10, 200, 237, 5000, 5050, 12.5, null].map(radiusAllowed)).toEqual([false, false, true, true, true, true, false, false, false]);
  });
});

describe('the set-up steps', () => {
  const pinned = { id: 'b', name: 'B', kind: 'branch' as const, timezone: 'Africa/Cairo', latitude: 30, longitude: 31, geo_radius_meters: 200 };
  it('are done when every location is pinned, someone is active, a shift is active and the rules are saved', () => {
    const done = stepsDone({ branches: [pinned, { ...pinned, geo_radius_meters: 0 }], employees: [{ employment_status: 'suspended' }], shifts: [{ is_active: true }], rules: { rules_saved_at: null } });
    expect(done).toEqual({ branches: false, employees: false, shifts: true, rules: false });
    expect(firstOpenStep(done)).toBe('branches');
    expect(firstOpenStep({ branches: true, employees: true, shifts: true, rules: true })).toBe('rules');
    expect(stepsDone({ branches: [], employees: [], shifts: [], rules: null }).branches).toBe(false);
  });
});
