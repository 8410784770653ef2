import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, useCore } from '../../frame/core';
import { coreModuleBytes } from '../../frame/core/testing';
import type { Rules, RulesAnswer } from '../api';
import { EXAMPLE_SALARY, EXAMPLE_SHIFT_MINUTES, rulesToShow } from '../setup/RulesStep';
import { payBasis } from '../shared/salary';
import { changedFields, saveBody } from './changes';
import { draftOf, rulesOf, rulesProblems } from './draft';
import { absenceCost, ladderProblem, nextRung, rungCost, tryLadder, type RungDraft } from './ladder';

beforeAll(async () => useCore(await instantiateCore(coreModuleBytes())));

const rung = (from: number, to: number | null, value = 15, kind: RungDraft['kind'] = 'minutes'): RungDraft => ({ from_minutes: from, to_minutes: to, kind, value });

const SUGGESTED = [
  { from_minutes: 1, to_minutes: 15, kind: 'minutes' as const, value: 15 },
  { from_minutes: 16, to_minutes: 30, kind: 'minutes' as const, value: 30 },
  { from_minutes: 31, to_minutes: 60, kind: 'day_fraction' as const, value: 0.25 },
  { from_minutes: 61, to_minutes: null, kind: 'day_fraction' as const, value: 0.5 },
];

// What a business that never saved its rules is answered: 26 working days, no ladder yet.
const UNSAVED: RulesAnswer = {
  late_deduction_tiers: [], absence_deduction_days: 1, working_days_per_month: 26, auto_checkout_buffer_minutes: 120,
  excused_time_paid_default: true, overtime_mode: 'off', overtime_day_multiplier: 1.35, overtime_night_multiplier: 1.7,
  holiday_multiplier: 2, advance_cap_percent: 50, period_start_day: 1, half_day_leave_counts: 'half_shift',
  night_start: '22:00:00', night_end: '06:00:00', limit_day_hours: 8, limit_week_hours: 48, limit_presence_hours: 10,
  limit_rest_hours: 12, limit_overtime_day_hours: 2, orders_per_staff: 12, cover_pay_mode: 'minute_rate', gender_mode: 'off',
  suggested_tiers: SUGGESTED, rules_saved_at: null, branch_id: null, overridden: [],
};

describe('the ladder', () => {
  it.each([
    [[rung(1, 15), rung(15, 30)], { kind: 'overlap', index: 1, at: 15 }],
    [[rung(1, 15), rung(16, 30)], null],
    [[rung(16, 30), rung(1, 15)], null],
    [[rung(1, null), rung(30, 40)], { kind: 'overlap', index: 1, at: 30 }],
    [[rung(10, 5)], { kind: 'endsBeforeStart', index: 0 }],
    [[rung(-1, 5)], { kind: 'negativeMinutes', index: 0 }],
    [[rung(1, 5, -3)], { kind: 'negativePenalty', index: 0 }],
    [[{ ...rung(1, 5), from_minutes: null }], { kind: 'notANumber', index: 0 }],
  ])('%j → %j', (rungs, problem) => {
    expect(ladderProblem(rungs)).toEqual(problem);
  });

  it('adds a rung one minute after the last end, or at 1 after an open end (which then overlaps)', () => {
    expect(nextRung([])).toEqual(rung(1, 15));
    expect(nextRung([rung(1, 15)])).toEqual(rung(16, 30));
    const after = [rung(1, null), nextRung([rung(1, null)])];
    expect(ladderProblem(after)).toEqual({ kind: 'overlap', index: 1, at: 1 });
  });

  it('prices the suggested ladder on EGP 12,000 over 26 days', () => {
    const example = { salary: EXAMPLE_SALARY, workingDays: 26, shiftMinutes: 480 };
    expect(tryLadder(SUGGESTED, 20, example)).toEqual({ kind: 'rung', index: 1, docks: 2885 });
    expect(tryLadder(SUGGESTED, 0, example)).toEqual({ kind: 'onTime' });
    expect(tryLadder(SUGGESTED.slice(0, 2), 45, example)).toEqual({ kind: 'noRung' });
    expect(absenceCost(EXAMPLE_SALARY, 26, 1)).toBe(46154);
  });

  it('previews unsaved rules on 26 days, as "Try the ladder" does: the first rung docks EGP 14.42', () => {
    const shown = rulesToShow(UNSAVED);
    expect(shown.late_deduction_tiers).toEqual(SUGGESTED);
    const example = { salary: EXAMPLE_SALARY, workingDays: payBasis(shown).workingDays, shiftMinutes: EXAMPLE_SHIFT_MINUTES };
    expect(rungCost(shown.late_deduction_tiers[0]!, example)).toBe(1442);
  });
});

describe('saving the rules', () => {
  const loaded: Rules = { ...UNSAVED, late_deduction_tiers: SUGGESTED };
  const base = { loaded, edited: loaded, branchId: 'maadi', inherit: [], chosen: [], overridden: [], mayChangeGender: true };

  it('a branch that only hands cover pay back sends its id and inherit alone', () => {
    expect(saveBody({ ...base, overridden: ['cover_pay_mode'], inherit: ['cover_pay_mode'], edited: { ...loaded } })).toEqual({ branch_id: 'maadi', inherit: ['cover_pay_mode'] });
  });

  it('an unchanged branch form sends nothing', () => {
    expect(saveBody(base)).toBeNull();
  });

  it('a branch sends what changed, never business-only rules, and a chosen cover mode even when equal', () => {
    const edited = { ...loaded, limit_day_hours: 9, period_start_day: 5, gender_mode: 'hard' as const };
    expect(saveBody({ ...base, edited })).toEqual({ branch_id: 'maadi', limit_day_hours: 9 });
    expect(saveBody({ ...base, chosen: ['cover_pay_mode'] })).toEqual({ branch_id: 'maadi', cover_pay_mode: 'minute_rate' });
  });

  it('the business sends every rule; gender only with roster settings', () => {
    const body = saveBody({ ...base, branchId: null, mayChangeGender: false })!;
    expect(Object.keys(body)).toHaveLength(21);
    expect(body).not.toHaveProperty('gender_mode');
    expect(changedFields(loaded, { ...loaded, late_deduction_tiers: [...SUGGESTED].reverse() }, false)).toEqual(['late_deduction_tiers']);
  });

  it('round-trips the form and names its problems in order', () => {
    const draft = draftOf(loaded);
    expect(rulesOf(draft)).toEqual(loaded);
    const bad = { ...draft, working_days_per_month: 0, holiday_multiplier: 0.5, period_start_day: 29, night_end: '6' };
    expect(rulesProblems(bad, false).map((p) => p.kind)).toEqual(['workingDays', 'rates', 'periodStart', 'night']);
    expect(rulesProblems(bad, true).map((p) => p.kind)).toEqual(['workingDays', 'rates', 'night']);
  });
});
