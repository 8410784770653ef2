// What runs before a route loads: the sign-in guard and the restoring of remembered filters.
import { redirect } from '@tanstack/react-router';
import { frameStores, isTokenExpired } from '../session';
import { sessionStore } from '../session/storage';
import { loginRedirectFor } from './redirect';
import { mentionsSchema, readRemembered, rememberFilters, rememberedKey, restoredSearch, type Schema } from '../search';
import { stringifySearchObject } from './search-string';

/** Signed out, or signed in with a token that ran out more than 30 s ago: to the sign-in page. */
export function requireSession(href: string): void {
  const stores = frameStores();
  const { token } = stores.session.getState();
  if (token && isTokenExpired(token)) stores.signOut();
  if (!stores.session.getState().token) {
    throw redirect({ to: '/login', search: loginRedirectFor(href), replace: true });
  }
}

/** The sign-in and sign-up pages are for signed-out visitors. */
export function refuseSession(): void {
  if (frameStores().session.getState().token) throw redirect({ to: '/', replace: true });
}

function orgInContext(): string | null {
  const stores = frameStores();
  const user = stores.session.getState().user;
  if (!user) return null;
  return user.role === 'super_admin' ? stores.app.getState().selectedOrgId : (user.org_id ?? null);
}

export function listKey(path: string): string {
  return rememberedKey(frameStores().session.getState().user?.id, orgInContext(), path);
}

/** A list entered with nothing of its own in the address comes back as it was left. */
export function restoreRemembered(path: string, schema: Schema, raw: Record<string, unknown>): void {
  if (mentionsSchema(schema, raw)) return;
  const branchId = typeof raw.branchId === 'string' && raw.branchId !== '' ? raw.branchId : null;
  const restored = restoredSearch(schema, readRemembered(sessionStore(), listKey(path)), branchId);
  if (restored) throw redirect({ href: `${path}${stringifySearchObject({ ...raw, ...restored })}`, replace: true });
}

export function remember(path: string, schema: Schema, search: Record<string, unknown>): void {
  const branchId = typeof search.branchId === 'string' && search.branchId !== '' ? search.branchId : null;
  rememberFilters(sessionStore(), listKey(path), schema, search, branchId);
}
