// Build settings, checked once at start. A bad API base stops the start rather than sending
// every request somewhere unexpected.

export interface FrameSettings {
  apiUrl: string;
  appName: string;
  errorReporting: {
    dsn: string | null;
    release: string;
    environment: string;
    tracesSampleRate: number;
    replaysSessionSampleRate: number;
    replaysOnErrorSampleRate: number;
  };
}

export const API_URL_MESSAGE = 'a root-relative API base looks like /api';
export const INVALID_ENV_MESSAGE = 'Invalid environment variables — see console.';

/** null when valid, else the reason. */
export function checkApiUrl(value: string): string | null {
  if (value.startsWith('/')) {
    if (value.startsWith('//') || /\s/.test(value)) return API_URL_MESSAGE;
    return null;
  }
  if (/\s/.test(value)) return API_URL_MESSAGE;
  try {
    const url = new URL(value);
    if (url.protocol !== 'http:' && url.protocol !== 'https:') return API_URL_MESSAGE;
    return null;
  } catch {
    return API_URL_MESSAGE;
  }
}

function sampleRate(raw: unknown, fallback: number): number {
  if (raw === undefined || raw === null || raw === '') return fallback;
  const n = typeof raw === 'number' ? raw : Number(raw);
  return Number.isFinite(n) && n >= 0 && n <= 1 ? n : fallback;
}

export interface RawSettings {
  API_URL?: string | undefined;
  APP_NAME?: string | undefined;
  ERROR_REPORTING_DSN?: string | undefined;
  ERROR_REPORTING_RELEASE?: string | undefined;
  ERROR_REPORTING_ENVIRONMENT?: string | undefined;
  ERROR_REPORTING_TRACES_SAMPLE_RATE?: string | number | undefined;
  ERROR_REPORTING_REPLAYS_SESSION_SAMPLE_RATE?: string | number | undefined;
  ERROR_REPORTING_REPLAYS_ON_ERROR_SAMPLE_RATE?: string | number | undefined;
  MODE?: string | undefined;
}

/**
 * Validates the settings; on failure writes the per-field errors to the console and throws,
 * which the boot turns into its failure page.
 */
export function parseSettings(raw: RawSettings, log: (...args: unknown[]) => void = console.error): FrameSettings {
  const apiUrl = raw.API_URL ?? 'http://localhost:8080';
  const problems: Record<string, string[]> = {};
  const apiProblem = checkApiUrl(apiUrl);
  if (apiProblem) problems.API_URL = [apiProblem];
  if (Object.keys(problems).length > 0) {
    log('Invalid environment variables:', problems);
    throw new Error(INVALID_ENV_MESSAGE);
  }
  const dsn = raw.ERROR_REPORTING_DSN?.trim();
  return {
    apiUrl: apiUrl.replace(/\/+$/, '') || '/',
    appName: raw.APP_NAME ?? 'Velmora',
    errorReporting: {
      dsn: dsn ? dsn : null,
      release: raw.ERROR_REPORTING_RELEASE ?? 'velmora-dashboard@1.4.29',
      environment: raw.ERROR_REPORTING_ENVIRONMENT ?? raw.MODE ?? 'production',
      tracesSampleRate: sampleRate(raw.ERROR_REPORTING_TRACES_SAMPLE_RATE, 0.1),
      replaysSessionSampleRate: sampleRate(raw.ERROR_REPORTING_REPLAYS_SESSION_SAMPLE_RATE, 0.1),
      replaysOnErrorSampleRate: sampleRate(raw.ERROR_REPORTING_REPLAYS_ON_ERROR_SAMPLE_RATE, 1),
    },
  };
}

/** The API base of this page: the desktop host's injected value wins over the build setting. */
export function runtimeRawSettings(): RawSettings {
  const injected =
    typeof window !== 'undefined' ? (window as { __VELMORA_API_URL__?: unknown }).__VELMORA_API_URL__ : undefined;
  const env = import.meta.env as Record<string, string | undefined>;
  return {
    API_URL: typeof injected === 'string' && injected !== '' ? injected : (env.VELMORA_API_URL ?? '/api'),
    APP_NAME: env.VELMORA_APP_NAME,
    ERROR_REPORTING_DSN: env.VELMORA_ERROR_REPORTING_DSN,
    ERROR_REPORTING_RELEASE: env.VELMORA_ERROR_REPORTING_RELEASE,
    ERROR_REPORTING_ENVIRONMENT: env.VELMORA_ERROR_REPORTING_ENVIRONMENT,
    ERROR_REPORTING_TRACES_SAMPLE_RATE: env.VELMORA_ERROR_REPORTING_TRACES_SAMPLE_RATE,
    ERROR_REPORTING_REPLAYS_SESSION_SAMPLE_RATE: env.VELMORA_ERROR_REPORTING_REPLAYS_SESSION_SAMPLE_RATE,
    ERROR_REPORTING_REPLAYS_ON_ERROR_SAMPLE_RATE: env.VELMORA_ERROR_REPORTING_REPLAYS_ON_ERROR_SAMPLE_RATE,
    MODE: env.MODE,
  };
}

let settings: FrameSettings | null = null;

/** The validated settings of this page (validated on first use; boot calls it early). */
export function frameSettings(): FrameSettings {
  settings ??= parseSettings(runtimeRawSettings());
  return settings;
}
