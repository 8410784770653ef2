import { localStore, STORAGE_KEYS, type KeyValueStorage } from '../session/storage';

// Light, dark or following the system. The resolved theme is put on the document before the
// first render so the page never flashes the wrong colours.

export type ThemePreference = 'light' | 'dark' | 'system';
export type ResolvedTheme = 'light' | 'dark';

export function readThemePreference(storage: KeyValueStorage): ThemePreference {
  const v = storage.getItem(STORAGE_KEYS.theme);
  return v === 'light' || v === 'dark' || v === 'system' ? v : 'system';
}

export function resolveTheme(pref: ThemePreference, systemDark: boolean): ResolvedTheme {
  return pref === 'system' ? (systemDark ? 'dark' : 'light') : pref;
}

export function applyTheme(theme: ResolvedTheme, doc: Document = document): void {
  doc.documentElement.classList.toggle('dark', theme === 'dark');
  doc.documentElement.style.colorScheme = theme;
}

type MediaQuery = Pick<MediaQueryList, 'matches' | 'addEventListener' | 'removeEventListener'>;

export interface ThemeController {
  preference(): ThemePreference;
  resolved(): ResolvedTheme;
  set(pref: ThemePreference): void;
  subscribe(listener: () => void): () => void;
}

export function startTheme(options: {
  storage?: KeyValueStorage;
  media?: MediaQuery | null;
  doc?: Document;
} = {}): ThemeController {
  const storage = options.storage ?? localStore();
  const media =
    options.media !== undefined
      ? options.media
      : typeof matchMedia === 'function'
        ? matchMedia('(prefers-color-scheme: dark)')
        : null;
  const doc = options.doc ?? document;
  const listeners = new Set<() => void>();
  let pref = readThemePreference(storage);
  const resolved = () => resolveTheme(pref, media?.matches ?? false);
  const apply = () => {
    applyTheme(resolved(), doc);
    listeners.forEach((l) => l());
  };
  // "system" follows the operating system while the page is open.
  media?.addEventListener('change', () => {
    if (pref === 'system') apply();
  });
  apply();
  return {
    preference: () => pref,
    resolved,
    set(next) {
      pref = next;
      storage.setItem(STORAGE_KEYS.theme, next);
      apply();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
}

let page: ThemeController | null = null;

export function pageTheme(): ThemeController {
  page ??= startTheme();
  return page;
}
