import { createServer, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { createFrameParser, prefixesFor, startLiveUpdates, type StreamFrame } from './live';

describe('frame parsing', () => {
  it('handles a frame split across reads once, when its blank line arrives', () => {
    const frames: StreamFrame[] = [];
    const p = createFrameParser((f) => frames.push(f));
    p.push('id: 7\r\nevent: ticket.tab');
    expect(frames).toEqual([]);
    p.push('le_changed\r\ndata: {"a":1}\r\n');
    expect(frames).toEqual([]);
    p.push('\r\n: keep-alive\n\n');
    expect(frames).toEqual([{ event: 'ticket.table_changed', data: '{"a":1}', id: '7' }]);
  });

  it('joins data lines, defaults the event name and ignores empty frames', () => {
    const frames: StreamFrame[] = [];
    const p = createFrameParser((f) => frames.push(f));
    p.push('data: one\ndata:two\ndata:  three\n\n:comment only\n\n\n\nevent:x\n\n');
    expect(frames).toEqual([
      { event: 'message', data: 'one\ntwo\n three', id: null },
      { event: 'x', data: '', id: null },
    ]);
  });

  it.each([
    ['resync', ['/']],
    ['booking.created', ['/bookings', '/floor']],
    ['table.moved', ['/floor']],
    ['transfer.done', ['/floor']],
    ['ticket.table_changed', ['/floor', '/open-tickets']],
    ['ticket.closed', ['/open-tickets', '/floor']],
    ['delivery.assigned', ['/delivery-orders']],
    ['kitchen.bumped', ['/kitchen']],
    ['till.closed', ['/tills', '/reports']],
    ['payment_methods.availability_changed', ['/payment-methods']],
    ['payment_methods.other', []],
    ['branch.settings_changed', ['/branches']],
    ['branch.plan_changed', ['/branch-plan', '/kitchen']],
    ['message', []],
  ])('%s invalidates %j', (event, prefixes) => {
    expect(prefixesFor(event)).toEqual(prefixes);
  });
});

describe('live stream against a server', () => {
  let server: Server;
  let base: string;
  const streams: ServerResponse[] = [];
  const seen: { url: string; headers: Record<string, unknown> }[] = [];
  let answer = 200;

  beforeAll(async () => {
    server = createServer((req, res) => {
      seen.push({ url: req.url ?? '', headers: req.headers });
      if (answer !== 200) {
        res.writeHead(answer);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': 'text/event-stream' });
      res.write(': hello\n\n');
      streams.push(res);
    });
    await new Promise<void>((r) => server.listen(0, '127.0.0.1', r));
    base = `http://127.0.0.1:${(server.address() as AddressInfo).port}/api`;
  });

  afterAll(async () => {
    server.closeAllConnections();
    await new Promise((r) => server.close(r));
  });

  it('invalidates once per frame, resumes from the last id and stops on 403', async () => {
    const invalidated: string[][] = [];
    const timers: number[] = [];
    let pendingReconnect: (() => void) | null = null;
    const live = startLiveUpdates({
      baseUrl: base,
      branchId: 'b1',
      invalidate: (p) => invalidated.push(p),
      headers: (extra) => ({ ...extra, Authorization: 'Bearer t' }),
      setTimer: (fn, ms) => {
        timers.push(ms);
        pendingReconnect = fn;
        return 1;
      },
    });
    await vi.waitFor(() => expect(streams.length).toBe(1));
    expect(seen[0]!.url).toBe('/api/realtime/stream?branch_id=b1&topics=floor%2Ctickets%2Cbookings%2Cdelivery%2Ctills%2Ckitchen');
    expect(seen[0]!.headers.accept).toBe('text/event-stream');
    expect(seen[0]!.headers['last-event-id']).toBeUndefined();

    streams[0]!.write('id: 41\nevent: ticket.table_');
    await new Promise((r) => setTimeout(r, 30));
    expect(invalidated).toEqual([]);
    streams[0]!.write('changed\ndata: {}\n\n');
    await vi.waitFor(() => expect(invalidated).toEqual([['/floor', '/open-tickets']]));

    streams[0]!.end();
    await vi.waitFor(() => expect(timers).toEqual([1_000]));
    pendingReconnect!();
    await vi.waitFor(() => expect(streams.length).toBe(2));
    expect(seen[1]!.headers['last-event-id']).toBe('41');

    answer = 403;
    streams[1]!.end();
    await vi.waitFor(() => expect(timers).toEqual([1_000, 1_000]));
    pendingReconnect!();
    await vi.waitFor(() => expect(seen.length).toBe(3));
    await new Promise((r) => setTimeout(r, 30));
    expect(timers).toEqual([1_000, 1_000]);
    live.stop();
  });
});

describe('reconnect schedule', () => {
  it('waits 1, 2, 5, 10, then 30 s while the service is unreachable, and stops for good', async () => {
    const timers: number[] = [];
    let next: (() => void) | null = null;
    const fetch = vi.fn(async () => {
      throw new TypeError('fetch failed');
    });
    const live = startLiveUpdates({
      baseUrl: '/api',
      branchId: 'b1',
      invalidate: () => undefined,
      fetch: fetch as unknown as typeof globalThis.fetch,
      headers: (h) => h,
      setTimer: (fn, ms) => {
        timers.push(ms);
        next = fn;
        return timers.length;
      },
      clearTimer: () => (next = null),
    });
    for (let i = 0; i < 6; i++) {
      await vi.waitFor(() => expect(timers.length).toBe(i + 1));
      next!();
    }
    await vi.waitFor(() => expect(timers.length).toBe(7));
    expect(timers).toEqual([1_000, 2_000, 5_000, 10_000, 30_000, 30_000, 30_000]);
    live.stop();
    expect(next).toBeNull();
    expect(fetch).toHaveBeenCalledTimes(7);
  });
});
