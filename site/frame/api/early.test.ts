import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearEarlyForTesting, EARLY_ANSWER_TTL_MS, startEarly, takeEarly } from './early';
import { createHttpClient, decorate, type HttpClientError } from './http';
import { createQueryClient } from './query';
import { createTransport } from './transport';
import { BRANCH_PARAMS, startLayoutReads } from '../layout/first-reads';
import { createFrameStores } from '../session/session';
import { memoryStorage } from '../session/storage';

const BASE = 'http://service.test/api';
const json = (status: number, body: unknown) => new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });

afterEach(() => clearEarlyForTesting());

function client(token: string | null, doFetch = vi.fn(async () => json(200, { fresh: true }))) {
  const transport = createTransport();
  transport.setToken(token);
  const onUnauthorized = vi.fn();
  transport.setOnUnauthorized(onUnauthorized);
  return { http: createHttpClient({ baseUrl: BASE, transport, fetch: doFetch }), doFetch, transport, onUnauthorized };
}

function early(token: string, answer: Promise<Response>, url = '/authz/me', orgId: string | null = null) {
  const ctx = { ...createTransport(), token, orgId };
  startEarly(decorate({ url }, ctx, BASE), () => answer);
}

describe('early answers', () => {
  it('go to the first identical request only, which handles them as its own', async () => {
    const { http, doFetch } = client('t1');
    early('t1', Promise.resolve(json(200, { early: true })));
    await expect(http.request({ url: '/authz/me' })).resolves.toEqual({ early: true });
    expect(doFetch).not.toHaveBeenCalled();
    await expect(http.request({ url: '/authz/me' })).resolves.toEqual({ fresh: true });
    expect(doFetch).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['another token', () => early('other', Promise.resolve(json(200, { early: true })))],
    ['another organisation', () => early('t1', Promise.resolve(json(200, { early: true })), '/authz/me', 'org-2')],
    ['another address', () => early('t1', Promise.resolve(json(200, { early: true })), '/branches')],
  ])('are not handed to a request with %s', async (_name, start) => {
    const { http, doFetch } = client('t1');
    start();
    await expect(http.request({ url: '/authz/me' })).resolves.toEqual({ fresh: true });
    expect(doFetch).toHaveBeenCalledTimes(1);
  });

  it('are dropped once too old', () => {
    const ctx = { ...createTransport(), token: 't1' };
    const request = decorate({ url: '/authz/me' }, ctx, BASE);
    startEarly(request, () => Promise.resolve(json(200, {})), 1_000);
    expect(takeEarly(request.method, request.fullUrl, request.headers, 1_000 + EARLY_ANSWER_TTL_MS + 1)).toBeNull();
    expect(takeEarly(request.method, request.fullUrl, request.headers, 1_000)).toBeNull();
  });

  it('keep the failure handling of the request that takes them', async () => {
    const { http, onUnauthorized } = client('t1');
    early('t1', Promise.resolve(json(401, { error: 'Unauthorized: token expired' })));
    const refused = (await http.request({ url: '/authz/me' }).catch((e: unknown) => e)) as HttpClientError;
    expect(refused.response?.status).toBe(401);
    expect(onUnauthorized).toHaveBeenCalledTimes(1);

    early('t1', Promise.reject(new TypeError('Failed to fetch')));
    const lost = (await http.request({ url: '/authz/me' }).catch((e: unknown) => e)) as HttpClientError;
    expect(lost.code).toBe('ERR_NETWORK');
  });

  it('still let the caller cancel while the answer is on its way', async () => {
    const { http } = client('t1');
    early('t1', new Promise<Response>(() => undefined));
    const caller = new AbortController();
    const pending = http.request({ url: '/authz/me', signal: caller.signal }).catch((e: unknown) => e);
    caller.abort();
    expect(((await pending) as HttpClientError).code).toBe('ERR_CANCELED');
  });
});

describe('the layout reads boot starts', () => {
  // The stored session a returning user brings; the stores then derive the same request scope.
  const cases = [
    { name: 'an owner', user: { id: 'u1', name: 'Mona', role: 'org_admin', org_id: 'o1' }, app: { selectedBranchId: 'b1' }, reads: ['/authz/me', '/branches'] },
    { name: 'a branch manager', user: { id: 'u2', name: 'Sami', role: 'branch_manager', org_id: 'o1', branch_id: 'b7' }, app: { selectedBranchId: 'b1' }, reads: ['/authz/me', '/branches'] },
    { name: 'platform staff with a shop picked', user: { id: 'u3', name: 'Ops', role: 'super_admin' }, app: { selectedOrgId: 'o9' }, reads: ['/branches'] },
    { name: 'platform staff without one', user: { id: 'u3', name: 'Ops', role: 'super_admin' }, app: {}, reads: [] },
  ];

  it.each(cases)('for $name are the requests the layout then makes', async ({ user, app, reads }) => {
    const storage = memoryStorage();
    storage.setItem('velmora.auth', JSON.stringify({ state: { user, token: 'tok' }, version: 0 }));
    storage.setItem('velmora.app', JSON.stringify({ state: app, version: 0 }));
    const sent: string[] = [];
    startLayoutReads(storage, {
      baseUrl: BASE,
      send: async (url) => {
        sent.push(new URL(String(url)).pathname.replace('/api', ''));
        return json(200, { early: String(url) });
      },
    });
    expect(sent).toEqual(reads);

    // The dashboard starts: its stores set the scope, its queries ask; no request goes out again.
    const transport = createTransport();
    createFrameStores({ storage, transport, queryClient: createQueryClient() });
    const doFetch = vi.fn(async () => json(200, { fresh: true }));
    const http = createHttpClient({ baseUrl: BASE, transport, fetch: doFetch });
    for (const path of reads) await http.request(path === '/branches' ? { url: path, params: BRANCH_PARAMS } : { url: path });
    expect(doFetch).not.toHaveBeenCalled();
  });

  it('start nothing without a stored session', () => {
    const send = vi.fn();
    startLayoutReads(memoryStorage(), { baseUrl: BASE, send });
    expect(send).not.toHaveBeenCalled();
  });
});
