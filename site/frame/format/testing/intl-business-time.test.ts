import { describe, expect, it } from 'vitest';
import { intlBusinessTime as bt } from './intl-business-time';

// The stand-in for the core's business time must itself follow the core's rules, or the
// formatter tables would be checked against the wrong days.

describe('business time computed from the platform zone data', () => {
  it.each([
    ['America/New_York', '2026-03-08', 2, 30, '2026-03-08T07:30:00.000Z'],
    ['America/New_York', '2026-11-01', 1, 30, '2026-11-01T05:30:00.000Z'],
    ['Africa/Cairo', '2026-04-24', 24, 0, '2026-04-24T21:00:00.000Z'],
    ['Pacific/Apia', '2011-12-30', 0, 0, '2011-12-30T00:00:00.000Z'],
    ['UTC', '2026-2-3', 0, 0, '2026-02-03T00:00:00.000Z'],
  ])('%s %s %d:%d', (zone, date, h, m, iso) => {
    expect(new Date(bt.local_instant(zone, date, h, m)).toISOString()).toBe(iso);
  });

  it('cuts days and weeks like the core', () => {
    expect(bt.day_bounds('Africa/Cairo', '2026-10-29').map((t) => new Date(t).toISOString())).toEqual([
      '2026-10-28T21:00:00.000Z',
      '2026-10-29T22:00:00.000Z',
    ]);
    expect(bt.local_instant('Africa/Cairo', '2026-04-24', 24, 0)).toBe(bt.day_bounds('Africa/Cairo', '2026-04-24')[1]);
    expect(() => bt.day_bounds('UTC', '2026-02-29')).toThrow('expected a YYYY-MM-DD date');
    expect(bt.day_bounds('UTC', '2028-02-29')[0]).toBe(Date.UTC(2028, 1, 29));
    expect(bt.local_parts('UTC', -1)).toEqual({ date: '1969-12-31', hour: 23, minute: 59 });
    expect([bt.week_start('2026-12-14'), bt.week_start('2026-12-19')]).toEqual(['2026-12-12', '2026-12-19']);
  });
});
