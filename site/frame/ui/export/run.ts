// Runs one export with a writer: the part of the worker that does not depend on being in a
// worker, so it is tested directly.
import { ExportCancelled, exportFileName, type ExportWriter, type FromWorker, type ToWorker } from './protocol';

export async function runExport(message: Extract<ToWorker, { type: 'start' }>, load: () => Promise<ExportWriter>, cancelled: () => boolean, post: (m: FromWorker) => void): Promise<void> {
  const { request } = message;
  if (request.sheets.every((s) => s.rows.length === 0)) return post({ type: 'failed', reason: 'empty' });
  try {
    const writer = await load();
    const { bytes, rows } = await writer.write(request, { progress: (done, total) => post({ type: 'progress', done, total }), cancelled });
    if (cancelled()) return post({ type: 'cancelled' });
    const copy = bytes.slice().buffer;
    post({ type: 'done', filename: exportFileName(request, writer.extension), mime: writer.mime, bytes: copy, rows });
  } catch (error) {
    if (error instanceof ExportCancelled) return post({ type: 'cancelled' });
    post({ type: 'failed', reason: 'error', message: error instanceof Error ? error.message : String(error) });
  }
}
