// Reading a spreadsheet of people to add: CSV text split by the usual quoting rules, the
// header matched by English and Arabic names, and each row checked in a fixed order, the
// first failure naming the row's problem. Nothing is sent from here.
import { phoneCanonical } from '../../frame/format';
import type { Branch } from '../api';

/** Rows and cells of CSV text: quoted cells, doubled quotes, CR, LF or CRLF line ends. */
export function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let cell = '';
  let quoted = false;
  let any = false;
  const src = text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
  for (let i = 0; i < src.length; i++) {
    const c = src[i]!;
    any = true;
    if (quoted) {
      if (c === '"') {
        if (src[i + 1] === '"') {
          cell += '"';
          i++;
        } else quoted = false;
      } else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') {
      row.push(cell);
      cell = '';
    } else if (c === '\r' || c === '\n') {
      if (c === '\r' && src[i + 1] === '\n') i++;
      row.push(cell);
      rows.push(row);
      row = [];
      cell = '';
      any = false;
    } else cell += c;
  }
  // A last row without a line end is kept.
  if (any || cell !== '' || row.length) {
    row.push(cell);
    rows.push(row);
  }
  return rows;
}

type Column = 'name' | 'phone' | 'branch' | 'salary';

const ALIASES: Record<Column, readonly string[]> = {
  name: ['name', 'full name', 'employee', 'الاسم', 'اسم'],
  phone: ['whatsapp', 'phone', 'mobile', 'whatsapp number', 'واتساب', 'الهاتف', 'الموبايل', 'رقم الواتساب'],
  branch: ['branch', 'الفرع'],
  salary: ['salary', 'monthly salary', 'الراتب', 'المرتب'],
};

/** Which column holds each field; a missing column reads as empty. */
export function headerColumns(header: readonly string[]): Partial<Record<Column, number>> {
  const out: Partial<Record<Column, number>> = {};
  header.forEach((cell, i) => {
    const h = cell.trim().toLowerCase();
    for (const [field, names] of Object.entries(ALIASES) as [Column, readonly string[]][])
      if (out[field] === undefined && names.includes(h)) out[field] = i;
  });
  return out;
}

export type RowProblem =
  | { kind: 'noName' }
  | { kind: 'badPhone'; value: string }
  | { kind: 'repeatedPhone'; value: string }
  | { kind: 'noBranch'; value: string }
  | { kind: 'badSalary'; value: string };

export interface ImportRow {
  /** The row's number in the sheet (the header is 1). */
  line: number;
  name: string;
  phone: string | null;
  branchId: string | null;
  branchName: string;
  salary: number | null;
  problem: RowProblem | null;
}

/** The salary cell with commas removed: null for empty, 'bad' when it is not an amount above 0. */
function salaryOf(cell: string): number | null | 'bad' {
  const t = cell.replace(/,/g, '').trim();
  if (t === '') return null;
  const n = Number(t);
  if (!/^[+]?\d*\.?\d+$/.test(t) || !Number.isFinite(n) || n <= 0) return 'bad';
  const piastres = Math.round(n * 100);
  return Number.isSafeInteger(piastres) ? piastres : 'bad';
}

/** Checks every row after the header, in sheet order; blank rows are left out. */
export function checkRows(table: readonly (readonly string[])[], branches: readonly Pick<Branch, 'id' | 'name'>[]): ImportRow[] {
  const [header = [], ...rest] = table;
  const col = headerColumns(header);
  const cellOf = (row: readonly string[], c: Column) => (col[c] === undefined ? '' : (row[col[c]!] ?? '')).trim();
  const seen = new Set<string>();
  const out: ImportRow[] = [];
  rest.forEach((row, i) => {
    if (row.every((c) => c.trim() === '')) return;
    const name = cellOf(row, 'name');
    const phoneCell = cellOf(row, 'phone');
    const branchCell = cellOf(row, 'branch');
    const salaryCell = cellOf(row, 'salary');
    const phone = phoneCell === '' ? null : phoneCanonical(phoneCell);
    const branch =
      branchCell === '' ? (branches.length === 1 ? branches[0]! : null) : (branches.find((b) => b.name.trim().toLowerCase() === branchCell.toLowerCase()) ?? null);
    const salary = salaryOf(salaryCell);
    let problem: RowProblem | null = null;
    if (name === '') problem = { kind: 'noName' };
    else if (phone === null) problem = { kind: 'badPhone', value: phoneCell };
    else if (seen.has(phone)) problem = { kind: 'repeatedPhone', value: phoneCell };
    else if (!branch) problem = { kind: 'noBranch', value: branchCell };
    else if (salary === 'bad') problem = { kind: 'badSalary', value: salaryCell };
    if (!problem && phone) seen.add(phone);
    out.push({
      line: i + 2,
      name,
      phone,
      branchId: branch?.id ?? null,
      branchName: branch?.name ?? branchCell,
      salary: salary === 'bad' ? null : salary,
      problem,
    });
  });
  return out;
}

/** The body that adds one accepted row; the salary only when it may be set. */
export function rowBody(row: ImportRow, maySetPay: boolean): Record<string, unknown> {
  const body: Record<string, unknown> = { name: row.name, phone: row.phone, app_access: true, branch_ids: [row.branchId] };
  if (maySetPay && row.salary !== null) body.base_salary_piastres = row.salary;
  return body;
}
