// The first sheet of an .xlsx workbook as rows of cell texts: shared and inline strings
// (rich text runs joined), numbers, booleans, formula cells as their saved result, and
// date-formatted numbers as YYYY-MM-DD. Empty rows are left out. The archive is opened with
// fflate; the sheet's XML is simple enough to read without a DOM, so this runs anywhere.
import { unzipSync, strFromU8 } from 'fflate';

export class WorkbookError extends Error {
  override readonly name = 'WorkbookError';
}

const ENTITY: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function decode(text: string): string {
  return text.replace(/&(#x[0-9a-fA-F]+|#\d+|amp|lt|gt|quot|apos);/g, (_m, e: string) =>
    e.startsWith('#x') ? String.fromCodePoint(parseInt(e.slice(2), 16)) : e.startsWith('#') ? String.fromCodePoint(Number(e.slice(1))) : ENTITY[e]!,
  );
}

function attr(tag: string, name: string): string | null {
  const m = new RegExp(`(?:^|\\s)${name}="([^"]*)"`).exec(tag);
  return m ? decode(m[1]!) : null;
}

/** The text of every <t> inside a fragment, joined (rich text runs, phonetic runs left out). */
function textRuns(xml: string): string {
  const clean = xml.replace(/<rPh\b[\s\S]*?<\/rPh>/g, '');
  let out = '';
  for (const m of clean.matchAll(/<t(?:\s[^>]*)?>([\s\S]*?)<\/t>|<t(?:\s[^>]*)?\/>/g)) out += decode(m[1] ?? '');
  return out;
}

function sharedStrings(xml: string | undefined): string[] {
  if (!xml) return [];
  return [...xml.matchAll(/<si>([\s\S]*?)<\/si>|<si\/>/g)].map((m) => textRuns(m[1] ?? ''));
}

const BUILT_IN_DATES = new Set([14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 30, 36, 45, 46, 47, 50, 57]);

/** For each cell style index, whether its number format shows a date. */
function dateStyles(xml: string | undefined): boolean[] {
  if (!xml) return [];
  const custom = new Map<number, boolean>();
  for (const m of xml.matchAll(/<numFmt\b[^>]*>/g)) {
    const id = Number(attr(m[0], 'numFmtId'));
    // Quoted text and [colour] or [$-locale] parts say nothing about dates.
    const code = (attr(m[0], 'formatCode') ?? '').replace(/"[^"]*"|\[[^\]]*\]/g, '');
    custom.set(id, /[dmyDMY]/.test(code) && !/^[#0.,%E+-]+$/.test(code));
  }
  const xfs = /<cellXfs\b[^>]*>([\s\S]*?)<\/cellXfs>/.exec(xml)?.[1] ?? '';
  return [...xfs.matchAll(/<xf\b[^>]*>/g)].map((m) => {
    const id = Number(attr(m[0], 'numFmtId') ?? 0);
    return custom.get(id) ?? BUILT_IN_DATES.has(id);
  });
}

function columnIndex(ref: string): number {
  let n = 0;
  for (const c of ref.replace(/\d+$/, '')) n = n * 26 + (c.toUpperCase().charCodeAt(0) - 64);
  return n - 1;
}

/** A spreadsheet day number as YYYY-MM-DD (the 1900 system, or 1904 when the workbook says so). */
export function serialDate(serial: number, date1904 = false): string {
  const epoch = date1904 ? Date.UTC(1904, 0, 1) : Date.UTC(1899, 11, 30);
  return new Date(epoch + Math.floor(serial) * 86_400_000).toISOString().slice(0, 10);
}

function sheetPath(files: Record<string, Uint8Array>): string {
  const workbook = files['xl/workbook.xml'];
  if (!workbook) throw new WorkbookError('not a workbook');
  const wb = strFromU8(workbook);
  const first = /<sheet\b[^>]*>/.exec(wb)?.[0];
  const rid = first ? (attr(first, 'r:id') ?? attr(first, 'id')) : null;
  const rels = files['xl/_rels/workbook.xml.rels'];
  if (rid && rels) {
    for (const m of strFromU8(rels).matchAll(/<Relationship\b[^>]*>/g))
      if (attr(m[0], 'Id') === rid) {
        const target = attr(m[0], 'Target') ?? '';
        return target.startsWith('/') ? target.slice(1) : `xl/${target.replace(/^\.\//, '')}`;
      }
  }
  return 'xl/worksheets/sheet1.xml';
}

/** The first sheet's rows of cell texts; throws WorkbookError for a file that is no workbook. */
export function readFirstSheet(bytes: Uint8Array): string[][] {
  let files: Record<string, Uint8Array>;
  try {
    files = unzipSync(bytes);
  } catch {
    throw new WorkbookError('not a workbook');
  }
  const sheet = files[sheetPath(files)];
  if (!sheet) throw new WorkbookError('the workbook has no sheet');
  const wb = strFromU8(files['xl/workbook.xml']!);
  const date1904 = /date1904="(1|true)"/.test(wb);
  const strings = sharedStrings(files['xl/sharedStrings.xml'] && strFromU8(files['xl/sharedStrings.xml']));
  const dates = dateStyles(files['xl/styles.xml'] && strFromU8(files['xl/styles.xml']));
  const rows: string[][] = [];
  const data = /<sheetData\b[^>]*>([\s\S]*?)<\/sheetData>/.exec(strFromU8(sheet))?.[1] ?? '';
  for (const r of data.matchAll(/<row\b[^>]*>([\s\S]*?)<\/row>/g)) {
    const row: string[] = [];
    let next = 0;
    for (const c of r[1]!.matchAll(/<c\b([^>]*?)(?:\/>|>([\s\S]*?)<\/c>)/g)) {
      const tag = c[1] ?? '';
      const inner = c[2] ?? '';
      const ref = attr(tag, 'r');
      const at = ref ? columnIndex(ref) : next;
      next = at + 1;
      const type = attr(tag, 't') ?? 'n';
      const raw = /<v>([\s\S]*?)<\/v>/.exec(inner)?.[1];
      let text = '';
      if (type === 's') text = strings[Number(raw)] ?? '';
      else if (type === 'inlineStr') text = textRuns(/<is>([\s\S]*?)<\/is>/.exec(inner)?.[1] ?? '');
      else if (type === 'b') text = raw === '1' ? 'TRUE' : raw === '0' ? 'FALSE' : '';
      else if (raw !== undefined) {
        const value = decode(raw);
        const style = Number(attr(tag, 's') ?? 0);
        text = type === 'n' && dates[style] && Number.isFinite(Number(value)) ? serialDate(Number(value), date1904) : value;
      }
      while (row.length < at) row.push('');
      row[at] = text;
    }
    if (row.some((t) => t.trim() !== '')) rows.push(row);
  }
  return rows;
}
