import { describe, expect, it } from 'vitest';
import { createHandledReporter, isSensitiveKey, redactEvent, scrubText, scrubUrl, type ReportEvent } from './scrub';

describe('scrubbing texts', () => {
  it.each([
    ['password=hunter2 and page=3', 'password=[redacted] and page=3'],
    ['customer_phone: 01012345678', 'customer_phone: [redacted]'],
    ['Authorization: Bearer abcdefgh12345678', 'Authorization: [redacted] [redacted]'],
    ['sent bearer abcdefgh12345678 along', 'sent bearer [redacted] along'],
    ['token eyJhbGciOiJI.payload.sig', 'token [redacted]'],
    ['short bearer abc stays', 'short bearer abc stays'],
    ['mail mona@example.com now', 'mail [redacted] now'],
    ['/order-now/zamalek-cafe/menu', '/order-now/[redacted]/menu'],
    ['/now/abc123', '/now/[redacted]'],
    ['call 010 1234 5678 today', 'call [redacted] today'],
    ['call +966 50 123 4567', 'call [redacted]'],
    ['ring 0020-10-1234-5678', 'ring [redacted]'],
    ['order 123456789 total', 'order 123456789 total'],
    ['dated 2026-12-14', 'dated 2026-12-14'],
    ['branch_id=42', 'branch_id=42'],
  ])('%s', (input, expected) => {
    expect(scrubText(input)).toBe(expected);
  });

  it('cuts URLs at the query string', () => {
    expect(scrubUrl('/api/customers/search?phone=0101&x=1#top')).toBe('/api/customers/search');
  });

  it.each([
    ['name', true], ['display_name', true], ['PIN', true], ['floor', true], ['floor_id', false],
    ['os.name', false], ['app.name', false], ['branch_id', false], ['x-api-key', false], ['api_key', true],
  ])('key %s sensitive: %s', (key, sensitive) => {
    expect(isSensitiveKey(key)).toBe(sensitive);
  });
});

describe('redacting events', () => {
  it('removes personal fields and walks nested data', () => {
    let deep: Record<string, unknown> = { leaf: 'x' };
    for (let i = 0; i < 14; i++) deep = { next: deep };
    const event: ReportEvent = {
      message: 'failed for mona@example.com',
      user: { id: 'u1' },
      server_name: 'host',
      request: { url: 'https://x/api/a?token=1', headers: { Authorization: 'Bearer x', Accept: 'json' }, data: { a: 1 }, cookies: 'c', query_string: 'q' },
      tags: { component: 'api', customer_name: 'Ali' },
      contexts: { os: { name: 'macOS' }, order: { customer: { phone: '0101' }, total: 5 } },
      extra: { deep },
      breadcrumbs: [{ message: 'GET /now/abc', data: { email: 'a@b.co', status: 200 } }],
      exception: { values: [{ type: 'Error', value: 'pin=1234' }] },
    };
    const out = redactEvent(event);
    expect(out.user).toBeUndefined();
    expect(out.server_name).toBeUndefined();
    expect(out.message).toBe('failed for [redacted]');
    expect(out.request).toEqual({ url: 'https://x/api/a', headers: { Authorization: '[redacted]', Accept: 'json' } });
    expect(out.tags).toEqual({ component: 'api', customer_name: '[redacted]' });
    expect(out.contexts).toEqual({ os: { name: 'macOS' }, order: { customer: '[redacted]', total: 5 } });
    expect(out.breadcrumbs).toEqual([{ message: 'GET /now/[redacted]', data: { email: '[redacted]', status: 200 } }]);
    expect(out.exception?.values?.[0]?.value).toBe('pin=[redacted]');
    expect(JSON.stringify(out.extra)).toContain('"[redacted]"');
    expect(JSON.stringify(out.extra)).not.toContain('leaf');
  });
});

describe('handled failure reports', () => {
  it('reports each component, operation and message once per five minutes', () => {
    let now = 0;
    const sent: ReportEvent[] = [];
    const r = createHandledReporter((e) => sent.push(e), () => now);
    expect(r.report('menu', 'save', new Error('boom for a@b.co'))).toBe(true);
    expect(r.report('menu', 'save', new Error('boom for c@d.co'))).toBe(false);
    expect(r.report('menu', 'load', new Error('boom'))).toBe(true);
    now = 5 * 60_000;
    expect(r.report('menu', 'save', new Error('boom for a@b.co'))).toBe(true);
    expect(sent[0]).toMatchObject({ level: 'error', message: 'boom for [redacted]', tags: { component: 'menu', operation: 'save' }, fingerprint: ['menu', 'save'] });
  });

  it('forgets everything once 256 keys are held', () => {
    const sent: ReportEvent[] = [];
    const r = createHandledReporter((e) => sent.push(e), () => 0);
    for (let i = 0; i < 256; i++) r.report('c', `op${i}`, 'x');
    expect(r.report('c', 'op0', 'x')).toBe(true);
  });
});
