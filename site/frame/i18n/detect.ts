// Which language a page starts in, readable before the dictionaries and i18next are loaded.
import { readPersisted, STORAGE_KEYS, type KeyValueStorage } from '../session/storage';
import type { Language } from './types';

export function isLanguage(value: unknown): value is Language {
  return value === 'en' || value === 'ar';
}

function primary(tag: string | null | undefined): string {
  return (tag ?? '').trim().split(/[-_]/)[0]?.toLowerCase() ?? '';
}

/** The language the address asks for (`?lang=ar`), if any. */
export function addressLanguage(search: string | undefined): Language | null {
  const asked = primary(new URLSearchParams(search ?? '').get('lang'));
  return isLanguage(asked) ? asked : null;
}

/** First hit wins: ?lang=, the stored choice, then the browser's languages; only en and ar. */
export function detectLanguage(input: {
  search?: string;
  stored?: string | null;
  navigatorLanguages?: readonly string[];
}): Language {
  const candidates = [
    new URLSearchParams(input.search ?? '').get('lang'),
    input.stored,
    ...(input.navigatorLanguages ?? []),
  ].map(primary);
  for (const c of candidates) if (isLanguage(c)) return c;
  return 'en';
}

/**
 * The language this page will show: the one the address asks for; else the app's stored
 * preference (the session applies it as it starts); else the detected one.
 */
export function pageLanguage(input: { search?: string; storage: KeyValueStorage; navigatorLanguages?: readonly string[] }): Language {
  const asked = addressLanguage(input.search);
  if (asked) return asked;
  const preferred = readPersisted(input.storage, STORAGE_KEYS.app)?.language;
  if (isLanguage(preferred)) return preferred;
  return detectLanguage({ search: input.search, stored: input.storage.getItem(STORAGE_KEYS.lang), navigatorLanguages: input.navigatorLanguages });
}
