import { describe, expect, it } from 'vitest';
import { ALL_BRANCHES_ID, monthGrid, orderedRange, presetDates, scopeOf, scopeParams } from './scope';

// Cairo in winter: UTC+2, no daylight saving in these dates.
const clock = {
  today: '2026-03-10',
  bounds: (date: string): [number, number] => {
    const start = Date.parse(`${date}T00:00:00+02:00`);
    return [start, start + 86_400_000];
  },
};

describe('scope', () => {
  it.each([
    ['today', '2026-03-10', '2026-03-10'],
    ['yesterday', '2026-03-09', '2026-03-09'],
    ['7d', '2026-03-04', '2026-03-10'],
    ['30d', '2026-02-09', '2026-03-10'],
    ['mtd', '2026-03-01', '2026-03-10'],
  ] as const)('%s runs from %s to %s', (preset, first, last) => {
    expect(presetDates(preset, clock.today)).toEqual([first, last]);
  });

  it('cuts days in the zone: first instant to last millisecond', () => {
    const s = scopeOf({ preset: 'today' }, clock);
    expect([s.from, s.to]).toEqual(['2026-03-09T22:00:00.000Z', '2026-03-10T21:59:59.999Z']);
  });

  it('treats custom without both ends as the last 30 days and all branches as the zero id', () => {
    const s = scopeOf({ preset: 'custom', from: '2026-03-01T00:00:00.000Z' }, clock);
    expect(s.preset).toBe('30d');
    expect(s.from).toBe('2026-02-08T22:00:00.000Z');
    expect([s.branchId, s.scopeBranchId, s.isAllBranches]).toEqual([null, ALL_BRANCHES_ID, true]);
    const c = scopeOf({ preset: 'custom', from: 'A', to: 'B', branchId: 'b1' }, clock);
    expect([c.preset, c.from, c.to, c.scopeBranchId, c.isAllBranches]).toEqual(['custom', 'A', 'B', 'b1', false]);
  });

  it('keeps only the scope parameters, and custom ends only with custom', () => {
    expect(scopeParams({ branchId: 'b', preset: '7d', from: 'x', to: 'y', status: 'all' })).toEqual({ branchId: 'b', preset: '7d' });
    expect(scopeParams({ preset: 'custom', from: 'x', to: 'y' })).toEqual({ preset: 'custom', from: 'x', to: 'y' });
    expect(scopeParams({ preset: 'weekly' })).toEqual({});
  });
});

describe('calendar', () => {
  it('starts weeks on Saturday', () => {
    // 1 March 2026 is a Sunday: one blank Saturday first.
    const march = monthGrid(2026, 2);
    expect(march[0]).toEqual([null, '2026-03-01', '2026-03-02', '2026-03-03', '2026-03-04', '2026-03-05', '2026-03-06']);
    expect(march.flat().filter(Boolean)).toHaveLength(31);
    // 1 August 2026 is a Saturday: no blank.
    expect(monthGrid(2026, 7)[0]![0]).toBe('2026-08-01');
    expect(monthGrid(2026, 1).every((row) => row.length === 7)).toBe(true);
  });

  it('orders the two clicked days', () => {
    expect(orderedRange('2026-03-09', '2026-03-02')).toEqual(['2026-03-02', '2026-03-09']);
  });
});
