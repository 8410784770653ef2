// Money typed in pounds on the staff screens: Arabic-Indic digits become Latin ones, the
// Arabic decimal separator a point, and grouping commas (Latin or Arabic) are dropped. The
// result must be a finite amount above 0 whose piastres are a safe integer.
import { normaliseDigits, unitsToPiastres } from '../../frame/format';

/** Piastres of a typed amount, or null when it is not an amount. Blank is null too. */
export function parseAmount(text: string): number | null {
  const t = normaliseDigits(text).trim().replace(/\u066b/g, '.').replace(/[,\u066c]/g, '');
  if (!/^\d*\.?\d+$|^\d+\.$/.test(t)) return null;
  const units = Number(t);
  if (!Number.isFinite(units) || units <= 0) return null;
  const piastres = unitsToPiastres(units);
  return Number.isSafeInteger(piastres) && piastres > 0 ? piastres : null;
}

/** An amount in pounds for a text box: 12000 or 12000.5, never grouped. */
export function amountText(piastres: number | null | undefined): string {
  if (typeof piastres !== 'number' || !Number.isFinite(piastres)) return '';
  return String(piastres / 100);
}
