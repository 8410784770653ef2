import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { createHttpClient, type HttpClientError } from './http';
import { createQueryClient } from './query';
import { createTransport } from './transport';
import { createFrameStores, type SessionUser } from '../session/session';
import { memoryStorage } from '../session/storage';

// A small in-process service: each path decides the answer, and every request is recorded
// with its headers and the (possibly faked) clock.

interface Hit {
  method: string;
  url: string;
  headers: IncomingMessage['headers'];
  at: number;
  body: string;
}

let server: Server;
let base: string;
const hits: Hit[] = [];
const pending: ServerResponse[] = [];

function reply(res: ServerResponse, status: number, body: unknown): void {
  res.writeHead(status, { 'Content-Type': 'application/json' });
  res.end(JSON.stringify(body));
}

beforeAll(async () => {
  server = createServer((req, res) => {
    let body = '';
    req.on('data', (c: Buffer) => (body += c.toString('latin1')));
    req.on('end', () => {
      const url = req.url ?? '';
      hits.push({ method: req.method ?? '', url, headers: req.headers, at: Date.now(), body });
      const path = url.replace(/^\/api/, '').split('?')[0] ?? '';
      if (path.startsWith('/status/')) return reply(res, Number(path.slice(8)), { error: `Status ${path.slice(8)}` });
      if (path.startsWith('/public/') || path === '/me') return reply(res, 401, { error: 'Unauthorized: token expired' });
      if (path === '/hang') return void pending.push(res);
      reply(res, 200, { ok: true, path });
    });
  });
  await new Promise<void>((r) => server.listen(0, '127.0.0.1', r));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}/api`;
});

afterAll(async () => {
  for (const res of pending) res.destroy();
  server.closeAllConnections();
  await new Promise((r) => server.close(r));
});

// Lets real socket I/O run while the faked clock stands still.
async function settleIo(rounds = 20): Promise<void> {
  for (let i = 0; i < rounds; i++) await new Promise((r) => setImmediate(r));
}

afterEach(() => {
  hits.length = 0;
  vi.useRealTimers();
});

function setup(user: SessionUser | null, app: Record<string, unknown> = {}, path = '/menu?tab=items') {
  const storage = memoryStorage();
  storage.setItem('velmora.app', JSON.stringify({ state: app, version: 0 }));
  if (user) storage.setItem('velmora.auth', JSON.stringify({ state: { user, token: 'tok-123' }, version: 0 }));
  const transport = createTransport();
  const queryClient = createQueryClient();
  const clear = vi.spyOn(queryClient, 'clear');
  const replace = vi.fn();
  const stores = createFrameStores({
    storage,
    transport,
    queryClient,
    location: () => ({ pathname: path.split('?')[0] ?? '', search: path.includes('?') ? `?${path.split('?')[1]}` : '', replace }),
  });
  const reported: HttpClientError[] = [];
  const client = createHttpClient({ baseUrl: base, transport, reportFailure: (e) => reported.push(e) });
  return { storage, transport, queryClient, stores, client, replace, clear, reported };
}

const manager: SessionUser = { id: 'u1', name: 'Mona', role: 'branch_manager', org_id: 'org-1', branch_id: 'br-own' };
const owner: SessionUser = { id: 'u2', name: 'Omar', role: 'org_admin', org_id: 'org-1' };
const operator: SessionUser = { id: 'u3', name: 'Sara', role: 'super_admin' };

describe('request decoration', () => {
  it.each([
    ['a branch manager always sends their own branch', manager, { selectedBranchId: 'br-other' }, 'org-1', 'br-own'],
    ['an owner sends the selected branch', owner, { selectedBranchId: 'br-2' }, 'org-1', 'br-2'],
    ['an owner on all branches sends no branch', owner, {}, 'org-1', undefined],
    ['an operator sends the chosen organisation', operator, { selectedOrgId: 'org-9' }, 'org-9', undefined],
  ])('%s', async (_name, user, app, org, branch) => {
    const { client } = setup(user, app);
    await client.request({ url: '/menu-items' });
    const h = hits[0]!.headers;
    expect(h.authorization).toBe('Bearer tok-123');
    expect(h['x-org-id']).toBe(org);
    expect(h['x-branch-id']).toBe(branch);
    expect(h['content-type']).toBe('application/json');
  });

  it('sends no credentials when signed out', async () => {
    const { client } = setup(null);
    await client.request({ url: '/timezones' });
    expect(hits[0]!.headers.authorization).toBeUndefined();
    expect(hits[0]!.headers['x-org-id']).toBeUndefined();
  });

  it('asks for warehouses on every branch list read, and only there', async () => {
    const { client } = setup(owner);
    await client.request({ url: '/branches' });
    await client.request({ url: '/branches', params: { q: 'nasr', include_warehouses: false, page: undefined } });
    await client.request({ url: '/branches', method: 'POST', data: { name: 'Zamalek' } });
    await client.request({ url: '/branches/b1' });
    expect(hits.map((h) => `${h.method} ${h.url}`)).toEqual([
      'GET /api/branches?include_warehouses=true',
      'GET /api/branches?include_warehouses=false&q=nasr',
      'POST /api/branches',
      'GET /api/branches/b1',
    ]);
    expect(JSON.parse(hits[2]!.body)).toEqual({ name: 'Zamalek' });
  });

  it('sends multipart forms with files under their own names', async () => {
    const { client } = setup(owner);
    const file = new File([new Uint8Array([1, 2, 3])], 'logo.png', { type: 'image/png' });
    await client.request({ url: '/orgs/o1/logo', method: 'PUT', form: true, data: { logo: file, public: true, skipped: undefined, rank: 3 } });
    const h = hits[0]!;
    expect(h.headers['content-type']).toMatch(/^multipart\/form-data; boundary=/);
    expect(h.body).toContain('name="logo"; filename="logo.png"');
    expect(h.body).toContain('name="public"\r\n\r\ntrue');
    expect(h.body).toContain('name="rank"\r\n\r\n3');
    expect(h.body).not.toContain('skipped');
  });

  it('resolves to the body and rejects with status and envelope', async () => {
    const { client } = setup(owner);
    await expect(client.request({ url: '/x' })).resolves.toEqual({ ok: true, path: '/x' });
    const error = (await client.request({ url: '/status/409' }).catch((e: unknown) => e)) as HttpClientError;
    expect(error.response?.status).toBe(409);
    expect(error.response?.data).toEqual({ error: 'Status 409' });
    expect(error.config.method).toBe('GET');
  });
});

describe('unauthorised answers', () => {
  it('ten parallel 401s sign out once and navigate once', async () => {
    const { client, stores, replace, clear } = setup(owner, { selectedOrgId: 'org-1', language: 'en' });
    const results = await Promise.allSettled(Array.from({ length: 10 }, () => client.request({ url: '/me' })));
    expect(results.every((r) => r.status === 'rejected')).toBe(true);
    expect(replace).toHaveBeenCalledTimes(1);
    expect(replace).toHaveBeenCalledWith('/login?redirect=%2Fmenu%3Ftab%3Ditems');
    expect(clear).toHaveBeenCalledTimes(1);
    expect(stores.session.getState().token).toBeNull();
    expect(stores.app.getState().selectedOrgId).toBeNull();
    expect(stores.app.getState().language).toBe('en');
  });

  it('does not navigate when already on the sign-in page', async () => {
    const { client, stores, replace } = setup(owner, {}, '/login');
    await client.request({ url: '/me' }).catch(() => undefined);
    expect(stores.session.getState().token).toBeNull();
    expect(replace).not.toHaveBeenCalled();
  });

  it('keeps the session for public endpoints and for requests sent without a token', async () => {
    const signedIn = setup(owner);
    await signedIn.client.request({ url: '/public/signup/verify', method: 'POST', data: {} }).catch(() => undefined);
    expect(signedIn.stores.session.getState().token).toBe('tok-123');
    expect(signedIn.replace).not.toHaveBeenCalled();

    const signedOut = setup(null);
    const handler = vi.fn();
    signedOut.transport.setOnUnauthorized(handler);
    await signedOut.client.request({ url: '/me' }).catch(() => undefined);
    expect(handler).not.toHaveBeenCalled();
  });
});

describe('failures', () => {
  it('reports server faults and unreachable services only', async () => {
    const { client, reported } = setup(owner);
    await client.request({ url: '/status/503' }).catch(() => undefined);
    await client.request({ url: '/status/404' }).catch(() => undefined);
    await client.request({ url: '/status/422' }).catch(() => undefined);
    const ctrl = new AbortController();
    const cancelled = client.request({ url: '/hang', signal: ctrl.signal }).catch((e: HttpClientError) => e);
    await vi.waitFor(() => expect(pending.length).toBeGreaterThan(0));
    ctrl.abort();
    expect(((await cancelled) as HttpClientError).code).toBe('ERR_CANCELED');
    const unreachable = createHttpClient({ baseUrl: 'http://127.0.0.1:1', transport: createTransport(), reportFailure: (e) => reported.push(e) });
    await unreachable.request({ url: '/x' }).catch(() => undefined);
    expect(reported.map((e) => e.response?.status ?? e.code)).toEqual([503, 'ERR_NETWORK']);
  });

  it('gives up after 20 seconds without an answer', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { client } = setup(owner);
    const outcome = client.request({ url: '/hang' }).catch((e: HttpClientError) => e);
    while (hits.length === 0) await settleIo();
    await vi.advanceTimersByTimeAsync(19_999);
    await settleIo();
    expect(await Promise.race([outcome, Promise.resolve('still waiting')])).toBe('still waiting');
    await vi.advanceTimersByTimeAsync(1);
    const error = (await outcome) as HttpClientError;
    expect(error.code).toBe('ECONNABORTED');
    expect(error.response).toBeUndefined();
  });
});

describe('retry policy of cached queries', () => {
  async function attempts(status: number): Promise<number[]> {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
    const { client, queryClient } = setup(owner);
    const done = queryClient
      .fetchQuery({ queryKey: [`/status/${status}`], queryFn: ({ signal }) => client.request({ url: `/status/${status}`, signal }) })
      .catch((e: unknown) => e);
    let settled = false;
    void done.then(() => (settled = true));
    for (let i = 0; i < 400 && !settled; i++) {
      await settleIo();
      await vi.advanceTimersByTimeAsync(50);
    }
    await done;
    const t0 = hits[0]!.at;
    return hits.map((h) => Math.floor((h.at - t0) / 100) * 100);
  }

  it.each([
    [500, [0, 1_000]],
    [429, [0, 2_000, 6_000, 14_000]],
    [404, [0]],
    [403, [0]],
  ])('status %d is tried at %j ms', async (status, expected) => {
    expect(await attempts(status)).toEqual(expected);
  });
});
