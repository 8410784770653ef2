import { MutationCache, QueryCache, QueryClient, type Query, type QueryKey } from '@tanstack/react-query';
import { isHttpClientError, isCancellation } from './http';

// One cache for the page, keyed [path, params]. Every write invalidates by path prefix.

export const STALE_TIME_MS = 30_000;
export const GC_TIME_MS = 300_000;

function statusOf(error: unknown): number | undefined {
  return isHttpClientError(error) ? error.response?.status : undefined;
}

/** n is the number of failures so far, 0 after the first. */
export function shouldRetry(n: number, error: unknown): boolean {
  if (isCancellation(error)) return false;
  const status = statusOf(error);
  if (status === 401 || status === 403 || status === 404 || status === 422) return false;
  if (status === 429) return n < 3;
  return n < 1;
}

export function retryDelay(n: number, error: unknown): number {
  if (statusOf(error) === 429) return 2_000 * 2 ** n;
  return Math.min(1_000 * 2 ** n, 30_000);
}

export function queryKeyFor(path: string, params?: Record<string, unknown>): QueryKey {
  return params === undefined ? [path] : [path, params];
}

export function keyStartsWith(key: QueryKey, prefixes: readonly string[]): boolean {
  const head = key[0];
  return typeof head === 'string' && prefixes.some((p) => head.startsWith(p));
}

/** Marks every answer under the prefixes stale; the ones on screen are fetched again. */
export function invalidatePrefixes(client: QueryClient, prefixes: readonly string[]): Promise<void> {
  return client.invalidateQueries({ predicate: (q) => keyStartsWith(q.queryKey, prefixes) });
}

function isStaffQuery(query: Query<unknown, unknown, unknown, QueryKey>): boolean {
  const head = query.queryKey[0];
  return head === '/staff' || (typeof head === 'string' && head.startsWith('/staff/'));
}

export interface QueryClientOptions {
  /** Shows one error toast under a fixed id, so that repeated failures replace each other. */
  notify?: (message: string, id: string) => void;
  describe?: (error: unknown) => string;
}

export function createQueryClient(options: QueryClientOptions = {}): QueryClient {
  return new QueryClient({
    queryCache: new QueryCache({
      onError(error, query) {
        // First loads show their error in place; only a refresh of data already on screen toasts.
        if (!isStaffQuery(query) || query.state.data === undefined || isCancellation(error)) return;
        const id = statusOf(error) === 429 ? 'tembra-refresh-429' : 'tembra-refresh-failed';
        options.notify?.(options.describe ? options.describe(error) : String(error), id);
      },
    }),
    mutationCache: new MutationCache(),
    defaultOptions: {
      queries: {
        staleTime: STALE_TIME_MS,
        gcTime: GC_TIME_MS,
        refetchOnWindowFocus: false,
        retry: shouldRetry,
        retryDelay,
      },
      mutations: { retry: false },
    },
  });
}
