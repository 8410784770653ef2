// Personal data never leaves the page in an error report. Every event passes redactEvent;
// every free text passes scrubText. The reporting client itself is optional and off unless
// configured; these rules bind whichever client is plugged in through setReportSink.

const EXACT_SENSITIVE = new Set([
  'pass', 'pin', 'otp', 'lat', 'lng', 'lon', 'ssn', 'nid', 'dob', 'tel', 'addr', 'key', 'auth',
  'user', 'owner', 'uid', 'cvv', 'cvc', 'gps', 'pwd', 'floor',
]);

const CONTAINED_SENSITIVE = [
  'phone', 'mobile', 'msisdn', 'whatsapp', 'email', 'name', 'customer', 'recipient', 'address',
  'street', 'building', 'apartment', 'landmark', 'unit_number', 'delivery_notes', 'postcode',
  'zipcode', 'latitude', 'longitude', 'coordinate', 'geolocation', 'national_id', 'nationalid',
  'passport', 'salary', 'wage', 'payslip', 'payroll', 'password', 'passwd', 'passphrase', 'secret',
  'token', 'credential', 'cookie', 'jwt', 'bearer', 'api_key', 'apikey', 'authorization',
  'signature', 'private_key', 'privatekey', 'pin_hash', 'pinhash', 'otp_code', 'sessionid',
  'session_token', 'iban', 'card_number', 'cardnumber',
];

// Technical names that merely contain "name" and identify software, not people.
const NEVER_SENSITIVE = new Set([
  'os.name', 'runtime.name', 'browser.name', 'sdk.name', 'job.name', 'app.name', 'package.name',
  'integration.name', 'transaction.name', 'span.name', 'event.name', 'device.family', 'device.model',
]);

export const REDACTED = '[redacted]';
const MAX_DEPTH = 12;

export function isSensitiveKey(key: string, parent?: string): boolean {
  const k = key.toLowerCase();
  if (NEVER_SENSITIVE.has(k)) return false;
  if (parent !== undefined && NEVER_SENSITIVE.has(`${parent.toLowerCase()}.${k}`)) return false;
  if (EXACT_SENSITIVE.has(k)) return true;
  return CONTAINED_SENSITIVE.some((part) => k.includes(part));
}

const PAIR = /([A-Za-z_][\w.-]*)(\s*[=:]\s*)("[^"]*"|'[^']*'|[^\s&,;"']+)/g;
const TOKEN_WORD = /\b(bearer|basic|token)(\s+|[=:]\s*)[A-Za-z0-9\-._~+/]{8,}=*/gi;
const EMAIL = /[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}/g;
const PUBLIC_ORDER_PATH = /(\/(?:order-now|now)\/)[^/?#\s]+/g;
const DIGIT_RUN = /(?:\+|00)?[\d\s()-]{8,20}/g;

function scrubDigitRun(run: string): string {
  const trimmed = run.replace(/^[\s()-]+|[\s()-]+$/g, '');
  if (trimmed.length < 8) return run;
  const digits = trimmed.replace(/\D/g, '');
  if (digits.length < 9 || digits.length > 15) return run;
  const international = trimmed.startsWith('+') || trimmed.startsWith('00');
  if (!international && !digits.startsWith('0') && !digits.startsWith('20')) return run;
  const lead = run.slice(0, run.indexOf(trimmed));
  const tail = run.slice(run.indexOf(trimmed) + trimmed.length);
  return `${lead}${REDACTED}${tail}`;
}

export function scrubText(text: string): string {
  return text
    .replace(TOKEN_WORD, (_m, word: string) => `${word} ${REDACTED}`)
    .replace(PAIR, (m, key: string, sep: string) => (isSensitiveKey(key) ? `${key}${sep}${REDACTED}` : m))
    .replace(EMAIL, REDACTED)
    .replace(PUBLIC_ORDER_PATH, (_m, prefix: string) => `${prefix}${REDACTED}`)
    .replace(DIGIT_RUN, scrubDigitRun);
}

/** Cuts a URL at its query string or fragment and scrubs what is left. */
export function scrubUrl(url: string): string {
  return scrubText(url.split(/[?#]/, 1)[0] ?? '');
}

/** Walks a record: sensitive keys lose their values, texts are scrubbed, deep values dropped. */
export function redactValue(value: unknown, depth = 0, parent?: string): unknown {
  if (typeof value === 'string') return scrubText(value);
  if (value === null || typeof value !== 'object') return value;
  if (depth >= MAX_DEPTH) return REDACTED;
  if (Array.isArray(value)) return value.map((v) => redactValue(v, depth + 1, parent));
  const out: Record<string, unknown> = {};
  for (const [k, v] of Object.entries(value as Record<string, unknown>)) {
    out[k] = isSensitiveKey(k, parent) ? REDACTED : redactValue(v, depth + 1, k);
  }
  return out;
}

export interface ReportEvent {
  message?: string;
  level?: string;
  transaction?: string;
  server_name?: string;
  user?: unknown;
  exception?: { values?: { type?: string; value?: string }[] };
  request?: {
    url?: string;
    headers?: Record<string, string>;
    data?: unknown;
    cookies?: unknown;
    query_string?: unknown;
    method?: string;
  };
  tags?: Record<string, unknown>;
  extra?: Record<string, unknown>;
  contexts?: Record<string, unknown>;
  breadcrumbs?: { message?: string; data?: Record<string, unknown>; category?: string }[];
  fingerprint?: string[];
  [other: string]: unknown;
}

export function redactEvent(event: ReportEvent): ReportEvent {
  const out: ReportEvent = { ...event };
  delete out.user;
  delete out.server_name;
  if (out.message !== undefined) out.message = scrubText(out.message);
  if (out.transaction !== undefined) out.transaction = scrubUrl(out.transaction);
  if (out.exception?.values) {
    out.exception = {
      values: out.exception.values.map((v) => (v.value === undefined ? { ...v } : { ...v, value: scrubText(v.value) })),
    };
  }
  if (out.request) {
    const { data: _d, cookies: _c, query_string: _q, ...rest } = out.request;
    const request: NonNullable<ReportEvent['request']> = { ...rest };
    if (request.url !== undefined) request.url = scrubUrl(request.url);
    if (request.headers) request.headers = redactValue(request.headers) as Record<string, string>;
    out.request = request;
  }
  if (out.tags) out.tags = redactValue(out.tags) as Record<string, unknown>;
  if (out.extra) out.extra = redactValue(out.extra) as Record<string, unknown>;
  if (out.contexts) out.contexts = redactValue(out.contexts) as Record<string, unknown>;
  if (out.breadcrumbs) {
    out.breadcrumbs = out.breadcrumbs.map((b) => ({
      ...b,
      ...(b.message !== undefined ? { message: scrubText(b.message) } : {}),
      ...(b.data ? { data: redactValue(b.data) as Record<string, unknown> } : {}),
    }));
  }
  return out;
}

type Sink = (event: ReportEvent) => void;
let sink: Sink | null = null;

/** Plugs in the reporting client (only when its setting is given). Events reach it redacted. */
export function setReportSink(next: Sink | null): void {
  sink = next;
}

export function sendReport(event: ReportEvent): void {
  if (!sink) return;
  try {
    sink(redactEvent(event));
  } catch {
    /* reporting never breaks the page */
  }
}

const DEDUPE_WINDOW_MS = 5 * 60_000;
const DEDUPE_MAX_KEYS = 256;

export interface HandledReporter {
  report(component: string, operation: string, error: unknown, context?: Record<string, unknown>): boolean;
}

/** Handled failures a screen chooses to report: each component|operation|message once per 5 minutes. */
export function createHandledReporter(send: (e: ReportEvent) => void = sendReport, now: () => number = Date.now): HandledReporter {
  const seen = new Map<string, number>();
  return {
    report(component, operation, error, context) {
      const t = now();
      for (const [k, at] of seen) if (t - at >= DEDUPE_WINDOW_MS) seen.delete(k);
      if (seen.size >= DEDUPE_MAX_KEYS) seen.clear();
      const message = scrubText(error instanceof Error ? error.message : String(error));
      const key = `${component}|${operation}|${message}`;
      if (seen.has(key)) return false;
      seen.set(key, t);
      send({
        level: 'error',
        message,
        tags: { component, operation },
        fingerprint: [component, operation],
        ...(context ? { extra: context } : {}),
      });
      return true;
    },
  };
}

export const handledReporter = createHandledReporter();
