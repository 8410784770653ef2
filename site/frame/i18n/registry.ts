// The dictionaries that are here, and the fetching of the ones that are not. Boot uses this
// before the dashboard's own modules (and with them the English dictionary) have arrived.
import type { DictionaryTree, Language } from './types';

/** Each namespace file `<namespace>.json` of one language becomes the subtree `<namespace>`. */
export function assemble(files: Record<string, unknown>): DictionaryTree {
  const tree: DictionaryTree = {};
  for (const [path, mod] of Object.entries(files)) {
    const ns = /\/([^/]+)\.json$/.exec(path)?.[1];
    if (!ns) continue;
    const value = (mod as { default?: unknown }).default ?? mod;
    tree[ns] = value as DictionaryTree;
  }
  return tree;
}

export const LANGUAGES: readonly Language[] = ['en', 'ar'];

const loaded: Partial<Record<Language, DictionaryTree>> = {};
let arabic: Promise<DictionaryTree> | null = null;

/** The dictionary of a language if it is here already. */
export function loadedDictionary(lang: Language): DictionaryTree | null {
  return loaded[lang] ?? null;
}

/** Makes a dictionary available without fetching it (the English one, and tests). */
export function registerDictionary(lang: Language, tree: DictionaryTree): void {
  loaded[lang] = tree;
}

/** The dictionary of a language, fetched once; a failed fetch may be tried again. */
export function loadDictionary(lang: Language): Promise<DictionaryTree> {
  const here = loaded[lang];
  if (here) return Promise.resolve(here);
  // Only Arabic is ever fetched: English is registered as the dashboard's modules load.
  if (lang === 'en') return Promise.reject(new Error('the English dictionary is used before the dashboard has loaded'));
  arabic ??= import('./ar').then(
    (m) => (loaded.ar = m.default),
    (error: unknown) => {
      arabic = null;
      throw error;
    },
  );
  return arabic;
}
