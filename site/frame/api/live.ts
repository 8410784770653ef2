import { streamingHeaders } from './transport';

// The live updates stream of the selected branch. Frames only say what changed; the answer
// is to mark the matching cached answers stale so whatever is on screen fetches again.

export interface StreamFrame {
  event: string;
  data: string;
  id: string | null;
}

/** Cuts a server-sent-events body into frames across arbitrary chunk boundaries. */
export function createFrameParser(onFrame: (frame: StreamFrame) => void): { push(chunk: string): void } {
  let buffer = '';
  return {
    push(chunk) {
      buffer = (buffer + chunk).replace(/\r\n/g, '\n');
      let cut: number;
      while ((cut = buffer.indexOf('\n\n')) !== -1) {
        const block = buffer.slice(0, cut);
        buffer = buffer.slice(cut + 2);
        let event = 'message';
        const data: string[] = [];
        let id: string | null = null;
        let fields = 0;
        for (const line of block.split('\n')) {
          if (line === '' || line.startsWith(':')) continue;
          const colon = line.indexOf(':');
          const field = colon === -1 ? line : line.slice(0, colon);
          let value = colon === -1 ? '' : line.slice(colon + 1);
          if (value.startsWith(' ')) value = value.slice(1);
          fields++;
          if (field === 'event') event = value;
          else if (field === 'data') data.push(value);
          else if (field === 'id') id = value;
        }
        if (fields > 0) onFrame({ event, data: data.join('\n'), id });
      }
    },
  };
}

export function prefixesFor(event: string): string[] {
  if (event === 'resync') return ['/'];
  if (event.startsWith('booking.')) return ['/bookings', '/floor'];
  if (event.startsWith('floor.') || event.startsWith('table.') || event.startsWith('transfer.')) return ['/floor'];
  if (event === 'ticket.table_changed') return ['/floor', '/open-tickets'];
  if (event.startsWith('ticket.')) return ['/open-tickets', '/floor'];
  if (event.startsWith('delivery.')) return ['/delivery-orders'];
  if (event.startsWith('kitchen.')) return ['/kitchen'];
  if (event.startsWith('till.')) return ['/tills', '/reports'];
  if (event === 'payment_methods.availability_changed') return ['/payment-methods'];
  if (event === 'branch.settings_changed') return ['/branches'];
  if (event === 'branch.plan_changed') return ['/branch-plan', '/kitchen'];
  return [];
}

export const RECONNECT_DELAYS_MS = [1_000, 2_000, 5_000, 10_000, 30_000] as const;
export const LIVE_TOPICS = 'floor,tickets,bookings,delivery,tills,kitchen';

export interface LiveUpdatesOptions {
  baseUrl: string;
  branchId: string;
  invalidate: (prefixes: string[]) => void;
  fetch?: typeof fetch;
  headers?: (extra: Record<string, string>) => Record<string, string>;
  setTimer?: (fn: () => void, ms: number) => unknown;
  clearTimer?: (handle: unknown) => void;
}

export interface LiveUpdates {
  stop(): void;
}

export function startLiveUpdates(options: LiveUpdatesOptions): LiveUpdates {
  const doFetch = options.fetch ?? ((...a: Parameters<typeof fetch>) => globalThis.fetch(...a));
  const headers = options.headers ?? ((extra) => streamingHeaders(extra));
  const setTimer = options.setTimer ?? ((fn, ms) => setTimeout(fn, ms));
  const clearTimer = options.clearTimer ?? ((h) => clearTimeout(h as ReturnType<typeof setTimeout>));
  let stopped = false;
  let attempt = 0;
  let lastEventId: string | null = null;
  let controller: AbortController | null = null;
  let timer: unknown = null;

  const url =
    `${options.baseUrl.replace(/\/+$/, '')}/realtime/stream?` +
    new URLSearchParams({ branch_id: options.branchId, topics: LIVE_TOPICS }).toString();

  function reconnect(): void {
    if (stopped) return;
    const delay = RECONNECT_DELAYS_MS[Math.min(attempt, RECONNECT_DELAYS_MS.length - 1)] ?? 30_000;
    attempt++;
    timer = setTimer(() => {
      timer = null;
      void connect();
    }, delay);
  }

  async function connect(): Promise<void> {
    if (stopped) return;
    controller = new AbortController();
    const extra: Record<string, string> = { Accept: 'text/event-stream' };
    if (lastEventId !== null) extra['Last-Event-ID'] = lastEventId;
    try {
      const res = await doFetch(url, { method: 'GET', headers: headers(extra), signal: controller.signal });
      if (res.status === 403) {
        stopped = true;
        return;
      }
      if (!res.ok || !res.body) throw new Error(`stream answered ${res.status}`);
      attempt = 0;
      const parser = createFrameParser((frame) => {
        if (frame.id !== null) lastEventId = frame.id;
        const prefixes = prefixesFor(frame.event);
        if (prefixes.length > 0) options.invalidate(prefixes);
      });
      const reader = res.body.getReader();
      const decoder = new TextDecoder();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parser.push(decoder.decode(value, { stream: true }));
      }
    } catch {
      // Read errors are expected (sleep, network changes); the schedule below takes care.
    }
    if (!stopped) reconnect();
  }

  void connect();
  return {
    stop() {
      stopped = true;
      if (timer !== null) clearTimer(timer);
      timer = null;
      controller?.abort();
    },
  };
}
