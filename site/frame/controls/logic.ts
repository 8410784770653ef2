import { minutesOfDay, parseDecimal, timeText } from '../format/parse';

// Decisions of the shared input controls, kept apart from the markup so they can be tested
// as tables.

export const OVERNIGHT_SUGGESTION_AFTER_MIN = 840;

export interface RangeCheck {
  minutes: number;
  nextDay: boolean;
  problem: 'same' | 'tooLong' | null;
  /** A likely intended end ("HH:MM") when an overnight range looks like a slip of AM for PM. */
  suggestion: string | null;
}

export function checkTimeRange(start: string, end: string, limitMinutes?: number): RangeCheck | null {
  const s = minutesOfDay(start);
  const e = minutesOfDay(end);
  if (s === null || e === null) return null;
  const nextDay = e < s;
  const minutes = e - s + (nextDay ? 1440 : 0);
  let suggestion: string | null = null;
  if (nextDay && minutes > OVERNIGHT_SUGGESTION_AFTER_MIN) {
    const candidate = e + 720;
    if (candidate < 1440 && candidate > s) suggestion = timeText(candidate);
  }
  const problem = minutes === 0 ? 'same' : limitMinutes !== undefined && minutes > limitMinutes ? 'tooLong' : null;
  return { minutes, nextDay, problem, suggestion };
}

/** Times offered by the time-of-day list: every `step` minutes from midnight. */
export function timeOptions(step = 15): string[] {
  const out: string[] = [];
  for (let m = 0; m < 1440; m += Math.max(1, step)) out.push(timeText(m));
  return out;
}

/** The value moved by `delta` minutes, wrapping around midnight. */
export function shiftTime(value: string | null, delta: number): string {
  const base = value === null ? null : minutesOfDay(value);
  return timeText((base ?? 0) + delta);
}

export interface NumberRules {
  min?: number;
  max?: number;
  step?: number;
  decimals?: number;
  allowEmpty?: boolean;
}

export type NumberCommit =
  | { kind: 'empty' }
  | { kind: 'value'; value: number; outOfRange: boolean }
  | { kind: 'needsValue' }
  | { kind: 'notANumber' };

export function decimalsOf(rules: NumberRules): number {
  if (rules.decimals !== undefined) return rules.decimals;
  const step = rules.step ?? 1;
  const text = String(step);
  const dot = text.indexOf('.');
  return dot === -1 ? 0 : text.length - dot - 1;
}

export function roundTo(value: number, decimals: number): number {
  const f = 10 ** decimals;
  return (Math.sign(value) * Math.round(Math.abs(value) * f + Number.EPSILON)) / f || 0;
}

/** What the number control keeps when the person commits what they typed. */
export function commitNumber(text: string, rules: NumberRules): NumberCommit {
  if (text.trim() === '') return rules.allowEmpty ? { kind: 'empty' } : { kind: 'needsValue' };
  const parsed = parseDecimal(text);
  if (parsed === null) return { kind: 'notANumber' };
  const value = roundTo(parsed, decimalsOf(rules));
  const outOfRange = (rules.min !== undefined && value < rules.min) || (rules.max !== undefined && value > rules.max);
  return { kind: 'value', value, outOfRange };
}

export function stepNumber(value: number | null, direction: 1 | -1, rules: NumberRules): number {
  const step = rules.step ?? 1;
  let next = roundTo((value ?? rules.min ?? 0) + direction * step, decimalsOf(rules));
  if (rules.min !== undefined) next = Math.max(rules.min, next);
  if (rules.max !== undefined) next = Math.min(rules.max, next);
  return next;
}

/** Zone names match a search with "/" and "_" read as spaces, in any case. */
export function filterZones(zones: readonly string[], search: string, current?: string | null): string[] {
  const norm = (s: string) => s.toLowerCase().replace(/[/_]/g, ' ').replace(/\s+/g, ' ').trim();
  const list = current && !zones.includes(current) ? [current, ...zones] : [...zones];
  const q = norm(search);
  return q ? list.filter((z) => norm(z).includes(q)) : list;
}
