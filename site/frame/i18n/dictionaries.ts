// The two dictionaries, assembled from one file per namespace under site/i18n/<lang>/.
// A feature adds its namespace file in both languages; nothing here changes. English, the
// language every text falls back to, travels with the dashboard; Arabic is fetched when the
// page starts in it or switches to it.
import en from './en';
import { registerDictionary } from './registry';
import type { DictionaryTree, Language } from './types';

export type { DictionaryTree, Language } from './types';
export { LANGUAGES, loadDictionary, loadedDictionary, registerDictionary } from './registry';

registerDictionary('en', en);

const PLURAL_SUFFIX = /_(zero|one|two|few|many|other)$/;

/** Every leaf key as a dotted path; plural forms fold into their base key. */
export function leafKeys(tree: DictionaryTree, prefix = ''): Map<string, string[]> {
  const out = new Map<string, string[]>();
  for (const [k, v] of Object.entries(tree)) {
    const path = prefix ? `${prefix}.${k}` : k;
    if (typeof v === 'string' || Array.isArray(v)) {
      const base = path.replace(PLURAL_SUFFIX, '');
      const texts = Array.isArray(v) ? v : [v];
      out.set(base, [...(out.get(base) ?? []), ...texts]);
    } else {
      for (const [sk, sv] of leafKeys(v, path)) out.set(sk, [...(out.get(sk) ?? []), ...sv]);
    }
  }
  return out;
}

export function placeholders(text: string): string[] {
  return [...new Set([...text.matchAll(/\{\{\s*([\w.]+)\s*\}\}/g)].map((m) => m[1] ?? ''))].sort();
}

/** Arabic plural families must carry all six forms; English ones `_one` and `_other`. */
export function pluralForms(tree: DictionaryTree, prefix = ''): Map<string, string[]> {
  const out = new Map<string, string[]>();
  for (const [k, v] of Object.entries(tree)) {
    const path = prefix ? `${prefix}.${k}` : k;
    if (typeof v === 'string' || Array.isArray(v)) {
      const m = PLURAL_SUFFIX.exec(path);
      if (m) {
        const base = path.slice(0, m.index);
        out.set(base, [...(out.get(base) ?? []), m[1] ?? ''].sort());
      }
    } else {
      for (const [sk, sv] of pluralForms(v, path)) out.set(sk, sv);
    }
  }
  return out;
}
