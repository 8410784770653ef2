// The report scope (branch and period) and the period picker's calendar. Calendar dates are
// plain YYYY-MM-DD texts; only the day bounds depend on the time zone.
import type { ScopePreset } from '../session';

export const ALL_BRANCHES_ID = '00000000-0000-0000-0000-000000000000';
export const PRESETS: readonly Exclude<ScopePreset, 'custom'>[] = ['today', 'yesterday', '7d', '30d', 'mtd'];
const ALL_PRESETS: readonly ScopePreset[] = [...PRESETS, 'custom'];

export interface LayoutSearch {
  branchId?: string;
  preset?: ScopePreset;
  from?: string;
  to?: string;
}

export function parseLayoutSearch(raw: Record<string, unknown>): LayoutSearch {
  const text = (v: unknown) => (typeof v === 'string' && v !== '' ? v : typeof v === 'number' ? String(v) : undefined);
  const preset = text(raw.preset);
  return {
    branchId: text(raw.branchId),
    preset: preset && (ALL_PRESETS as readonly string[]).includes(preset) ? (preset as ScopePreset) : undefined,
    from: text(raw.from),
    to: text(raw.to),
  };
}

/** The scope parameters alone, for links that keep them. */
export function scopeParams(search: Record<string, unknown>): LayoutSearch {
  const s = parseLayoutSearch(search);
  const out: LayoutSearch = {};
  if (s.branchId) out.branchId = s.branchId;
  if (s.preset) out.preset = s.preset;
  if (s.preset === 'custom' && s.from && s.to) {
    out.from = s.from;
    out.to = s.to;
  }
  return out;
}

export interface DayClock {
  /** Today's business date in the active zone. */
  today: string;
  /** First instant and the instant after the last of a business date, in epoch ms. */
  bounds: (date: string) => [number, number];
}

export interface Scope {
  branchId: string | null;
  scopeBranchId: string;
  isAllBranches: boolean;
  preset: ScopePreset;
  from: string;
  to: string;
}

const toUtc = (date: string) => {
  const [y, m, d] = date.split('-').map(Number) as [number, number, number];
  return Date.UTC(y, m - 1, d);
};
const fromUtc = (ms: number) => new Date(ms).toISOString().slice(0, 10);

export function addDays(date: string, days: number): string {
  return fromUtc(toUtc(date) + days * 86_400_000);
}

/** The first and last business date of a preset. */
export function presetDates(preset: Exclude<ScopePreset, 'custom'>, today: string): [string, string] {
  switch (preset) {
    case 'today':
      return [today, today];
    case 'yesterday': {
      const y = addDays(today, -1);
      return [y, y];
    }
    case '7d':
      return [addDays(today, -6), today];
    case '30d':
      return [addDays(today, -29), today];
    case 'mtd':
      return [`${today.slice(0, 8)}01`, today];
  }
}

export function rangeOf(first: string, last: string, clock: Pick<DayClock, 'bounds'>): { from: string; to: string } {
  return { from: new Date(clock.bounds(first)[0]).toISOString(), to: new Date(clock.bounds(last)[1] - 1).toISOString() };
}

/** A custom range counts only with both ends; otherwise custom means the last 30 days. */
export function scopeOf(search: LayoutSearch, clock: DayClock): Scope {
  const branchId = search.branchId ?? null;
  let preset: ScopePreset = search.preset ?? '30d';
  if (preset === 'custom' && !(search.from && search.to)) preset = '30d';
  const range =
    preset === 'custom' ? { from: search.from!, to: search.to! } : rangeOf(...presetDates(preset, clock.today), clock);
  return { branchId, scopeBranchId: branchId ?? ALL_BRANCHES_ID, isAllBranches: branchId === null, preset, ...range };
}

/** The weeks of a month as rows of seven dates, Saturday first; days of other months are null. */
export function monthGrid(year: number, month0: number): (string | null)[][] {
  const first = Date.UTC(year, month0, 1);
  const days = new Date(Date.UTC(year, month0 + 1, 0)).getUTCDate();
  // getUTCDay: 0 Sunday … 6 Saturday; Saturday opens the week.
  const lead = (new Date(first).getUTCDay() + 1) % 7;
  const cells: (string | null)[] = Array.from({ length: lead }, () => null);
  for (let d = 1; d <= days; d++) cells.push(fromUtc(Date.UTC(year, month0, d)));
  while (cells.length % 7) cells.push(null);
  const rows: (string | null)[][] = [];
  for (let i = 0; i < cells.length; i += 7) rows.push(cells.slice(i, i + 7));
  return rows;
}

/** The two clicked days in order. */
export function orderedRange(a: string, b: string): [string, string] {
  return a <= b ? [a, b] : [b, a];
}
