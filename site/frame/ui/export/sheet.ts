// Turns a table's columns and rows into a sheet the writers understand: cell values in
// column order, computed here so nothing but data goes to the worker.
import type { ColumnSpec } from '../table/columns';
import { exportTypeOf } from '../table/columns';
import type { ExportSheet } from './protocol';

export interface SheetOptions {
  name: string;
  title: string;
  subtitle?: string;
  totals?: boolean;
}

export function sheetFromColumns<Row>(columns: readonly ColumnSpec<Row>[], rows: readonly Row[], options: SheetOptions): ExportSheet {
  return {
    ...options,
    columns: columns.map((c) => ({ header: c.header, type: exportTypeOf(c.kind), total: c.total, width: c.width ? Math.max(10, Math.round(c.width / 8)) : undefined })),
    rows: rows.map((row) => columns.map((c) => c.value(row))),
  };
}

/** Starts a download of the bytes; the object address is released a minute later. */
export function download(bytes: ArrayBuffer, filename: string, mime: string): void {
  const url = URL.createObjectURL(new Blob([bytes], { type: mime }));
  const link = document.createElement('a');
  link.href = url;
  link.download = filename;
  link.rel = 'noopener';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
