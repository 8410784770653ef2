// What passes between the export button and the writer running in its worker. Everything
// here is plain data: the screen turns its rows into cell values before they cross, so a
// writer never sees a function or a record of the screen.

export type ExportColumnType = 'text' | 'money' | 'moneyRaw' | 'number' | 'integer' | 'percent' | 'date' | 'dateTime' | 'bool';

export interface ExportColumn {
  header: string;
  type: ExportColumnType;
  /** Width in characters (20 when absent). */
  width?: number;
  /** Sum this column in the totals row. */
  total?: boolean;
}

export interface ExportStat {
  label: string;
  value: number;
  type: 'money' | 'number';
}

/** One sheet: its titles, its columns and one array of cell values per row, in column order. */
export interface ExportSheet {
  name: string;
  title: string;
  subtitle?: string;
  columns: ExportColumn[];
  rows: unknown[][];
  totals?: boolean;
  stats?: ExportStat[];
}

export interface ExportRequest {
  /** File name without date or extension. */
  filename: string;
  logoUrl?: string;
  meta?: string;
  sheets: ExportSheet[];
  /** The organisation's time zone, for date cells. */
  zone: string;
  /** Today's UTC date (YYYY-MM-DD), for the file name. */
  today: string;
}

/** The writers the worker knows; the spreadsheet writer joins this list when it is built. */
export type WriterName = 'csv';

export type ToWorker = { type: 'start'; writer: WriterName; request: ExportRequest } | { type: 'cancel' };

export type FromWorker =
  | { type: 'progress'; done: number; total: number }
  | { type: 'done'; filename: string; mime: string; bytes: ArrayBuffer; rows: number }
  | { type: 'failed'; reason: 'empty' | 'error'; message?: string }
  | { type: 'cancelled' };

/** What a writer module gives the worker. It reports progress and stops when asked. */
export interface ExportWriter {
  extension: string;
  mime: string;
  /** The file's bytes and how many rows it holds. */
  write(request: ExportRequest, io: WriterIo): Promise<{ bytes: Uint8Array; rows: number }>;
}

export interface WriterIo {
  progress(done: number, total: number): void;
  /** True once the user pressed Cancel; a writer checks it between chunks and throws `ExportCancelled`. */
  cancelled(): boolean;
}

export class ExportCancelled extends Error {
  constructor() {
    super('export cancelled');
    this.name = 'ExportCancelled';
  }
}

/** `{filename}-{YYYY-MM-DD}.{extension}` */
export function exportFileName(request: ExportRequest, extension: string): string {
  return `${request.filename}-${request.today}.${extension}`;
}
