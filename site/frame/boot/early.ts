// What boot can start before the dashboard mounts, judged from the address and the stored
// session alone (the route tree is not loaded yet).
import { liveStoredToken } from '../session/token';
import type { KeyValueStorage } from '../session/storage';

/**
 * Whether the page will most likely land in the signed-in layout: a live session is stored and
 * the address is not onboarding. The sign-in pages send a signed-in user on to the layout too.
 */
export function opensSignedInLayout(pathname: string, storage: KeyValueStorage, nowMs: number = Date.now()): boolean {
  const path = pathname.replace(/\/+$/, '') || '/';
  if (path === '/onboarding' || path.startsWith('/onboarding/')) return false;
  return liveStoredToken(storage, nowMs) !== null;
}
