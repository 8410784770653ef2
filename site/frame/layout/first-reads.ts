// The reads of the signed-in layout's first render (the permission profile and the branch list),
// started by boot from the stored session while the dashboard's modules are still on their way.
// The layout's queries make the very same requests and take these answers over (api/early.ts).
import { decorate } from '../api/http';
import { startEarly } from '../api/early';
import { frameSettings } from '../api/env';
import { createTransport, requestScope, storedToken, type ScopeInput } from '../api/transport';
import { getAuthzMeKey, getBranchesKey } from '../api/catalogue.gen';
import { readPersisted, storedText, STORAGE_KEYS, type KeyValueStorage } from '../session/storage';

/** Every read of the branch list includes the warehouses. */
export const BRANCH_PARAMS = { include_warehouses: 'true' } as const;

/** Starts the layout's first reads for the session stored in `storage`, if there is one. */
export function startLayoutReads(storage: KeyValueStorage, options: { baseUrl?: string; send?: typeof fetch } = {}): void {
  const token = storedToken(storage);
  const stored = readPersisted(storage, STORAGE_KEYS.auth)?.user;
  if (!token || !stored || typeof stored !== 'object') return;
  const user = stored as ScopeInput;
  const app = readPersisted(storage, STORAGE_KEYS.app);
  // The same headers the session's stores will give these requests, or the answers go unused.
  const ctx = { ...createTransport(), token, ...requestScope(user, storedText(app?.selectedOrgId), storedText(app?.selectedBranchId)) };
  const base = options.baseUrl ?? frameSettings().apiUrl;
  // Platform staff have no profile of their own, and no branches until they pick a shop.
  if (user.role !== 'super_admin') startEarly(decorate({ url: String(getAuthzMeKey()[0]) }, ctx, base), options.send);
  if (ctx.orgId) startEarly(decorate({ url: String(getBranchesKey()[0]), params: BRANCH_PARAMS }, ctx, base), options.send);
}
