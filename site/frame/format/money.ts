import { numberFormat } from './intl-cache';
import { DASH, formatLanguage, LRI, MINUS, PDI, type FormatLanguage } from './context';

// Amounts travel as integer piastres and are shown in currency units. Money always uses en-US
// grouping so that an amount reads the same in both languages; in Arabic the figure is
// isolated left-to-right so that the sign stays with the number inside right-to-left text.

export const ARABIC_CURRENCY_SYMBOLS: Record<string, string> = {
  EGP: 'ج.م',
  SAR: 'ر.س',
  AED: 'د.إ',
  KWD: 'د.ك',
  QAR: 'ر.ق',
  BHD: 'د.ب',
  OMR: 'ر.ع',
  JOD: 'د.أ',
};

export interface MoneyOptions {
  fractionDigits?: number;
  maxFractionDigits?: number;
  signed?: boolean;
  /** A currency code (EGP unless given), or false for the bare figure. */
  currency?: string | false;
  lang?: FormatLanguage;
}

export function currencySymbol(code: string, lang: FormatLanguage): string {
  return lang === 'ar' ? (ARABIC_CURRENCY_SYMBOLS[code] ?? code) : code;
}

function reads_as_zero(text: string): boolean {
  return !/[1-9]/.test(text);
}

function assemble(sign: string, figure: string, options: MoneyOptions): string {
  const lang = options.lang ?? formatLanguage();
  const code = options.currency === false ? null : (options.currency ?? 'EGP');
  if (code === null) return lang === 'ar' ? `${LRI}${sign}${figure}${PDI}` : `${sign}${figure}`;
  if (lang === 'ar') return `${LRI}${sign}${figure}${PDI} ${currencySymbol(code, lang)}`;
  return `${sign}${code} ${figure}`;
}

export function formatMoney(piastres: number | null | undefined, options: MoneyOptions = {}): string {
  if (typeof piastres !== 'number' || !Number.isFinite(piastres)) return DASH;
  const units = piastres / 100;
  const max = options.maxFractionDigits ?? Math.max(options.fractionDigits ?? 2, 2);
  const min = Math.min(options.fractionDigits ?? 2, max);
  const figure = numberFormat('en-US', {
    minimumFractionDigits: min,
    maximumFractionDigits: max,
  }).format(Math.abs(units));
  let sign = '';
  if (!reads_as_zero(figure)) {
    if (units < 0) sign = MINUS;
    else if (options.signed) sign = '+';
  }
  return assemble(sign, figure, options);
}

export function formatSignedMoney(piastres: number | null | undefined, options: Omit<MoneyOptions, 'signed'> = {}): string {
  return formatMoney(piastres, { ...options, signed: true });
}

export function formatCompactMoney(piastres: number | null | undefined, options: Pick<MoneyOptions, 'currency' | 'lang'> = {}): string {
  if (typeof piastres !== 'number' || !Number.isFinite(piastres)) return DASH;
  const units = piastres / 100;
  const figure = numberFormat('en-US', { notation: 'compact', maximumFractionDigits: 1 }).format(Math.abs(units));
  const sign = figure === '0' || units >= 0 ? '' : MINUS;
  return assemble(sign, figure, options);
}

export function piastresToUnits(piastres: number): number {
  return piastres / 100;
}

/** Currency units typed by a person, to the integer piastres the service keeps. */
export function unitsToPiastres(units: number): number {
  // 1.005 × 100 is 100.49999… in binary; reading it back at 15 significant digits first
  // gives the 100.5 the person typed, which then rounds half away from zero.
  const scaled = Number((units * 100).toPrecision(15));
  return Math.sign(scaled) * Math.round(Math.abs(scaled)) || 0;
}
