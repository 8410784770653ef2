import { transport as defaultTransport, type TransportContext } from './transport';
import { takeEarly } from './early';

// The one HTTP client of the dashboard. It resolves to the parsed body and rejects with an
// HttpClientError carrying the status, the error envelope and the request it belongs to.

export type QueryParams = Record<string, unknown>;

export interface RequestConfig {
  url: string;
  method?: string;
  params?: QueryParams | undefined;
  data?: unknown;
  headers?: Record<string, string> | undefined;
  signal?: AbortSignal | undefined;
  /** Send `data` as a multipart form instead of JSON. */
  form?: boolean | undefined;
}

export interface ResolvedRequest {
  url: string;
  method: string;
  params: QueryParams | undefined;
  headers: Record<string, string>;
  fullUrl: string;
}

export type HttpErrorCode = 'ERR_CANCELED' | 'ECONNABORTED' | 'ERR_NETWORK' | 'ERR_BAD_REQUEST' | 'ERR_BAD_RESPONSE';

export interface HttpResponseInfo {
  status: number;
  data: unknown;
  headers: Record<string, string>;
}

export class HttpClientError extends Error {
  readonly isHttpClientError = true;
  constructor(
    message: string,
    readonly code: HttpErrorCode,
    readonly config: ResolvedRequest,
    readonly response?: HttpResponseInfo,
  ) {
    super(message);
    this.name = 'HttpClientError';
  }
}

export function isHttpClientError(error: unknown): error is HttpClientError {
  return (
    typeof error === 'object' &&
    error !== null &&
    (error as { isHttpClientError?: unknown }).isHttpClientError === true
  );
}

export function isCancellation(error: unknown): boolean {
  return isHttpClientError(error) && error.code === 'ERR_CANCELED';
}

export const REQUEST_TIMEOUT_MS = 20_000;

/** name=value pairs; undefined and null are left out, lists repeat the name. */
export function serializeParams(params: QueryParams | undefined): string {
  if (!params) return '';
  const search = new URLSearchParams();
  for (const [name, value] of Object.entries(params)) {
    if (value === undefined || value === null) continue;
    const values = Array.isArray(value) ? value : [value];
    for (const v of values) {
      if (v === undefined || v === null) continue;
      search.append(name, v instanceof Date ? v.toISOString() : String(v));
    }
  }
  return search.toString();
}

export function toFormData(data: unknown): FormData {
  const form = new FormData();
  if (data && typeof data === 'object') {
    for (const [name, value] of Object.entries(data as Record<string, unknown>)) {
      if (value === undefined || value === null) continue;
      if (value instanceof Blob) form.append(name, value, value instanceof File ? value.name : name);
      else form.append(name, typeof value === 'object' ? JSON.stringify(value) : String(value));
    }
  }
  return form;
}

export interface HttpClientOptions {
  baseUrl: string;
  transport?: TransportContext;
  fetch?: typeof fetch;
  timeoutMs?: number;
  /** Called for every failure that passes the report filter (server faults and unreachable service). */
  reportFailure?: (error: HttpClientError) => void;
}

export interface HttpClient {
  readonly baseUrl: string;
  request<T = unknown>(config: RequestConfig): Promise<T>;
}

/** An answer already on its way, given up on as soon as the request is cancelled or times out. */
function untilAborted(answer: Promise<Response>, signal: AbortSignal): Promise<Response> {
  return new Promise((resolve, reject) => {
    const abort = () => reject(new DOMException('The request was aborted.', 'AbortError'));
    if (signal.aborted) return abort();
    signal.addEventListener('abort', abort, { once: true });
    answer.then(resolve, reject).finally(() => signal.removeEventListener('abort', abort));
  });
}

function parseBody(text: string): unknown {
  if (text === '') return null;
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

export function decorate(config: RequestConfig, ctx: TransportContext, baseUrl: string): ResolvedRequest {
  const method = (config.method ?? 'GET').toUpperCase();
  let params = config.params;
  // The branch list must include warehouses everywhere it is read; one place decides that.
  if (method === 'GET' && config.url === '/branches') params = { include_warehouses: true, ...params };
  const headers: Record<string, string> = { 'Content-Type': 'application/json', ...config.headers };
  if (config.form) delete headers['Content-Type'];
  if (ctx.token) headers.Authorization = `Bearer ${ctx.token}`;
  if (ctx.orgId) headers['X-Org-Id'] = ctx.orgId;
  if (ctx.branchId) headers['X-Branch-Id'] = ctx.branchId;
  const query = serializeParams(params);
  const fullUrl = `${baseUrl.replace(/\/+$/, '')}${config.url}${query ? `?${query}` : ''}`;
  return { url: config.url, method, params, headers, fullUrl };
}

export function createHttpClient(options: HttpClientOptions): HttpClient {
  const ctx = options.transport ?? defaultTransport;
  const timeoutMs = options.timeoutMs ?? REQUEST_TIMEOUT_MS;
  const doFetch = options.fetch ?? ((...args: Parameters<typeof fetch>) => globalThis.fetch(...args));

  function afterFailure(error: HttpClientError): never {
    if (error.code !== 'ERR_CANCELED' && (!error.response || error.response.status >= 500)) {
      try {
        options.reportFailure?.(error);
      } catch {
        /* reporting never breaks a request */
      }
    }
    if (
      error.response?.status === 401 &&
      error.config.headers.Authorization !== undefined &&
      !error.config.url.includes('/public/')
    ) {
      ctx.onUnauthorized?.();
    }
    throw error;
  }

  return {
    baseUrl: options.baseUrl,
    async request<T>(config: RequestConfig): Promise<T> {
      const resolved = decorate(config, ctx, options.baseUrl);
      const controller = new AbortController();
      let timedOut = false;
      const timer = setTimeout(() => {
        timedOut = true;
        controller.abort();
      }, timeoutMs);
      const onCallerAbort = () => controller.abort();
      if (config.signal?.aborted) controller.abort();
      else config.signal?.addEventListener('abort', onCallerAbort, { once: true });

      const hasBody = config.data !== undefined && resolved.method !== 'GET' && resolved.method !== 'HEAD';
      let body: BodyInit | undefined;
      if (hasBody) body = config.form ? toFormData(config.data) : JSON.stringify(config.data);

      try {
        let res: Response;
        try {
          const early = hasBody ? null : takeEarly(resolved.method, resolved.fullUrl, resolved.headers);
          res = await (early
            ? untilAborted(early, controller.signal)
            : doFetch(resolved.fullUrl, {
                method: resolved.method,
                headers: resolved.headers,
                body,
                signal: controller.signal,
              }));
        } catch {
          if (config.signal?.aborted) throw new HttpClientError('canceled', 'ERR_CANCELED', resolved);
          if (timedOut) throw new HttpClientError(`timeout of ${timeoutMs}ms exceeded`, 'ECONNABORTED', resolved);
          throw new HttpClientError('Network Error', 'ERR_NETWORK', resolved);
        }
        let text: string;
        try {
          text = await res.text();
        } catch {
          if (config.signal?.aborted) throw new HttpClientError('canceled', 'ERR_CANCELED', resolved);
          if (timedOut) throw new HttpClientError(`timeout of ${timeoutMs}ms exceeded`, 'ECONNABORTED', resolved);
          throw new HttpClientError('Network Error', 'ERR_NETWORK', resolved);
        }
        const data = parseBody(text);
        if (!res.ok) {
          const headers: Record<string, string> = {};
          res.headers.forEach((v, k) => void (headers[k] = v));
          throw new HttpClientError(
            `Request failed with status code ${res.status}`,
            res.status >= 500 ? 'ERR_BAD_RESPONSE' : 'ERR_BAD_REQUEST',
            resolved,
            { status: res.status, data, headers },
          );
        }
        return data as T;
      } catch (error) {
        if (isHttpClientError(error)) afterFailure(error);
        throw error;
      } finally {
        clearTimeout(timer);
        config.signal?.removeEventListener('abort', onCallerAbort);
      }
    },
  };
}
