import { describe, expect, it } from 'vitest';
import { COUNT_DUE_AFTER_MS, isCountDue, isFirstRun } from './counting';

describe('counts due', () => {
  const now = Date.parse('2026-03-20T09:00:00.000Z');
  const ago = (ms: number) => new Date(now - ms).toISOString();
  it.each([
    ['never counted', null, true],
    ['counted exactly 14 days ago', ago(COUNT_DUE_AFTER_MS), false],
    ['counted 14 days and 1 ms ago', ago(COUNT_DUE_AFTER_MS + 1), true],
    ['counted yesterday', ago(86_400_000), false],
  ])('%s', (_name, at, due) => expect(isCountDue({ last_counted_at: at }, now)).toBe(due));

  it('a branch leaves its first run with its first finalized count', () => {
    expect(isFirstRun([])).toBe(true);
    expect(isFirstRun([{ status: 'cancelled' }, { status: 'in_progress' }])).toBe(true);
    expect(isFirstRun([{ status: 'finalized' }])).toBe(false);
  });
});
