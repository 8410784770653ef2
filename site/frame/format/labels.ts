/** First letters of the first two words, upper case. */
export function initials(name: string | null | undefined): string {
  return (name ?? '')
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((w) => Array.from(w)[0] ?? '')
    .join('')
    .toUpperCase();
}

const UNIT_LABELS: Record<string, string> = { g: 'g', kg: 'kg', ml: 'ml', l: 'L', pcs: 'pcs' };

export function unitLabel(unit: string): string {
  return UNIT_LABELS[unit] ?? unit;
}

export interface DiscountLike {
  value_rate?: number | null;
  value?: number | null;
  dtype?: string | null;
}

/** The fraction a percentage discount takes off, or the amount of a fixed one. */
export function discountRate(discount: DiscountLike): number {
  if (typeof discount.value_rate === 'number') return discount.value_rate;
  const value = discount.value ?? 0;
  return discount.dtype === 'percentage' ? value / 100 : value;
}

export interface Named {
  name: string;
  name_translations?: { ar?: string | null } | null;
}

/** The Arabic name in an Arabic interface when there is one, else the primary name. */
export function shownName(record: Named, lang: string): string {
  const ar = record.name_translations?.ar;
  return lang.startsWith('ar') && typeof ar === 'string' && ar !== '' ? ar : record.name;
}
