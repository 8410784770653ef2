// The rules form's values while they are edited: numbers may be empty or unreadable until
// fixed, and rungs are drafts. Checks run in the order the form reports them.
import type { Rules } from '../api';
import { ladderOf, ladderProblem, type LadderProblem, type RungDraft } from './ladder';

export type RulesDraft = { [K in Exclude<keyof Rules, 'late_deduction_tiers'>]: Rules[K] | (Rules[K] extends number ? null : never) } & {
  late_deduction_tiers: RungDraft[];
};

export function draftOf(rules: Rules): RulesDraft {
  return {
    ...rules,
    late_deduction_tiers: rules.late_deduction_tiers.map((r) => ({ from_minutes: r.from_minutes, to_minutes: r.to_minutes ?? null, kind: r.kind, value: r.value })),
    night_start: rules.night_start.slice(0, 5),
    night_end: rules.night_end.slice(0, 5),
  };
}

/** The draft as the service takes it; only call when rulesProblem gives nothing. */
export function rulesOf(d: RulesDraft): Rules {
  return {
    ...(d as unknown as Rules),
    late_deduction_tiers: ladderOf(d.late_deduction_tiers),
    night_start: `${d.night_start}:00`,
    night_end: `${d.night_end}:00`,
  };
}

export type RulesProblem =
  | { kind: 'ladder'; problem: LadderProblem }
  | { kind: 'workingDays' | 'absenceDays' | 'autoClose' | 'rates' | 'advanceCap' | 'periodStart' | 'limits' | 'ordersPerStaff' | 'night' };

const has = (v: number | null): v is number => typeof v === 'number' && Number.isFinite(v);
const LIMITS = ['limit_day_hours', 'limit_week_hours', 'limit_presence_hours', 'limit_rest_hours', 'limit_overtime_day_hours'] as const;

/** Every problem of the draft, in the order the form names them. */
export function rulesProblems(d: RulesDraft, forBranch: boolean): RulesProblem[] {
  const out: RulesProblem[] = [];
  const ladder = ladderProblem(d.late_deduction_tiers);
  if (ladder) out.push({ kind: 'ladder', problem: ladder });
  if (!has(d.working_days_per_month) || d.working_days_per_month <= 0) out.push({ kind: 'workingDays' });
  if (!has(d.absence_deduction_days) || d.absence_deduction_days < 0) out.push({ kind: 'absenceDays' });
  if (!has(d.auto_checkout_buffer_minutes) || d.auto_checkout_buffer_minutes < 0 || !Number.isInteger(d.auto_checkout_buffer_minutes)) out.push({ kind: 'autoClose' });
  if ([d.overtime_day_multiplier, d.overtime_night_multiplier, d.holiday_multiplier].some((r) => !has(r) || r < 1)) out.push({ kind: 'rates' });
  if (!forBranch && (!has(d.advance_cap_percent) || d.advance_cap_percent < 0 || d.advance_cap_percent > 100)) out.push({ kind: 'advanceCap' });
  if (!forBranch && (!has(d.period_start_day) || !Number.isInteger(d.period_start_day) || d.period_start_day < 1 || d.period_start_day > 28)) out.push({ kind: 'periodStart' });
  if (LIMITS.some((k) => !has(d[k]) || d[k]! <= 0 || d[k]! > 168)) out.push({ kind: 'limits' });
  if (!has(d.orders_per_staff) || !Number.isInteger(d.orders_per_staff) || d.orders_per_staff < 1) out.push({ kind: 'ordersPerStaff' });
  if (![d.night_start, d.night_end].every((t) => /^\d{2}:\d{2}/.test(t ?? ''))) out.push({ kind: 'night' });
  return out;
}
