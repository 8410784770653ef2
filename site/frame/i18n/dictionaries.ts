// The two dictionaries, assembled from one file per namespace under site/i18n/<lang>/.
// A feature adds its namespace file in both languages; nothing here changes.

export type Language = 'en' | 'ar';
export const LANGUAGES: readonly Language[] = ['en', 'ar'];

export type DictionaryTree = { [key: string]: string | string[] | DictionaryTree };

function assemble(files: Record<string, unknown>): DictionaryTree {
  const tree: DictionaryTree = {};
  for (const [path, mod] of Object.entries(files)) {
    const ns = /\/([^/]+)\.json$/.exec(path)?.[1];
    if (!ns) continue;
    const value = (mod as { default?: unknown }).default ?? mod;
    tree[ns] = value as DictionaryTree;
  }
  return tree;
}

export const dictionaries: Record<Language, DictionaryTree> = {
  en: assemble(import.meta.glob('../../i18n/en/*.json', { eager: true })),
  ar: assemble(import.meta.glob('../../i18n/ar/*.json', { eager: true })),
};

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
