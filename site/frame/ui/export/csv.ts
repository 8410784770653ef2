// The CSV writer: the first sheet only, UTF-8 with a byte-order mark so spreadsheet programs
// read Arabic correctly, CR LF between lines. Text that a spreadsheet would run as a formula is
// defused with a leading apostrophe.
import { ExportCancelled, type ExportColumnType, type ExportRequest, type ExportWriter, type WriterIo } from './protocol';

const FORMULA_START = /^[=+\-@]/;
const PLAIN_NUMBER = /^[+-]?(\d+(\.\d*)?|\.\d+)$/;
const NEEDS_QUOTES = /[",\n\r]/;
const CHUNK = 2_000;

/** A text cell as it may safely stand in the file. */
export function defuseFormula(text: string): string {
  return FORMULA_START.test(text) && !PLAIN_NUMBER.test(text) ? `'${text}` : text;
}

export function quoteCell(text: string): string {
  return NEEDS_QUOTES.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

function isoOf(value: unknown): string {
  if (typeof value !== 'string' && typeof value !== 'number' && !(value instanceof Date)) return '';
  const ms = value instanceof Date ? value.getTime() : typeof value === 'number' ? value : Date.parse(value);
  return Number.isFinite(ms) ? new Date(ms).toISOString() : '';
}

/** One value as CSV text, before quoting. */
export function csvValue(type: ExportColumnType, value: unknown): string {
  if (value === null || value === undefined) return '';
  switch (type) {
    case 'money': {
      const n = typeof value === 'number' ? value : Number(value);
      return Number.isFinite(n) ? (n / 100).toFixed(2) : '0.00';
    }
    case 'date':
    case 'dateTime':
      return isoOf(value);
    case 'bool':
      return value === true ? '✓' : '—';
    case 'text':
      return defuseFormula(String(value));
    default:
      return typeof value === 'number' ? String(value) : defuseFormula(String(value));
  }
}

// Between chunks the writer gives the worker's queue a turn, so a Cancel sent meanwhile is seen.
const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export async function writeCsvText(request: ExportRequest, io: WriterIo): Promise<string> {
  const sheet = request.sheets[0];
  if (!sheet) return '';
  const lines: string[] = [sheet.columns.map((c) => quoteCell(defuseFormula(c.header))).join(',')];
  const total = sheet.rows.length;
  for (let i = 0; i < total; i++) {
    if (i % CHUNK === 0) {
      if (i > 0) await nextTurn();
      if (io.cancelled()) throw new ExportCancelled();
      io.progress(i, total);
    }
    const row = sheet.rows[i] ?? [];
    lines.push(sheet.columns.map((c, j) => quoteCell(csvValue(c.type, row[j]))).join(','));
  }
  io.progress(total, total);
  return lines.join('\r\n') + '\r\n';
}

export const csvWriter: ExportWriter = {
  extension: 'csv',
  mime: 'text/csv;charset=utf-8',
  async write(request, io) {
    const text = await writeCsvText(request, io);
    const body = new TextEncoder().encode(text);
    const out = new Uint8Array(body.length + 3);
    out.set([0xef, 0xbb, 0xbf]);
    out.set(body, 3);
    return { bytes: out, rows: request.sheets[0]?.rows.length ?? 0 };
  },
};
