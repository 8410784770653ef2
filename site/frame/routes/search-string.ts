// The address's query string as plain texts: values are never JSON-encoded, so links stay
// readable (`?status=voided&page=2`) and every schema type parses from text.

export function parseSearchString(searchStr: string): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [k, v] of new URLSearchParams(searchStr.startsWith('?') ? searchStr.slice(1) : searchStr)) if (!(k in out)) out[k] = v;
  return out;
}

export function stringifySearchObject(search: Record<string, unknown>): string {
  const params = new URLSearchParams();
  for (const [k, v] of Object.entries(search)) {
    if (v === undefined || v === null || v === '') continue;
    params.set(k, typeof v === 'object' ? JSON.stringify(v) : String(v));
  }
  const text = params.toString();
  return text ? `?${text}` : '';
}
