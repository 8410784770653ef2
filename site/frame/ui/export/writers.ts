// The writers the export worker can run, each loaded when first used. The spreadsheet writer
// plugs in here: one more name in `WriterName` and one more line below.
import type { ExportWriter, WriterName } from './protocol';

export const WRITERS: Record<WriterName, () => Promise<ExportWriter>> = {
  csv: () => import('./csv').then((m) => m.csvWriter),
};
