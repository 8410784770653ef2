import type { i18n as I18n } from 'i18next';
import { isHttpClientError } from './http';
import { i18n as activeI18n } from '../i18n/i18n';
import {
  formatBusinessDate,
  formatDate,
  formatDateTime,
  formatTime,
  formatWeekday,
  type FormatLanguage,
} from '../format';

// Turns any failure into one sentence in the interface language. Business refusals come
// with a code and values and are phrased by the dictionary; anything else falls back to
// the server's own sentence or a message by status.

export interface ErrorEnvelope {
  code?: unknown;
  error?: unknown;
  error_ar?: unknown;
  message?: unknown;
  vars?: unknown;
}

export interface ErrorMessageOptions {
  fieldLabel?: (field: string) => string;
  reasonFor?: 'correctAdvance' | 'decline' | 'payLine' | 'punchFor' | 'stopLine';
  monthForm?: boolean;
  /** The dictionary instance; the page's own when absent. */
  i18n?: I18n;
}

export const STALE_REFUSALS = new Set([
  'REQUEST_ALREADY_DECIDED', 'ALREADY_DECIDED', 'FLAG_HANDLED', 'ALREADY_CLAIMED', 'CLAIM_ALREADY_DECIDED',
  'NO_PENDING_CLAIM', 'SWAP_STALE', 'SUGGESTION_STALE', 'NO_CLAIM_WAITING', 'NO_SWAP_WAITING',
  'NO_SWAP_TO_CANCEL', 'OPEN_SHIFT_CLOSED', 'NO_COVER_WAITING', 'NO_OVERTIME_WAITING',
  'PAYSLIP_ALREADY_PAID', 'TRANSFER_CHANGED', 'TRANSFER_STEP_NOT_OPEN',
]);

const VELMORA_ONLY = new Set(['ORG_FIELD_VELMORA_ONLY', 'ORG_CURRENCY_LOCKED']);
const PAYROLL_PHASES = new Set(['draft', 'generated', 'paid', 'closed']);
const ATTENDANCE_SETTINGS = new Set([
  'grace_minutes', 'break_minutes', 'overtime_threshold_minutes', 'checkin_window_minutes',
  'half_day_threshold_minutes', 'overtime_multiplier', 'ot_day_multiplier', 'ot_night_multiplier',
]);
const STATUS_PREFIX = /^(Unauthorized|Forbidden|Not found|Bad request|Conflict|Service unavailable|Database error): /;
const ARABIC_LETTER = /[\u0600-\u06ff]/;

function envelopeOf(error: unknown): ErrorEnvelope {
  if (!isHttpClientError(error)) return {};
  const data = error.response?.data;
  return data && typeof data === 'object' && !Array.isArray(data) ? (data as ErrorEnvelope) : {};
}

export function errorCode(error: unknown): string | null {
  const code = envelopeOf(error).code;
  return typeof code === 'string' ? code : null;
}

/** The form field a refusal is about (`vars.field`, for example `lines[2].qty`), when it names one. */
export function errorField(error: unknown): string | null {
  const vars = envelopeOf(error).vars;
  if (!vars || typeof vars !== 'object' || Array.isArray(vars)) return null;
  const field = (vars as Record<string, unknown>).field;
  return typeof field === 'string' && field !== '' ? field : null;
}

/**
 * The sentence for a refusal shown under its own field: the service's words for the problem
 * without the field's name ("Must be at most 120 characters."), in the interface language,
 * else the resolver's sentence.
 */
export function fieldMessage(error: unknown, options: ErrorMessageOptions = {}): string {
  const vars = envelopeOf(error).vars as Record<string, unknown> | undefined;
  const instance = options.i18n ?? activeI18n();
  const arabic = (instance.language ?? 'en').startsWith('ar');
  const problem = vars && typeof vars === 'object' ? vars[arabic ? 'problem_ar' : 'problem'] : undefined;
  if (typeof problem !== 'string' || problem === '') return getErrorMessage(error, options);
  const sentence = arabic ? problem : problem.charAt(0).toUpperCase() + problem.slice(1);
  return /[.!?؟]$/.test(sentence) ? sentence : `${sentence}.`;
}

export function isRateLimited(error: unknown): boolean {
  return isHttpClientError(error) && error.response?.status === 429;
}

export function isStaleRefusal(error: unknown): boolean {
  const code = errorCode(error);
  return code !== null && STALE_REFUSALS.has(code);
}

export function needsVelmora(error: unknown): boolean {
  const code = errorCode(error);
  return code !== null && VELMORA_ONLY.has(code);
}

// ---- contact action ------------------------------------------------------------------

let supportPhone: string | null =
  (import.meta.env as Record<string, string | undefined>).VELMORA_SUPPORT_PHONE?.replace(/\D/g, '') || null;
const contactLinks = new Map<string, string>();

/** The maker's support chat number (digits, with country code); a build setting. */
export function setSupportPhone(phone: string | null): void {
  supportPhone = phone ? phone.replace(/\D/g, '') || null : null;
}

export function velmoraContactHref(error?: unknown, instance: I18n = activeI18n()): string | null {
  if (!supportPhone) return null;
  const code = error === undefined ? 'ORG_FIELD_VELMORA_ONLY' : errorCode(error);
  const key = code === 'ORG_CURRENCY_LOCKED' ? 'ORG_CURRENCY_LOCKED' : 'ORG_FIELD_VELMORA_ONLY';
  const text = instance.t(`errors.contactText.${key}`);
  return `https://wa.me/${supportPhone}?text=${encodeURIComponent(text)}`;
}

/** The contact link remembered for a sentence the resolver produced, if any. */
export function velmoraActionFor(message: string): string | null {
  return contactLinks.get(message) ?? null;
}

// ---- resolver ----------------------------------------------------------------------

function langOf(instance: I18n): FormatLanguage {
  return (instance.language ?? 'en').startsWith('ar') ? 'ar' : 'en';
}

function displayValues(vars: Record<string, unknown>, code: string | null, instance: I18n): Record<string, unknown> {
  const lang = langOf(instance);
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(vars)) {
    if (key === 'date' && typeof value === 'string') {
      out[key] = /^\d{4}-\d{1,2}-\d{1,2}$/.test(value) ? formatBusinessDate(value, { lang }) : formatDate(value, { lang });
    } else if (key === 'days' && Array.isArray(value)) {
      out[key] = value.map((d) => (typeof d === 'number' ? formatWeekday(d, { lang }) : String(d))).join(', ');
    } else if (key === 'day_of_week' && typeof value === 'number') {
      out[key] = formatWeekday(value, { lang });
    } else if (key === 'status' && typeof value === 'string') {
      out[key] = code === 'STATUS_UNKNOWN' ? value : instance.t(`staff.req_${value}`, { defaultValue: value });
    } else if (key === 'names' && Array.isArray(value)) {
      out[key] = value.join(', ');
    } else if (key === 'at' && typeof value === 'string') {
      out[key] = formatDateTime(value, { lang });
    } else if (key.endsWith('_at') && typeof value === 'string') {
      out[key] = formatTime(value, { lang });
    } else {
      out[key] = value;
    }
  }
  if (code?.startsWith('PERIOD_')) {
    for (const key of ['status', 'from', 'to']) {
      const raw = vars[key];
      if (typeof raw === 'string' && PAYROLL_PHASES.has(raw)) out[key] = instance.t(`errors.payrollPhase.${raw}`);
    }
  }
  return out;
}

function messageKey(code: string, vars: Record<string, unknown>, options: ErrorMessageOptions): string {
  if (code === 'REASON_REQUIRED' && options.reasonFor) return `REASON_REQUIRED_${options.reasonFor}`;
  if (code === 'PERIOD_CLOSED' && options.monthForm) return vars.paid === true ? 'PERIOD_CLOSED_paid_month' : 'PERIOD_CLOSED_month';
  if (code === 'CANCEL_REASON_REQUIRED' && vars.status === 'approved') return 'CANCEL_REASON_REQUIRED_approved';
  if (code === 'OPEN_SHIFT_CLOSED' && (vars.status === 'filled' || vars.status === 'cancelled')) return `${code}_${vars.status}`;
  if (code === 'PERIOD_CLOSED' && vars.paid === true) return 'PERIOD_CLOSED_paid';
  if (code === 'SETTING_OUT_OF_RANGE') {
    if (Array.isArray(vars.allowed)) return 'SETTING_OUT_OF_RANGE_choice';
    if (vars.min_inclusive === false) return 'SETTING_OUT_OF_RANGE_above';
    if (vars.max_inclusive === false) return 'SETTING_OUT_OF_RANGE_below';
    return code;
  }
  if ((code === 'ALREADY_ROSTERED' || code === 'SHIFT_DAYS_IN_USE') && typeof vars.name === 'string') return `${code}_named`;
  if (code === 'SHIFTS_OVERLAP' && typeof vars.a === 'string') return 'SHIFTS_OVERLAP_named';
  if (code === 'ADVANCE_OVER_CAP' && vars.more_egp === undefined && vars.over_cap === true) return 'ADVANCE_OVER_CAP_owner';
  return code;
}

function byStatus(status: number | undefined, fallback: string, instance: I18n): string {
  if (status === 401) return instance.t('errors.sessionExpired');
  if (status === 403) return instance.t('errors.forbidden');
  if (status === 404) return instance.t('errors.notFound');
  if (status === 409) return instance.t('errors.conflict');
  if (status === 400 || status === 422) return instance.t('errors.validation');
  if (status !== undefined && status >= 500) return instance.t('errors.server');
  return fallback;
}

export function getErrorMessage(error: unknown, options: ErrorMessageOptions = {}): string {
  const instance = options.i18n ?? activeI18n();
  if (!isHttpClientError(error)) {
    return error instanceof Error && error.message ? error.message : instance.t('errors.unexpected');
  }
  const status = error.response?.status;
  const envelope = envelopeOf(error);
  const code = typeof envelope.code === 'string' ? envelope.code : null;
  const vars =
    envelope.vars && typeof envelope.vars === 'object' && !Array.isArray(envelope.vars)
      ? (envelope.vars as Record<string, unknown>)
      : {};

  if (code) {
    const values = displayValues(vars, code, instance);
    if (typeof vars.field === 'string') {
      if (options.fieldLabel) values.field = options.fieldLabel(vars.field);
      else if (code === 'SHIFT_SETTING_INVALID' && ATTENDANCE_SETTINGS.has(vars.field))
        values.field = instance.t(`errors.attendanceSetting.${vars.field}`);
    }
    const key = messageKey(code, vars, options);
    if (VELMORA_ONLY.has(code)) {
      const text = instance.t(`errors.codes.${code}`, values);
      const href = velmoraContactHref(error, instance);
      if (href) contactLinks.set(text, href);
      return text;
    }
    if (instance.exists(`errors.codes.${key}`)) return instance.t(`errors.codes.${key}`, values);
  } else {
    if (status === 429) return instance.t('errors.rateLimited');
    if (status === 403) return instance.t('errors.forbidden');
  }

  const arabic = langOf(instance) === 'ar';
  if (arabic && typeof envelope.error_ar === 'string' && ARABIC_LETTER.test(envelope.error_ar)) return envelope.error_ar;
  const own =
    typeof envelope.error === 'string' && envelope.error !== ''
      ? envelope.error.replace(STATUS_PREFIX, '')
      : typeof envelope.message === 'string' && envelope.message !== ''
        ? envelope.message
        : null;
  if (own && (!arabic || ARABIC_LETTER.test(own))) return own;

  if (!error.response) return instance.t('errors.network');
  return byStatus(status, error.message, instance);
}
