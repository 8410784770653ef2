// Reads a paged server list whole for an export, a page of 500 at a time, and refuses lists
// above the 50,000 rows a spreadsheet built in the browser can hold.

export const EXPORT_PAGE_SIZE = 500;
export const EXPORT_MAX_ROWS = 50_000;

/** The list is too large to export; `rows` is the total the server reported or the rows read. */
export class ExportTooLarge extends Error {
  constructor(readonly rows: number) {
    super(`export of about ${rows} rows is above ${EXPORT_MAX_ROWS}`);
    this.name = 'ExportTooLarge';
  }
}

export interface ExportPage<T> {
  rows: T[];
  /** How many rows the whole list holds, when the server says. */
  total?: number | undefined;
}

export async function exportAll<T>(read: (offset: number, limit: number) => Promise<ExportPage<T>>): Promise<T[]> {
  const all: T[] = [];
  for (let offset = 0; ; ) {
    const page = await read(offset, EXPORT_PAGE_SIZE);
    if (page.total !== undefined && page.total > EXPORT_MAX_ROWS) throw new ExportTooLarge(page.total);
    all.push(...page.rows);
    if (page.rows.length === 0 || (page.total !== undefined && all.length >= page.total)) return all;
    if (all.length > EXPORT_MAX_ROWS) throw new ExportTooLarge(all.length);
    offset += page.rows.length;
  }
}
