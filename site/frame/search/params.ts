// Search-parameter schemas of the list screens: what each parameter parses, its default, and
// how it behaves when other parameters change. A value that fails to parse counts as absent.

export interface Param<T> {
  readonly parse: (raw: unknown) => T | undefined;
  readonly fallback: T;
  readonly keepsPage: boolean;
  readonly notFilter: boolean;
  readonly branchScoped: boolean;
  readonly aliases: readonly string[];
  /** Changing it leaves paging where it is (tabs and views). */
  keepPage(): Param<T>;
  /** Its value belongs to one branch and is dropped when the branch changes. */
  branch(): Param<T>;
  /** Older names read when the parameter itself is empty; the first non-empty wins. */
  alias(...names: string[]): Param<T>;
}

export type Schema = Record<string, Param<unknown>>;
export type SearchOf<S extends Schema> = { [K in keyof S]: S[K] extends Param<infer T> ? T : never };

function param<T>(parse: (raw: unknown) => T | undefined, fallback: T, flags: Partial<Pick<Param<T>, 'keepsPage' | 'notFilter' | 'branchScoped' | 'aliases'>> = {}): Param<T> {
  const p: Param<T> = {
    parse,
    fallback,
    keepsPage: flags.keepsPage ?? false,
    notFilter: flags.notFilter ?? false,
    branchScoped: flags.branchScoped ?? false,
    aliases: flags.aliases ?? [],
    keepPage: () => param(parse, fallback, { ...flags, keepsPage: true }),
    branch: () => param(parse, fallback, { ...flags, branchScoped: true }),
    alias: (...names) => param(parse, fallback, { ...flags, aliases: [...(flags.aliases ?? []), ...names] }),
  };
  return p;
}

const asText = (raw: unknown): string | undefined => {
  if (typeof raw === 'string') return raw;
  if (typeof raw === 'number' && Number.isFinite(raw)) return String(raw);
  return undefined;
};

function string(fallback = ''): Param<string> {
  return param(asText, fallback);
}

function oneOf<const V extends string>(values: readonly V[], fallback: V): Param<V> {
  return param((raw) => {
    const text = asText(raw);
    return text !== undefined && (values as readonly string[]).includes(text) ? (text as V) : undefined;
  }, fallback);
}

function int(fallback: number, min = Number.MIN_SAFE_INTEGER): Param<number> {
  return param((raw) => {
    let n: number | undefined;
    if (typeof raw === 'number') n = raw;
    else if (typeof raw === 'string' && raw.trim() !== '' && /^[+-]?\d+$/.test(raw.trim())) n = Number(raw);
    return n !== undefined && Number.isSafeInteger(n) && n >= min ? n : undefined;
  }, fallback);
}

function page(): Param<number> {
  return int(1, 1).keepPage();
}

function bool(fallback = false): Param<boolean> {
  return param((raw) => {
    if (raw === true || raw === 'true' || raw === '1' || raw === 1) return true;
    if (raw === false || raw === 'false' || raw === '0' || raw === 0) return false;
    return undefined;
  }, fallback);
}

function date(): Param<string> {
  return param((raw) => (typeof raw === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(raw) ? raw : undefined), '');
}

function sort(): Param<string> {
  return param(
    (raw) => (typeof raw === 'string' && /^-?[A-Za-z0-9_.]+$/.test(raw) ? raw : undefined),
    '',
    { notFilter: true },
  );
}

export const p = { string, enum: oneOf, int, page, bool, date, sort };

const isEmpty = (v: unknown) => v === undefined || v === null || v === '';

/** Every schema parameter with its value or its default. */
export function parseSearch<S extends Schema>(schema: S, raw: Record<string, unknown>): SearchOf<S> {
  const out: Record<string, unknown> = {};
  for (const [name, def] of Object.entries(schema)) {
    let value: unknown;
    for (const source of [name, ...def.aliases]) {
      const candidate = raw[source];
      if (isEmpty(candidate)) continue;
      value = def.parse(candidate);
      if (value !== undefined) break;
    }
    out[name] = value === undefined ? def.fallback : value;
  }
  return out as SearchOf<S>;
}

/** The address form: defaults and aliases left out; parameters outside the schema pass through. */
export function compactSearch(schema: Schema, search: Record<string, unknown>): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  const aliases = new Set(Object.values(schema).flatMap((d) => d.aliases));
  for (const [name, value] of Object.entries(search)) {
    if (value === undefined || aliases.has(name)) continue;
    const def = schema[name];
    if (def && Object.is(value, def.fallback)) continue;
    out[name] = value;
  }
  return out;
}

/** The values that differ from their defaults. */
export function nonDefaults(schema: Schema, search: Record<string, unknown>): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [name, def] of Object.entries(schema)) {
    const value = search[name];
    if (value !== undefined && !Object.is(value, def.fallback)) out[name] = value;
  }
  return out;
}

/**
 * The search after a change: any changed parameter that does not keep the page sends the list
 * back to page 1, unless the change sets the page itself.
 */
export function changeSearch<T extends Record<string, unknown>>(schema: Schema, current: T, patch: Partial<T>): T {
  const next = { ...current, ...patch };
  const pageDef = schema.page;
  if (!pageDef || 'page' in patch) return next;
  const resets = Object.keys(patch).some((name) => {
    const def = schema[name];
    return !Object.is(patch[name], current[name]) && !(def?.keepsPage ?? false);
  });
  if (resets) (next as Record<string, unknown>).page = pageDef.fallback;
  return next;
}

/** Whether the list is narrowed: a parameter that is neither paging nor sorting is not at its default. */
export function isFiltered(schema: Schema, search: Record<string, unknown>): boolean {
  return Object.entries(schema).some(([name, def]) => {
    if (def.keepsPage || def.notFilter) return false;
    const value = search[name];
    return value !== undefined && !Object.is(value, def.fallback);
  });
}

/** Every filter back to its default; paging and sorting stay. */
export function clearFilters<T extends Record<string, unknown>>(schema: Schema, search: T): T {
  const next: Record<string, unknown> = { ...search };
  for (const [name, def] of Object.entries(schema)) if (!def.keepsPage && !def.notFilter) next[name] = def.fallback;
  if (schema.page) next.page = schema.page.fallback;
  return next as T;
}

/** After a branch change: branch-scoped values and the page go back to their defaults. */
export function resetBranchScoped<T extends Record<string, unknown>>(schema: Schema, search: T): T {
  const next: Record<string, unknown> = { ...search };
  let changed = false;
  for (const [name, def] of Object.entries(schema)) {
    if (!def.branchScoped) continue;
    if (!Object.is(next[name], def.fallback) && next[name] !== undefined) changed = true;
    next[name] = def.fallback;
    for (const alias of def.aliases) delete next[alias];
  }
  if (changed && schema.page) next.page = schema.page.fallback;
  return next as T;
}

/** Whether the raw address names any parameter of the schema (or one of its aliases). */
export function mentionsSchema(schema: Schema, raw: Record<string, unknown>): boolean {
  return Object.entries(schema).some(([name, def]) => [name, ...def.aliases].some((n) => !isEmpty(raw[n])));
}
