// Every persistent key of the dashboard goes through this wrapper. Browsers with storage
// disabled (private windows, full quota, embedded views with storage off) throw on access;
// the dashboard then keeps its entries in memory for the life of the page instead of failing.

export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
  keys(): string[];
}

export const PROBE_KEY = '__velmora_probe__';

export const STORAGE_KEYS = {
  auth: 'velmora.auth',
  app: 'velmora.app',
  theme: 'velmora.theme',
  lang: 'velmora.lang',
  // Reserved for an older token entry: never read, kept so nothing else takes the name.
  token: 'velmora.token',
  listPrefix: 'velmora.list.',
  // Columns a user hid in a table, per table: velmora.table.<table id>.
  tablePrefix: 'velmora.table.',
} as const;

export function memoryStorage(): KeyValueStorage {
  const map = new Map<string, string>();
  return {
    getItem: (key) => map.get(key) ?? null,
    setItem: (key, value) => void map.set(key, String(value)),
    removeItem: (key) => void map.delete(key),
    keys: () => [...map.keys()],
  };
}

/** Wraps a web Storage so that no access can throw; falls back to memory when the probe fails. */
export function createStorage(backing: Storage | null | undefined): KeyValueStorage {
  let store: Storage | null = null;
  try {
    if (backing) {
      backing.setItem(PROBE_KEY, '1');
      backing.removeItem(PROBE_KEY);
      store = backing;
    }
  } catch {
    store = null;
  }
  if (!store) return memoryStorage();
  const s = store;
  return {
    getItem(key) {
      try {
        return s.getItem(key);
      } catch {
        return null;
      }
    },
    setItem(key, value) {
      try {
        s.setItem(key, value);
      } catch {
        /* a failed write is dropped */
      }
    },
    removeItem(key) {
      try {
        s.removeItem(key);
      } catch {
        /* ignore */
      }
    },
    keys() {
      try {
        const out: string[] = [];
        for (let i = 0; i < s.length; i++) {
          const k = s.key(i);
          if (k !== null) out.push(k);
        }
        return out;
      } catch {
        return [];
      }
    },
  };
}

function browserStorage(kind: 'localStorage' | 'sessionStorage'): Storage | null {
  try {
    return typeof window === 'undefined' ? null : window[kind];
  } catch {
    return null;
  }
}

let local: KeyValueStorage | null = null;
let session: KeyValueStorage | null = null;

export function localStore(): KeyValueStorage {
  local ??= createStorage(browserStorage('localStorage'));
  return local;
}

export function sessionStore(): KeyValueStorage {
  session ??= createStorage(browserStorage('sessionStorage'));
  return session;
}

/** Tests replace the process-wide storages. */
export function setStoragesForTesting(next: { local?: KeyValueStorage; session?: KeyValueStorage }): void {
  if (next.local) local = next.local;
  if (next.session) session = next.session;
}

/** A stored text field: a non-empty string, else null. */
export const storedText = (v: unknown): string | null => (typeof v === 'string' && v !== '' ? v : null);

/**
 * Reads a persisted entry written as {"state": {...}, "version": 0}. Anything else (unparsable
 * JSON, a wrong shape, another version) counts as absent.
 */
export function readPersisted(storage: KeyValueStorage, key: string): Record<string, unknown> | null {
  const raw = storage.getItem(key);
  if (raw === null) return null;
  try {
    const parsed: unknown = JSON.parse(raw);
    if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) return null;
    const { state, version } = parsed as { state?: unknown; version?: unknown };
    if (version !== 0 || !state || typeof state !== 'object' || Array.isArray(state)) return null;
    return state as Record<string, unknown>;
  } catch {
    return null;
  }
}

export function writePersisted(storage: KeyValueStorage, key: string, state: Record<string, unknown>): void {
  storage.setItem(key, JSON.stringify({ state, version: 0 }));
}
