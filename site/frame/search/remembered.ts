// Remembered list filters: per user, organisation and route, in session storage (a plain map
// when session storage is unavailable), erased on sign-out.
import { STORAGE_KEYS, type KeyValueStorage } from '../session/storage';
import { nonDefaults, type Schema } from './params';

export interface Remembered {
  search: Record<string, unknown>;
  branchId: string | null;
}

export function rememberedKey(userId: string | null | undefined, orgId: string | null | undefined, path: string): string {
  return `${STORAGE_KEYS.listPrefix}${userId || '_'}:${orgId || '_'}:${path}`;
}

export function rememberFilters(storage: KeyValueStorage, key: string, schema: Schema, search: Record<string, unknown>, branchId: string | null): void {
  const kept = nonDefaults(schema, search);
  try {
    if (Object.keys(kept).length === 0) storage.removeItem(key);
    else storage.setItem(key, JSON.stringify({ search: kept, branchId: branchId ?? null }));
  } catch {
    // a full or refused storage only costs the memory of this list
  }
}

export function readRemembered(storage: KeyValueStorage, key: string): Remembered | null {
  let raw: string | null;
  try {
    raw = storage.getItem(key);
  } catch {
    return null;
  }
  if (!raw) return null;
  try {
    const value = JSON.parse(raw) as unknown;
    if (!value || typeof value !== 'object' || Array.isArray(value)) return null;
    const v = value as Record<string, unknown>;
    if (!v.search || typeof v.search !== 'object' || Array.isArray(v.search)) return null;
    return { search: v.search as Record<string, unknown>, branchId: typeof v.branchId === 'string' ? v.branchId : null };
  } catch {
    return null;
  }
}

/**
 * What to restore when a list is entered bare: the remembered values, without the branch-scoped
 * ones when they were remembered for another branch. Null when there is nothing to restore.
 */
export function restoredSearch(schema: Schema, remembered: Remembered | null, branchId: string | null): Record<string, unknown> | null {
  if (!remembered) return null;
  const sameBranch = (remembered.branchId ?? null) === (branchId ?? null);
  const out: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(remembered.search)) {
    const def = schema[name];
    if (!def) continue;
    if (def.branchScoped && !sameBranch) continue;
    const parsed = def.parse(value);
    if (parsed !== undefined && !Object.is(parsed, def.fallback)) out[name] = parsed;
  }
  return Object.keys(out).length ? out : null;
}

export function eraseRemembered(storage: KeyValueStorage): void {
  for (const key of storage.keys()) if (key.startsWith(STORAGE_KEYS.listPrefix)) storage.removeItem(key);
}
