// The late-arrival ladder: checking the rungs as the rules form shows them, adding a rung,
// and what a lateness costs on an example salary through the core's own rules. A core
// failure in a preview counts as nothing docked.
import { absence_deduction_piastres, late_deduction_piastres, select_late_tier } from '../../frame/core';
import type { Rung } from '../api';

/** A rung as typed: numbers may still be missing or unreadable. */
export interface RungDraft {
  from_minutes: number | null;
  to_minutes: number | null;
  kind: Rung['kind'];
  value: number | null;
}

export type LadderProblem =
  | { kind: 'notANumber'; index: number }
  | { kind: 'negativeMinutes'; index: number }
  | { kind: 'endsBeforeStart'; index: number }
  | { kind: 'negativePenalty'; index: number }
  | { kind: 'overlap'; index: number; at: number };

/** The first thing wrong with the rungs, taken in order of their start. */
export function ladderProblem(rungs: readonly RungDraft[]): LadderProblem | null {
  const order = rungs.map((r, index) => ({ r, index }));
  for (const { r, index } of order) {
    if (r.from_minutes === null || !Number.isFinite(r.from_minutes) || r.value === null || !Number.isFinite(r.value)) return { kind: 'notANumber', index };
    if (r.from_minutes < 0 || (r.to_minutes !== null && r.to_minutes < 0)) return { kind: 'negativeMinutes', index };
    if (r.to_minutes !== null && r.to_minutes < r.from_minutes) return { kind: 'endsBeforeStart', index };
    if (r.value < 0) return { kind: 'negativePenalty', index };
  }
  const sorted = [...order].sort((a, b) => a.r.from_minutes! - b.r.from_minutes!);
  for (let i = 1; i < sorted.length; i++) {
    const prev = sorted[i - 1]!.r;
    const cur = sorted[i]!;
    // An open-ended rung overlaps everything after it.
    if (prev.to_minutes === null || cur.r.from_minutes! <= prev.to_minutes) return { kind: 'overlap', index: cur.index, at: cur.r.from_minutes! };
  }
  return null;
}

/** One minute after the last rung's end (1 when none, or when the last is open-ended), 14 minutes long, 15 minutes of pay. */
export function nextRung(rungs: readonly RungDraft[]): RungDraft {
  const last = rungs[rungs.length - 1];
  const from = !last || last.to_minutes === null ? 1 : last.to_minutes + 1;
  return { from_minutes: from, to_minutes: from + 14, kind: 'minutes', value: 15 };
}

/** The amount a kind resets to when it is chosen: 15 minutes, a quarter day or EGP 50. */
export function defaultValue(kind: Rung['kind']): number {
  return kind === 'minutes' ? 15 : kind === 'day_fraction' ? 0.25 : 5000;
}

/** Rungs ready to send: sorted by their start. */
export function ladderOf(rungs: readonly RungDraft[]): Rung[] {
  return rungs
    .map((r) => ({ from_minutes: r.from_minutes ?? 0, to_minutes: r.to_minutes, kind: r.kind, value: r.value ?? 0 }))
    .sort((a, b) => a.from_minutes - b.from_minutes);
}

export interface PayExample {
  salary: number;
  workingDays: number;
  shiftMinutes: number;
}

export function rungCost(rung: Rung, ex: PayExample): number {
  try {
    return late_deduction_piastres(rung, ex.salary, ex.workingDays, ex.shiftMinutes);
  } catch {
    return 0;
  }
}

export type LadderTry = { kind: 'onTime' } | { kind: 'noRung' } | { kind: 'rung'; index: number; docks: number };

/** What `minutesLate` costs on the ladder (rungs in the order given). */
export function tryLadder(rungs: readonly Rung[], minutesLate: number, ex: PayExample): LadderTry {
  if (minutesLate <= 0) return { kind: 'onTime' };
  let index: number | null;
  try {
    index = select_late_tier(rungs, Math.trunc(minutesLate));
  } catch {
    index = null;
  }
  if (index === null) return { kind: 'noRung' };
  return { kind: 'rung', index, docks: rungCost(rungs[index]!, ex) };
}

/** What one absence docks on the example salary. */
export function absenceCost(salary: number, workingDays: number, daysPerAbsence: number): number {
  try {
    return absence_deduction_piastres(salary, workingDays, 1, daysPerAbsence);
  } catch {
    return 0;
  }
}
