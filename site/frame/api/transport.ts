import { localStore, readPersisted, STORAGE_KEYS, type KeyValueStorage } from '../session/storage';

// The one record the HTTP client reads on every request. The stores push into it; the
// client never reads the stores directly, so requests made before React mounts work too.

export interface TransportContext {
  token: string | null;
  orgId: string | null;
  branchId: string | null;
  onUnauthorized: (() => void) | null;
  setToken(token: string | null): void;
  setOrg(orgId: string | null): void;
  setBranch(branchId: string | null): void;
  setOnUnauthorized(handler: (() => void) | null): void;
}

export function createTransport(): TransportContext {
  const ctx: TransportContext = {
    token: null,
    orgId: null,
    branchId: null,
    onUnauthorized: null,
    setToken: (token) => void (ctx.token = token),
    setOrg: (orgId) => void (ctx.orgId = orgId),
    setBranch: (branchId) => void (ctx.branchId = branchId),
    setOnUnauthorized: (handler) => void (ctx.onUnauthorized = handler),
  };
  return ctx;
}

/** The stored session token, so that the very first request of a page is already authorised. */
export function storedToken(storage: KeyValueStorage): string | null {
  const token = readPersisted(storage, STORAGE_KEYS.auth)?.token;
  return typeof token === 'string' && token !== '' ? token : null;
}

/** What a signed-in user's requests speak for: the stored user and the app's chosen scope. */
export interface ScopeInput {
  role?: unknown;
  org_id?: string | null | undefined;
  branch_id?: string | null | undefined;
}

/**
 * The organisation and branch sent with every request: platform staff speak for the
 * organisation they picked, everyone else for their own; branch managers and cashiers always
 * for their own branch, others for the branch they picked.
 */
export function requestScope(
  user: ScopeInput | null,
  selectedOrgId: string | null,
  selectedBranchId: string | null,
): { orgId: string | null; branchId: string | null } {
  const own = user?.role === 'branch_manager' || user?.role === 'teller' ? (user.branch_id ?? null) : null;
  return {
    orgId: user?.role === 'super_admin' ? selectedOrgId : (user?.org_id ?? null),
    branchId: own ?? selectedBranchId,
  };
}

export const transport: TransportContext = createTransport();
transport.setToken(storedToken(localStore()));

/** Headers for the requests that read a body stream and so bypass the HTTP client. */
export function streamingHeaders(
  extra: Record<string, string> = {},
  ctx: TransportContext = transport,
): Record<string, string> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json', ...extra };
  if (ctx.token) headers.Authorization = `Bearer ${ctx.token}`;
  if (ctx.orgId) headers['X-Org-Id'] = ctx.orgId;
  if (ctx.branchId) headers['X-Branch-Id'] = ctx.branchId;
  return headers;
}
