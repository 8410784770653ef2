// Reads started before the dashboard's modules have arrived. Boot asks for what the first
// screen is certain to ask for; the HTTP client's first request with the same method, address
// and headers takes that answer over instead of asking again, and handles it as its own (status,
// body, failures). An answer nobody takes soon is dropped, so nothing stale is ever handed out.
import type { ResolvedRequest } from './http';

/** How long an early answer waits to be taken. */
export const EARLY_ANSWER_TTL_MS = 10_000;

const waiting = new Map<string, { answer: Promise<Response>; expires: number }>();

function keyOf(method: string, fullUrl: string, headers: Record<string, string>): string {
  const sorted = Object.keys(headers)
    .sort()
    .map((name) => [name.toLowerCase(), headers[name]]);
  return JSON.stringify([method.toUpperCase(), fullUrl, sorted]);
}

/** Starts a read now; `send` is the page's fetch. A failed start is left to the real request. */
export function startEarly(request: ResolvedRequest, send: typeof fetch = (...args) => globalThis.fetch(...args), nowMs = Date.now()): void {
  if (request.method !== 'GET') return;
  const key = keyOf(request.method, request.fullUrl, request.headers);
  if (waiting.has(key)) return;
  const answer = send(request.fullUrl, { method: 'GET', headers: request.headers });
  // Nobody may take it; its failure must not surface as an unhandled rejection.
  answer.catch(() => undefined);
  waiting.set(key, { answer, expires: nowMs + EARLY_ANSWER_TTL_MS });
}

/** The early answer to exactly this request, once; null when there is none (or it is too old). */
export function takeEarly(method: string, fullUrl: string, headers: Record<string, string>, nowMs = Date.now()): Promise<Response> | null {
  if (waiting.size === 0) return null;
  const key = keyOf(method, fullUrl, headers);
  const entry = waiting.get(key);
  if (!entry) return null;
  waiting.delete(key);
  return entry.expires >= nowMs ? entry.answer : null;
}

/** Tests start from nothing. */
export function clearEarlyForTesting(): void {
  waiting.clear();
}
