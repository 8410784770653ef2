import type { QueryKey } from '@tanstack/react-query';
import { createHttpClient, type HttpClient, type HttpClientError, type QueryParams } from './http';
import { frameSettings } from './env';
import { sendReport, scrubUrl, type ReportEvent } from './scrub';

// The generated client functions all land here: the path is filled from the catalogue,
// never built by hand, and the request goes through the one HTTP client.

export interface Operation {
  method: string;
  path: string;
  query: boolean;
  body: 'none' | 'json' | 'form';
  area: string;
  public?: boolean;
  stream?: boolean;
}

export type PathArg = string | number;

export function fillPath(path: string, args: readonly PathArg[]): string {
  let i = 0;
  const filled = path.replace(/\{(\w+)\}/g, (_m, name: string) => {
    const value = args[i++];
    if (value === undefined || value === null || value === '') throw new Error(`missing path parameter ${name} for ${path}`);
    return encodeURIComponent(String(value));
  });
  if (i !== args.length) throw new Error(`too many path parameters for ${path}`);
  return filled;
}

/** [filled path] or [filled path, params]: the cache key convention of every read. */
export function cacheKey(op: Operation, args: readonly PathArg[], params?: QueryParams): QueryKey {
  const path = fillPath(op.path, args);
  return params === undefined ? [path] : [path, params];
}

let client: HttpClient | null = null;

/** The report of a request that failed on the service's side or never reached it. */
export function reportHttpFailure(error: HttpClientError, send: (event: ReportEvent) => void = sendReport): void {
  send({
    level: 'error',
    message: error.message,
    tags: { component: 'api', operation: error.response ? `http_${error.response.status}` : 'unreachable' },
    contexts: {
      request: {
        method: error.config.method.toUpperCase(),
        url: scrubUrl(error.config.url),
        status: error.response?.status ?? null,
        code: error.code,
      },
    },
  });
}

export function httpClient(): HttpClient {
  client ??= createHttpClient({ baseUrl: frameSettings().apiUrl, reportFailure: (error) => reportHttpFailure(error) });
  return client;
}

/** Tests and the desktop host may swap the client (for example to point at a test service). */
export function setHttpClient(next: HttpClient | null): void {
  client = next;
}

export function call<T>(op: Operation, args: readonly PathArg[], params: QueryParams | undefined, body: unknown, signal?: AbortSignal): Promise<T> {
  return httpClient().request<T>({
    url: fillPath(op.path, args),
    method: op.method,
    params,
    data: body,
    form: op.body === 'form',
    signal,
  });
}
