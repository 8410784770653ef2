// The texts of each feature area (menu, sales, inventory, staff, reports, admin) live in
// site/i18n/<lang>/features/<area>.json and travel with the area's screens, not with the
// sign-in pages: a screen's route loads its area's texts beside its module.
import type { i18n as I18n } from 'i18next';
import type { DictionaryTree, Language } from './types';

type Loader = () => Promise<unknown>;

const FILES: Record<Language, Record<string, Loader>> = {
  en: import.meta.glob('../../i18n/en/features/*.json', { import: 'default' }),
  ar: import.meta.glob('../../i18n/ar/features/*.json', { import: 'default' }),
};

const areaOf = (path: string) => /\/([^/]+)\.json$/.exec(path)?.[1] ?? '';

/** The areas whose texts a screen has asked for: a language loaded later brings them too. */
const wanted = new Set<string>();
const cache = new Map<string, Promise<DictionaryTree>>();

function bundle(lang: Language, area: string): Promise<DictionaryTree> {
  const key = `${lang}/${area}`;
  let found = cache.get(key);
  if (!found) {
    const entry = Object.entries(FILES[lang]).find(([path]) => areaOf(path) === area);
    if (!entry) return Promise.reject(new Error(`no texts for the area ${area} in ${lang}`));
    found = entry[1]().then((tree) => tree as DictionaryTree);
    // A failed fetch may be tried again.
    found.catch(() => cache.delete(key));
    cache.set(key, found);
  }
  return found;
}

/** The area names that have texts (every area has both languages). */
export function featureAreas(): string[] {
  return Object.keys(FILES.en).map(areaOf).sort();
}

/**
 * Loads an area's texts into every language the instance already holds; a language fetched
 * later merges them in as it arrives (see withFeatureTexts).
 */
export async function loadFeatureTexts(area: string, instance: I18n): Promise<void> {
  wanted.add(area);
  const langs = (['en', 'ar'] as const).filter((lang) => instance.hasResourceBundle(lang, 'translation'));
  const trees = await Promise.all(langs.map((lang) => bundle(lang, area)));
  langs.forEach((lang, i) => instance.addResourceBundle(lang, 'translation', { [area]: trees[i] }, true, true));
}

/** A language's frame dictionary with the texts of every area asked for so far. */
export async function withFeatureTexts(lang: Language, tree: DictionaryTree): Promise<DictionaryTree> {
  const areas = [...wanted];
  const trees = await Promise.all(areas.map((area) => bundle(lang, area)));
  const out: DictionaryTree = { ...tree };
  areas.forEach((area, i) => (out[area] = trees[i] as DictionaryTree));
  return out;
}

/** Every area's texts at once, for unit tests and the dictionary checks. */
export function allFeatureTexts(files: Record<string, unknown>): DictionaryTree {
  const tree: DictionaryTree = {};
  for (const [path, mod] of Object.entries(files)) tree[areaOf(path)] = ((mod as { default?: unknown }).default ?? mod) as DictionaryTree;
  return tree;
}
