import { numberFormat } from './intl-cache';
import { DASH, formatLanguage, localeOf, MINUS, stripBidiMarks, type FormatLanguage } from './context';

interface LangOption {
  lang?: FormatLanguage;
}

function finite(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}

function withMinus(text: string): string {
  return stripBidiMarks(text).replace(/-/g, MINUS);
}

/** Locale grouping, Latin digits and a real minus sign; a missing value reads as 0. */
export function formatNumber(value: number | null | undefined, options: Intl.NumberFormatOptions & LangOption = {}): string {
  const { lang = formatLanguage(), ...intl } = options;
  const n = finite(value) ? value : 0;
  return withMinus(numberFormat(localeOf(lang), intl).format(n));
}

export function formatCompactNumber(value: number | null | undefined, options: LangOption = {}): string {
  if (!finite(value)) return DASH;
  return withMinus(
    numberFormat(localeOf(options.lang ?? formatLanguage()), {
      notation: 'compact',
      maximumFractionDigits: 1,
    }).format(value),
  );
}

export function formatPercent(ratio: number | null | undefined, options: LangOption = {}): string {
  if (!finite(ratio)) return DASH;
  return withMinus(
    numberFormat(localeOf(options.lang ?? formatLanguage()), {
      style: 'percent',
      maximumFractionDigits: 1,
    }).format(ratio),
  );
}

/** part as a percentage of whole; 0 % when whole is 0. */
export function formatShare(part: number | null | undefined, whole: number | null | undefined, options: LangOption = {}): string {
  if (!finite(part) || !finite(whole)) return DASH;
  return formatPercent(whole === 0 ? 0 : part / whole, options);
}
