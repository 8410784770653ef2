// What a save of the rules sends and what it changes. The business sends its whole record;
// a branch sends only what differs from what it loaded, never the business-only rules, and
// `inherit` for the rules it hands back to the business.
import { BUSINESS_ONLY, type RuleField, type Rules } from '../api';

/** Deep equality with object keys sorted. */
export function sameValue(a: unknown, b: unknown): boolean {
  return stable(a) === stable(b);
}

function stable(v: unknown): string {
  if (Array.isArray(v)) return `[${v.map(stable).join(',')}]`;
  if (v && typeof v === 'object') {
    const o = v as Record<string, unknown>;
    return `{${Object.keys(o)
      .sort()
      .map((k) => `${JSON.stringify(k)}:${stable(o[k] === undefined ? null : o[k])}`)
      .join(',')}}`;
  }
  return JSON.stringify(v ?? null);
}

export const RULE_FIELDS: readonly RuleField[] = [
  'late_deduction_tiers', 'absence_deduction_days', 'working_days_per_month', 'auto_checkout_buffer_minutes',
  'excused_time_paid_default', 'overtime_mode', 'overtime_day_multiplier', 'overtime_night_multiplier',
  'holiday_multiplier', 'advance_cap_percent', 'period_start_day', 'half_day_leave_counts', 'night_start',
  'night_end', 'limit_day_hours', 'limit_week_hours', 'limit_presence_hours', 'limit_rest_hours',
  'limit_overtime_day_hours', 'orders_per_staff', 'cover_pay_mode', 'gender_mode',
];

/** The rules whose value differs from the loaded one (business-only ones left out for a branch). */
export function changedFields(loaded: Rules, edited: Rules, forBranch: boolean): RuleField[] {
  return RULE_FIELDS.filter((f) => !(forBranch && BUSINESS_ONLY.includes(f)) && !sameValue(loaded[f], edited[f]));
}

export interface SaveInput {
  loaded: Rules;
  edited: Rules;
  branchId: string | null;
  /** Rules this branch hands back to the business. */
  inherit: readonly RuleField[];
  /** Rules the branch chose explicitly (sent even when equal to what it inherits). */
  chosen: readonly RuleField[];
  overridden: readonly RuleField[];
  mayChangeGender: boolean;
}

/** The body of PUT /staff/attendance/settings, or null when a branch changed nothing. */
export function saveBody(s: SaveInput): Record<string, unknown> | null {
  if (!s.branchId) {
    const body: Record<string, unknown> = {};
    for (const f of RULE_FIELDS) if (f !== 'gender_mode' || s.mayChangeGender) body[f] = s.edited[f];
    return body;
  }
  const body: Record<string, unknown> = {};
  for (const f of RULE_FIELDS) {
    if (BUSINESS_ONLY.includes(f) || s.inherit.includes(f)) continue;
    const choseAnew = s.chosen.includes(f) && !s.overridden.includes(f);
    if (!sameValue(s.loaded[f], s.edited[f]) || choseAnew) body[f] = s.edited[f];
  }
  if (Object.keys(body).length === 0 && s.inherit.length === 0) return null;
  return { branch_id: s.branchId, ...body, ...(s.inherit.length ? { inherit: [...s.inherit] } : {}) };
}
