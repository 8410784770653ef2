import type { BusinessTime, LocalParts } from '../context';

// An independent computation of the business-time operations from the platform's own zone
// data, used to exercise the formatters until they run against the calculation core.

const formatters = new Map<string, Intl.DateTimeFormat>();

function wall(zone: string, ms: number): { y: number; mo: number; d: number; h: number; mi: number } {
  let f = formatters.get(zone);
  if (!f) {
    f = new Intl.DateTimeFormat('en-US', {
      timeZone: zone,
      year: 'numeric',
      month: 'numeric',
      day: 'numeric',
      hour: 'numeric',
      minute: 'numeric',
      hourCycle: 'h23',
    });
    formatters.set(zone, f);
  }
  const parts = Object.fromEntries(f.formatToParts(new Date(ms)).map((p) => [p.type, p.value]));
  return { y: Number(parts.year), mo: Number(parts.month), d: Number(parts.day), h: Number(parts.hour) % 24, mi: Number(parts.minute) };
}

const pad = (n: number, w = 2) => String(n).padStart(w, '0');

function wallMs(zone: string, ms: number): number {
  const w = wall(zone, ms);
  return Date.UTC(w.y, w.mo - 1, w.d, w.h, w.mi);
}

function parseDate(date: string): [number, number, number] {
  const m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(date);
  if (!m) throw new Error('expected a YYYY-MM-DD date');
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const check = new Date(Date.UTC(y, mo - 1, d));
  if (check.getUTCMonth() !== mo - 1 || check.getUTCDate() !== d) throw new Error('expected a YYYY-MM-DD date');
  return [y, mo, d];
}

function localInstant(zone: string, date: string, hour: number, minute: number): number {
  const [y, mo, d] = parseDate(date);
  const target = Date.UTC(y, mo - 1, d) + (hour * 60 + minute) * 60_000;
  const minuteFloor = (ms: number) => ms - (((ms % 60_000) + 60_000) % 60_000);
  const offBefore = wallMs(zone, target - 86_400_000) - minuteFloor(target - 86_400_000);
  const offAfter = wallMs(zone, target + 86_400_000) - minuteFloor(target + 86_400_000);
  const valid = (L: number) =>
    [...new Set([L - offBefore, L - offAfter])].filter((t) => wallMs(zone, t) === L).sort((a, b) => a - b);
  const hits = valid(target);
  if (hits.length > 0) return hits[0] as number;
  for (let k = 1; k <= 180; k++) if (valid(target + k * 60_000).length > 0) return target - offBefore;
  return target;
}

export const intlBusinessTime: BusinessTime = {
  business_date(zone, instant) {
    const w = wall(zone, instant);
    return `${pad(w.y, 4)}-${pad(w.mo)}-${pad(w.d)}`;
  },
  local_parts(zone, instant): LocalParts {
    const w = wall(zone, instant);
    return { date: `${pad(w.y, 4)}-${pad(w.mo)}-${pad(w.d)}`, hour: w.h, minute: w.mi };
  },
  day_bounds(zone, date) {
    const [y, mo, d] = parseDate(date);
    const next = new Date(Date.UTC(y, mo - 1, d + 1));
    const nextDate = `${next.getUTCFullYear()}-${next.getUTCMonth() + 1}-${next.getUTCDate()}`;
    return [localInstant(zone, date, 0, 0), localInstant(zone, nextDate, 0, 0)];
  },
  local_instant: localInstant,
  week_start(date) {
    const [y, mo, d] = parseDate(date);
    const day = new Date(Date.UTC(y, mo - 1, d));
    const back = (day.getUTCDay() + 1) % 7; // Saturday → 0
    const start = new Date(Date.UTC(y, mo - 1, d - back));
    return `${start.getUTCFullYear()}-${pad(start.getUTCMonth() + 1)}-${pad(start.getUTCDate())}`;
  },
};

/** The shop's phone rule, written out independently of the core for the control tests. */
export function referencePhoneCanonical(phone: string): string | null {
  if (phone.length > 32) return null;
  let digits = phone
    .replace(/[\u0660-\u0669]/g, (c) => String(c.charCodeAt(0) - 0x0660))
    .replace(/[\u06f0-\u06f9]/g, (c) => String(c.charCodeAt(0) - 0x06f0))
    .replace(/\D/g, '');
  if (digits.startsWith('00')) digits = digits.slice(2);
  else if (digits.startsWith('20')) digits = digits;
  else if (digits.startsWith('0')) digits = `20${digits.slice(1)}`;
  else if (digits.length === 10 && digits.startsWith('1')) digits = `20${digits}`;
  if (digits.length < 10 || digits.length > 15) return null;
  if (/^20(10|11|12|15)/.test(digits) && digits.length !== 12) return null;
  return digits;
}
