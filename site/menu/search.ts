// Client search of the menu lists: Latin accents and Arabic vowel marks do not count, nor case.
export function normalizeSearch(text: string): string {
  return text
    .normalize('NFKD')
    .replace(/[\u0300-\u036f\u064b-\u0652]/g, '')
    .toLowerCase()
    .trim();
}

/** Rows whose search text holds the query. */
export function searchRows<T>(rows: readonly T[], query: string, textOf: (row: T) => string): T[] {
  const q = normalizeSearch(query);
  if (q === '') return [...rows];
  return rows.filter((r) => normalizeSearch(textOf(r)).includes(q));
}
