// Rows pasted from a spreadsheet, read into items to create: the reading is a pure function
// of the text, the columns the user mapped and the categories that exist.
import { normalizeSearch } from '../search';

export type PasteTarget = 'name' | 'price' | 'category' | 'description' | 'ignore';
export const PASTE_TARGETS: readonly Exclude<PasteTarget, 'ignore'>[] = ['name', 'price', 'category', 'description'];

export interface PastedTable {
  delimiter: '\t' | ',';
  rows: string[][];
}

/** Carriage returns out, blank lines dropped; tabs split every line when any line has one, else commas. */
export function parsePasted(text: string): PastedTable {
  const lines = text.replace(/\r/g, '').split('\n').filter((l) => l.trim() !== '');
  const delimiter = lines.some((l) => l.includes('\t')) ? '\t' : ',';
  return { delimiter, rows: lines.map((l) => l.split(delimiter).map((c) => c.trim())) };
}

/** Column k maps to the k-th target; columns beyond the targets are ignored. */
export function defaultMapping(columns: number): PasteTarget[] {
  return Array.from({ length: columns }, (_, i) => PASTE_TARGETS[i] ?? 'ignore');
}

export type RowProblem = 'nameRequired' | 'invalidPrice' | 'unknownCategory';

export interface PastedItem {
  row: number;
  name: string;
  /** Piastres. */
  base_price: number;
  category_id: string | null;
  description: string | null;
  problem: RowProblem | null;
}

const sameName = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

/** Each row as an item to create, checked in order: name, price, category. */
export function readPastedRows(rows: readonly string[][], mapping: readonly PasteTarget[], categories: readonly { id: string; name: string }[]): PastedItem[] {
  return rows.map((cells, i) => {
    const cell = (target: PasteTarget) => {
      const k = mapping.indexOf(target);
      return k >= 0 ? (cells[k] ?? '').trim() : '';
    };
    const name = cell('name');
    const priceText = cell('price');
    const categoryText = cell('category');
    const description = cell('description');
    const price = priceText === '' ? 0 : Number(priceText.replace(',', '.'));
    const category = categoryText === '' ? null : (categories.find((c) => sameName(c.name, categoryText)) ?? null);
    let problem: RowProblem | null = null;
    if (name === '') problem = 'nameRequired';
    else if (!/^\s*[+-]?(\d+(\.\d*)?|\.\d+)?\s*$/.test(priceText.replace(',', '.')) || !Number.isFinite(price) || price < 0) problem = 'invalidPrice';
    else if (categoryText !== '' && !category) problem = 'unknownCategory';
    return {
      row: i + 1,
      name,
      base_price: Number.isFinite(price) ? Math.round(price * 100) : 0,
      category_id: category?.id ?? null,
      description: description === '' ? null : description,
      problem,
    };
  });
}

export { normalizeSearch };
