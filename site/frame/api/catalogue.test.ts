import { readFileSync } from 'node:fs';
import { describe, expect, it, vi } from 'vitest';
import { cataloguePath, generatedPath, operationName, renderClient, type Catalogue } from './generate-client.mjs';
import * as api from './catalogue.gen';
import { cacheKey, fillPath, setHttpClient } from './call';
import type { HttpClient, RequestConfig } from './http';

const catalogue = JSON.parse(readFileSync(cataloguePath, 'utf8')) as Catalogue;

function recordingClient() {
  const calls: RequestConfig[] = [];
  const client: HttpClient = { baseUrl: '/api', request: async <T,>(c: RequestConfig) => (calls.push(c), { ok: true } as T) };
  setHttpClient(client);
  return calls;
}

describe('server API catalogue', () => {
  it('is the generated client of the current catalogue (run generate-client.mjs after editing it)', () => {
    expect(readFileSync(generatedPath, 'utf8')).toBe(renderClient(catalogue));
  });

  it('lists every operation once, with the form bodies and streams set apart', () => {
    const ops = catalogue.operations;
    expect(ops).toHaveLength(431);
    expect(new Set(ops.map((o) => `${o.method} ${o.path}`)).size).toBe(431);
    expect(new Set(ops.map((o) => o.path.split('/')[1])).size).toBe(51);
    expect(ops.filter((o) => o.body === 'form').map((o) => `${o.method} ${o.path}`).sort()).toEqual([
      'POST /orgs',
      'POST /uploads/menu-items/{itemId}',
      'PUT /orgs/{orgId}/card-image',
      'PUT /orgs/{orgId}/logo',
    ]);
    expect(ops.filter((o) => o.stream).map((o) => `${o.method} ${o.path}`).sort()).toEqual(['GET /realtime/stream', 'POST /ai/chat/stream']);
    expect(Object.keys(api.operations)).toHaveLength(431);
    expect('postAiChatStream' in api).toBe(false);
  });

  it.each([
    [{ method: 'GET', path: '/menu-items/{itemId}/studio' }, 'getMenuItemsByItemIdStudio'],
    [{ method: 'GET', path: '/staff/payroll/periods/{periodId}/export.csv' }, 'getStaffPayrollPeriodsByPeriodIdExportCsv'],
    [{ method: 'POST', path: '/bookings/{bookingId}/no-show' }, 'postBookingsByBookingIdNoShow'],
  ])('names %j as %s', (op, name) => {
    expect(operationName(op)).toBe(name);
  });

  it('fills paths in order and encodes their parameters', () => {
    expect(fillPath('/deals/{dealId}/branches/{branchId}', ['d 1', 'b/2'])).toBe('/deals/d%201/branches/b%2F2');
    expect(() => fillPath('/deals/{dealId}', [])).toThrow(/missing path parameter dealId/);
    expect(() => fillPath('/deals', ['x'])).toThrow(/too many/);
    expect(cacheKey(api.operations.getOrgsByOrgIdOnboarding, ['o1'])).toEqual(['/orgs/o1/onboarding']);
    expect(api.getAddonItemsKey({ branch_id: 'b1' })).toEqual(['/addon-items', { branch_id: 'b1' }]);
  });

  it('sends path, query, body and signal through the one client', async () => {
    const calls = recordingClient();
    const signal = new AbortController().signal;
    await api.putInsightsMarginTarget({ branch_id: 'b1' }, { target: 0.3 }, signal);
    await api.patchBranchesByBranchIdMutation().mutationFn({ path: ['b9'], body: { name: 'Heliopolis' } });
    await api.putOrgsByOrgIdLogo('o1', { logo: 'file' });
    await api.getStaffRosterQuery({ week: '2026-12-12' }).queryFn({ signal });
    expect(calls).toEqual([
      { url: '/insights/margin-target', method: 'PUT', params: { branch_id: 'b1' }, data: { target: 0.3 }, form: false, signal },
      { url: '/branches/b9', method: 'PATCH', params: undefined, data: { name: 'Heliopolis' }, form: false, signal: undefined },
      { url: '/orgs/o1/logo', method: 'PUT', params: undefined, data: { logo: 'file' }, form: true, signal: undefined },
      { url: '/staff/roster', method: 'GET', params: { week: '2026-12-12' }, data: undefined, form: false, signal },
    ]);
    expect(api.getStaffRosterQuery({ week: '2026-12-12' }).queryKey).toEqual(['/staff/roster', { week: '2026-12-12' }]);
    setHttpClient(null);
  });

  it('gives every read a key and a cached-query form and every write a mutation form', () => {
    const exported = api as unknown as Record<string, unknown>;
    for (const [name, op] of Object.entries(api.operations)) {
      if ('stream' in op) continue;
      expect(typeof exported[name], name).toBe('function');
      if (op.method === 'GET') {
        expect(typeof exported[`${name}Key`], name).toBe('function');
        expect(typeof exported[`${name}Query`], name).toBe('function');
      } else {
        expect(typeof exported[`${name}Mutation`], name).toBe('function');
      }
    }
    vi.restoreAllMocks();
  });
});

describe('failure reports of the page client', () => {
  it('name the status or the unreachable service and drop the query string', async () => {
    const { reportHttpFailure } = await import('./call');
    const { HttpClientError } = await import('./http');
    const config = { url: '/customers/search', method: 'get', params: { phone: '0101' }, headers: {}, fullUrl: '/api/customers/search?phone=0101' };
    const events: unknown[] = [];
    reportHttpFailure(new HttpClientError('Request failed with status code 502', 'ERR_BAD_RESPONSE', config, { status: 502, data: null, headers: {} }), (e) => events.push(e));
    reportHttpFailure(new HttpClientError('Network Error', 'ERR_NETWORK', config), (e) => events.push(e));
    expect(events).toEqual([
      expect.objectContaining({ tags: { component: 'api', operation: 'http_502' }, contexts: { request: { method: 'GET', url: '/customers/search', status: 502, code: 'ERR_BAD_RESPONSE' } } }),
      expect.objectContaining({ tags: { component: 'api', operation: 'unreachable' }, contexts: { request: { method: 'GET', url: '/customers/search', status: null, code: 'ERR_NETWORK' } } }),
    ]);
  });
});
