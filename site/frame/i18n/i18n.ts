import i18next, { type BackendModule, type i18n as I18n, type Resource } from 'i18next';
import { initReactI18next } from 'react-i18next';
import { LANGUAGES, loadDictionary, loadedDictionary, type Language } from './dictionaries';
import { detectLanguage } from './detect';
import { withFeatureTexts } from './features';
import { localStore, STORAGE_KEYS, type KeyValueStorage } from '../session/storage';

export { detectLanguage, isLanguage, pageLanguage } from './detect';

export type { Language } from './dictionaries';

export function directionOf(lang: string): 'rtl' | 'ltr' {
  return lang.startsWith('ar') ? 'rtl' : 'ltr';
}

export function applyDocumentLanguage(lang: string, doc: Document | undefined = globalThis.document): void {
  if (!doc) return;
  const isAr = lang.startsWith('ar');
  doc.documentElement.lang = isAr ? 'ar' : 'en';
  doc.documentElement.dir = isAr ? 'rtl' : 'ltr';
}

/** Dictionaries that are not here yet are fetched when a language needs them. */
const dictionaryBackend: BackendModule = {
  type: 'backend',
  init: () => undefined,
  read(language, _namespace, callback) {
    if (!(LANGUAGES as readonly string[]).includes(language)) return callback(null, {});
    loadDictionary(language as Language)
      .then((tree) => withFeatureTexts(language as Language, tree))
      .then(
        (tree) => callback(null, tree),
        (error: unknown) => callback(error instanceof Error ? error : new Error(String(error)), false),
      );
  },
};

function loadedResources(): Resource {
  const resources: Resource = {};
  for (const lang of LANGUAGES) {
    const tree = loadedDictionary(lang);
    if (tree) resources[lang] = { translation: tree };
  }
  return resources;
}

/**
 * One i18next instance per call, with the dictionaries that are here; switching to a language
 * whose dictionary is not fetches it first. Interpolated values are not escaped: every text is
 * rendered by React as text, never as HTML, so escaping here would only double-escape.
 */
export function createI18n(lng: Language, options: { react?: boolean } = {}): I18n {
  const instance = i18next.createInstance();
  if (options.react !== false) instance.use(initReactI18next);
  instance.use(dictionaryBackend);
  void instance.init({
    lng,
    fallbackLng: 'en',
    supportedLngs: ['en', 'ar'],
    resources: loadedResources(),
    partialBundledLanguages: true,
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
