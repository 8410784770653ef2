// The token's own expiry, readable without the stores (and without React), so that boot can
// tell a live session from a stale one before the dashboard's modules arrive.
import { readPersisted, STORAGE_KEYS, type KeyValueStorage } from './storage';

/**
 * Whether a signed token's `exp` (seconds) lies more than `leewayMs` in the past. A token
 * whose payload cannot be read is left for the service to judge.
 */
export function isTokenExpired(token: string | null, nowMs: number = Date.now(), leewayMs = 30_000): boolean {
  if (!token) return true;
  const payload = token.split('.')[1];
  if (!payload) return false;
  try {
    const json = atob(payload.replace(/-/g, '+').replace(/_/g, '/').padEnd(Math.ceil(payload.length / 4) * 4, '='));
    const exp = (JSON.parse(json) as { exp?: unknown }).exp;
    return typeof exp === 'number' && exp * 1000 < nowMs - leewayMs;
  } catch {
    return false;
  }
}

/** The stored session's token while it is still good, else null. */
export function liveStoredToken(storage: KeyValueStorage, nowMs: number = Date.now()): string | null {
  const token = readPersisted(storage, STORAGE_KEYS.auth)?.token;
  return typeof token === 'string' && token !== '' && !isTokenExpired(token, nowMs) ? token : null;
}
