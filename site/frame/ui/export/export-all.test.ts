import { describe, expect, it } from 'vitest';
import { EXPORT_MAX_ROWS, EXPORT_PAGE_SIZE, ExportTooLarge, exportAll } from './export-all';

/** A server list of `size` rows that reports its total or not. */
function server(size: number, reportsTotal: boolean) {
  const reads: [number, number][] = [];
  const read = async (offset: number, limit: number) => {
    reads.push([offset, limit]);
    const rows = Array.from({ length: Math.max(0, Math.min(limit, size - offset)) }, (_, i) => offset + i);
    return { rows, total: reportsTotal ? size : undefined };
  };
  return { read, reads };
}

describe('exportAll', () => {
  it.each([
    [0, true, 1],
    [1, true, 1],
    [500, true, 1],
    [1201, true, 3],
    [1201, false, 4],
    [EXPORT_MAX_ROWS, true, EXPORT_MAX_ROWS / EXPORT_PAGE_SIZE],
  ])('reads %i rows (total reported: %s) in %i pages, in order', async (size, reportsTotal, pages) => {
    const s = server(size, reportsTotal);
    const rows = await exportAll(s.read);
    expect(rows).toEqual(Array.from({ length: size }, (_, i) => i));
    expect(s.reads).toHaveLength(pages);
    expect(s.reads.every(([, limit]) => limit === EXPORT_PAGE_SIZE)).toBe(true);
  });

  it('refuses at the first page when the reported total is above the ceiling', async () => {
    const s = server(EXPORT_MAX_ROWS + 1, true);
    await expect(exportAll(s.read)).rejects.toEqual(new ExportTooLarge(EXPORT_MAX_ROWS + 1));
    expect(s.reads).toHaveLength(1);
  });

  it('refuses once more rows than the ceiling were read from a list without a total', async () => {
    const s = server(EXPORT_MAX_ROWS + 10, false);
    const failure = await exportAll(s.read).catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(ExportTooLarge);
    expect((failure as ExportTooLarge).rows).toBe(EXPORT_MAX_ROWS + 10);
  });
});
