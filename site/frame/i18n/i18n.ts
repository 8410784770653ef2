import i18next, { type i18n as I18n } from 'i18next';
import { initReactI18next } from 'react-i18next';
import { dictionaries, type Language } from './dictionaries';
import { localStore, STORAGE_KEYS, type KeyValueStorage } from '../session/storage';

export type { Language } from './dictionaries';

export function isLanguage(value: unknown): value is Language {
  return value === 'en' || value === 'ar';
}

function primary(tag: string | null | undefined): string {
  return (tag ?? '').trim().split(/[-_]/)[0]?.toLowerCase() ?? '';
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

export function directionOf(lang: string): 'rtl' | 'ltr' {
  return lang.startsWith('ar') ? 'rtl' : 'ltr';
}

export function applyDocumentLanguage(lang: string, doc: Document | undefined = globalThis.document): void {
  if (!doc) return;
  const isAr = lang.startsWith('ar');
  doc.documentElement.lang = isAr ? 'ar' : 'en';
  doc.documentElement.dir = isAr ? 'rtl' : 'ltr';
}

/**
 * One i18next instance per call. Interpolated values are not escaped: every text is rendered
 * by React as text, never as HTML, so escaping here would only double-escape.
 */
export function createI18n(lng: Language, options: { react?: boolean } = {}): I18n {
  const instance = i18next.createInstance();
  if (options.react !== false) instance.use(initReactI18next);
  void instance.init({
    lng,
    fallbackLng: 'en',
    supportedLngs: ['en', 'ar'],
    resources: { en: { translation: dictionaries.en }, ar: { translation: dictionaries.ar } },
    interpolation: { escapeValue: false },
    returnNull: false,
    initAsync: false,
  });
  return instance;
}

let current: I18n | null = null;

/** The page's instance: language detected, stored, and mirrored into the document on every change. */
export function startI18n(storage: KeyValueStorage = localStore()): I18n {
  if (current) return current;
  const lang = detectLanguage({
    search: typeof location !== 'undefined' ? location.search : '',
    stored: storage.getItem(STORAGE_KEYS.lang),
    navigatorLanguages: typeof navigator !== 'undefined' ? navigator.languages : [],
  });
  const instance = createI18n(lang);
  storage.setItem(STORAGE_KEYS.lang, lang);
  applyDocumentLanguage(lang);
  instance.on('languageChanged', (next) => {
    storage.setItem(STORAGE_KEYS.lang, next.startsWith('ar') ? 'ar' : 'en');
    applyDocumentLanguage(next);
  });
  current = instance;
  return instance;
}

/** The active instance (started on first use), for code outside React such as the resolver. */
export function i18n(): I18n {
  return current ?? startI18n();
}

export function activeLanguage(instance: I18n = i18n()): Language {
  return (instance.language ?? 'en').startsWith('ar') ? 'ar' : 'en';
}
