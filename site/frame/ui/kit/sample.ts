// Made-up shop data for the kit page and the table benchmark. Both languages side by side:
// this page never ships, so its sample words stay out of the dictionaries.
import { HttpClientError } from '../../api/http';
import type { UiLanguage } from '../locale';

export type Words = Record<UiLanguage, string>;
export const w = (en: string, ar: string): Words => ({ en, ar });

export interface StockLine {
  id: string;
  name: string;
  branch: string;
  value: number; // piastres
  onHand: number; // quantity
  unit: string;
  margin: number; // ratio
  counted: string; // business date
  prep: number; // milliseconds
  status: 'ok' | 'low' | 'out';
}

const NAMES: Words[] = [w('Espresso beans', 'بن إسبريسو'), w('Whole milk', 'حليب كامل الدسم'), w('Oat milk', 'حليب الشوفان'), w('Brown sugar', 'سكر بني'), w('Vanilla syrup', 'شراب الفانيليا'), w('Croissant dough', 'عجين الكرواسون'), w('Paper cups 12oz', 'أكواب ورقية ١٢ أونصة'), w('Dark chocolate', 'شوكولاتة داكنة')];
const BRANCHES: Words[] = [w('Zamalek', 'الزمالك'), w('Maadi', 'المعادي'), w('New Cairo', 'القاهرة الجديدة')];
const UNITS = ['kg', 'l', 'l', 'kg', 'l', 'kg', 'pcs', 'kg'];

/** `count` stock lines, the same every time for the same count. */
export function stockLines(count: number, lang: UiLanguage): StockLine[] {
  const out: StockLine[] = [];
  let seed = 7;
  const next = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  for (let i = 0; i < count; i++) {
    const k = i % NAMES.length;
    const onHand = Math.round(next() * 80_000) / 1000;
    out.push({
      id: `line-${i + 1}`,
      name: `${NAMES[k]![lang]} ${i + 1}`,
      branch: BRANCHES[i % BRANCHES.length]![lang],
      value: Math.round(next() * 2_500_000) - (i % 17 === 0 ? 40_000 : 0),
      onHand,
      unit: UNITS[k]!,
      margin: Math.round(next() * 700) / 1000,
      counted: `2026-0${1 + (i % 9)}-${String(1 + (i % 28)).padStart(2, '0')}`,
      prep: Math.round(next() * 5_400_000),
      status: onHand < 5 ? 'out' : onHand < 20 ? 'low' : 'ok',
    });
  }
  return out;
}

/** A refusal as the service answers it for a bad line quantity. */
export function lineQuantityRefusal(line: number): HttpClientError {
  return new HttpClientError('Request failed with status 422', 'ERR_BAD_REQUEST', { url: '/purchase-orders', method: 'POST', params: undefined, headers: {}, fullUrl: '/api/purchase-orders' }, {
    status: 422,
    headers: {},
    data: { code: 'VALIDATION_FAILED', error: `lines[${line}].qty must be more than 0`, error_ar: `الكمية في السطر ${line + 1} يجب أن تكون أكبر من صفر`, message: 'Validation failed', vars: { field: `lines[${line}].qty` } },
  });
}
