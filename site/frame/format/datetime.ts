import { dateTimeFormat } from './intl-cache';
import {
  activeZone,
  businessTime,
  DASH,
  formatLanguage,
  localeOf,
  stripBidiMarks,
  type FormatLanguage,
  type LocalParts,
} from './context';

// Every date and time is shown in the shop's active time zone, never the computer's. The
// local calendar fields come from the core's business-time operations; Intl only spells them
// (month names, order of fields), always reading the fields as UTC so the machine zone plays
// no part.

export type InstantInput = number | string | Date | null | undefined;

export interface TimeOptions {
  zone?: string;
  lang?: FormatLanguage;
}

export function toEpochMs(value: InstantInput): number | null {
  if (value === null || value === undefined || value === '') return null;
  const ms = value instanceof Date ? value.getTime() : typeof value === 'number' ? value : Date.parse(value);
  return Number.isFinite(ms) ? Math.trunc(ms) : null;
}

function partsToUtcDate(parts: LocalParts): Date {
  const [y, m, d] = parts.date.split('-').map(Number);
  return new Date(Date.UTC(y ?? 1970, (m ?? 1) - 1, d ?? 1, parts.hour, parts.minute));
}

/** Rewrites am, a.m., pm, p.m. in any case to AM and PM; Arabic ص and م stay. */
export function normaliseMeridiem(text: string): string {
  return text
    .replace(/\b([aApP])\.?\s?[mM]\.?(?=$|[^\p{L}])/gu, (_m, a: string) => (a.toLowerCase() === 'a' ? 'AM' : 'PM'))
    .replace(/\u202f/g, ' ');
}

function spell(date: Date, lang: FormatLanguage, options: Intl.DateTimeFormatOptions): string {
  const text = dateTimeFormat(localeOf(lang), { ...options, timeZone: 'UTC' }).format(date);
  return normaliseMeridiem(stripBidiMarks(text));
}

function local(value: InstantInput, zone: string): { ms: number; parts: LocalParts } | null {
  const ms = toEpochMs(value);
  if (ms === null) return null;
  return { ms, parts: businessTime().local_parts(zone, ms) };
}

const DATE: Intl.DateTimeFormatOptions = { day: '2-digit', month: 'short', year: 'numeric' };
const TIME: Intl.DateTimeFormatOptions = { hour: '2-digit', minute: '2-digit', hourCycle: 'h12' };

function formatWith(value: InstantInput, options: TimeOptions, fields: Intl.DateTimeFormatOptions): string {
  const l = local(value, options.zone ?? activeZone());
  if (!l) return DASH;
  return spell(partsToUtcDate(l.parts), options.lang ?? formatLanguage(), fields);
}

export const formatDate = (value: InstantInput, options: TimeOptions = {}) => formatWith(value, options, DATE);
export const formatTime = (value: InstantInput, options: TimeOptions = {}) => formatWith(value, options, TIME);
export const formatDayTime = (value: InstantInput, options: TimeOptions = {}) =>
  formatWith(value, options, { day: '2-digit', month: 'short', ...TIME });
export const formatDateTime = (value: InstantInput, options: TimeOptions = {}) =>
  formatWith(value, options, { ...DATE, ...TIME });

/** A YYYY-MM-DD business date shown as a short date (the date names its own day; no zone shift). */
export function formatBusinessDate(date: string | null | undefined, options: Pick<TimeOptions, 'lang'> = {}): string {
  const m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(date ?? '');
  if (!m) return DASH;
  return spell(new Date(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3]))), options.lang ?? formatLanguage(), DATE);
}

/** Short weekday name of 0 = Sunday … 6 = Saturday. */
export function formatWeekday(day: number, options: Pick<TimeOptions, 'lang'> = {}): string {
  if (!Number.isInteger(day) || day < 0 || day > 6) return DASH;
  // 2023-01-01 was a Sunday.
  return spell(new Date(Date.UTC(2023, 0, 1 + day)), options.lang ?? formatLanguage(), { weekday: 'short' });
}

/** Time only on the same business day as `now`; else day and month, a middle dot and the time. */
export function formatSmartTime(value: InstantInput, now: InstantInput = Date.now(), options: TimeOptions = {}): string {
  const zone = options.zone ?? activeZone();
  const lang = options.lang ?? formatLanguage();
  const l = local(value, zone);
  const ref = local(now, zone);
  if (!l || !ref) return DASH;
  const date = partsToUtcDate(l.parts);
  const time = spell(date, lang, TIME);
  if (l.parts.date === ref.parts.date) return time;
  const sameYear = l.parts.date.slice(0, 4) === ref.parts.date.slice(0, 4);
  const day = spell(date, lang, sameYear ? { day: '2-digit', month: 'short' } : { day: '2-digit', month: 'short', year: 'numeric' });
  return `${day} · ${time}`;
}

export function businessDate(value: InstantInput, zone: string = activeZone()): string | null {
  const ms = toEpochMs(value);
  return ms === null ? null : businessTime().business_date(zone, ms);
}

function ymd(year: number, month0: number, day: number): string {
  return `${String(year).padStart(4, '0')}-${String(month0 + 1).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

/** ISO instant of the first millisecond of a business day. */
export function dayStart(zone: string, year: number, month0: number, day: number): string {
  return new Date(businessTime().day_bounds(zone, ymd(year, month0, day))[0]).toISOString();
}

/** ISO instant of the last millisecond of a business day. */
export function dayEnd(zone: string, year: number, month0: number, day: number): string {
  return new Date(businessTime().day_bounds(zone, ymd(year, month0, day))[1] - 1).toISOString();
}

export type ChartGranularity = 'hour' | 'day' | 'week' | 'month';

export function formatChartLabel(value: InstantInput, granularity: ChartGranularity, options: TimeOptions = {}): string {
  if (granularity === 'hour') return formatWith(value, options, { month: 'short', day: '2-digit', ...TIME });
  if (granularity === 'month') return formatWith(value, options, { month: 'short', year: 'numeric' });
  return formatWith(value, options, { month: 'short', day: '2-digit' });
}

/** A fixed time of day on the 12-hour clock; no zone is involved. */
export function formatClock(hour: number, minute: number, options: Pick<TimeOptions, 'lang'> = {}): string {
  if (!Number.isInteger(hour) || !Number.isInteger(minute) || hour < 0 || hour > 23 || minute < 0 || minute > 59) return DASH;
  return spell(new Date(Date.UTC(2000, 0, 1, hour, minute)), options.lang ?? formatLanguage(), TIME);
}

export function formatHour(hour: number, options: Pick<TimeOptions, 'lang'> = {}): string {
  if (!Number.isInteger(hour)) return DASH;
  return formatClock(((hour % 24) + 24) % 24, 0, options);
}

/** "HH:MM" to its clock label; anything else is returned unchanged. */
export function formatTimeText(text: string, options: Pick<TimeOptions, 'lang'> = {}): string {
  const m = /^(\d{1,2}):(\d{2})$/.exec(text);
  if (!m) return text;
  const label = formatClock(Number(m[1]), Number(m[2]), options);
  return label === DASH ? text : label;
}
