import { describe, expect, it, vi } from 'vitest';
import { createQueryClient, invalidatePrefixes, retryDelay, shouldRetry } from './query';
import { HttpClientError } from './http';

const request = { url: '/x', method: 'GET', params: undefined, headers: {}, fullUrl: '/x' };
const withStatus = (status: number) =>
  new HttpClientError('failed', status >= 500 ? 'ERR_BAD_RESPONSE' : 'ERR_BAD_REQUEST', request, { status, data: {}, headers: {} });

describe('retry decision', () => {
  it.each([
    [401, 0, false], [403, 0, false], [404, 0, false], [422, 0, false],
    [429, 2, true], [429, 3, false], [500, 0, true], [500, 1, false], [409, 0, true],
  ])('status %d after %d failures retries: %s', (status, n, expected) => {
    expect(shouldRetry(n, withStatus(status))).toBe(expected);
  });

  it('never retries a cancellation and retries a network failure once', () => {
    expect(shouldRetry(0, new HttpClientError('canceled', 'ERR_CANCELED', request))).toBe(false);
    expect(shouldRetry(0, new HttpClientError('Network Error', 'ERR_NETWORK', request))).toBe(true);
    expect(shouldRetry(1, new HttpClientError('Network Error', 'ERR_NETWORK', request))).toBe(false);
  });

  it('waits longer after a rate limit, and never more than 30 s otherwise', () => {
    expect([0, 1, 2].map((n) => retryDelay(n, withStatus(429)))).toEqual([2_000, 4_000, 8_000]);
    expect([0, 1, 5, 6].map((n) => retryDelay(n, withStatus(500)))).toEqual([1_000, 2_000, 30_000, 30_000]);
  });
});

describe('query cache', () => {
  it('toasts failed background refreshes of staff data under one id, never first loads', async () => {
    const notify = vi.fn();
    const client = createQueryClient({ notify, describe: (e) => (e as Error).message });
    const fail = (status: number) => () => Promise.reject(withStatus(status));
    await client.fetchQuery({ queryKey: ['/staff/roster'], queryFn: fail(404), retry: false }).catch(() => undefined);
    expect(notify).not.toHaveBeenCalled();

    client.setQueryData(['/staff/roster'], { rows: [] });
    client.setQueryData(['/staffing'], { rows: [] });
    await client.fetchQuery({ queryKey: ['/staff/roster'], queryFn: fail(429), retry: false, staleTime: 0 }).catch(() => undefined);
    await client.fetchQuery({ queryKey: ['/staff/roster'], queryFn: fail(500), retry: false, staleTime: 0 }).catch(() => undefined);
    await client.fetchQuery({ queryKey: ['/staffing'], queryFn: fail(500), retry: false, staleTime: 0 }).catch(() => undefined);
    expect(notify.mock.calls).toEqual([
      ['failed', 'tembra-refresh-429'],
      ['failed', 'tembra-refresh-failed'],
    ]);
  });

  it('invalidates by path prefix only', async () => {
    const client = createQueryClient();
    for (const key of [['/floor/tables', { b: 1 }], ['/floor'], ['/open-tickets'], ['/kitchen/stations']]) client.setQueryData(key, 1);
    await invalidatePrefixes(client, ['/floor', '/open-tickets']);
    const stale = client.getQueryCache().getAll().filter((q) => q.state.isInvalidated).map((q) => q.queryKey[0]);
    expect(stale.sort()).toEqual(['/floor', '/floor/tables', '/open-tickets']);
  });

  it('uses the cache policy by default', () => {
    const d = createQueryClient().getDefaultOptions();
    expect(d.queries).toMatchObject({ staleTime: 30_000, gcTime: 300_000, refetchOnWindowFocus: false });
    expect(d.mutations?.retry).toBe(false);
  });
});
