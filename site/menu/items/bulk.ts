// Runs one request per row with a few in flight at a time; a failed row never stops the
// others, and the failed ones are handed back so they can be tried again alone.
export interface BulkOutcome<T> {
  ok: T[];
  failed: { row: T; error: unknown }[];
}

export async function runBulk<T>(rows: readonly T[], send: (row: T) => Promise<unknown>, concurrency = 4): Promise<BulkOutcome<T>> {
  const outcome: BulkOutcome<T> = { ok: [], failed: [] };
  let next = 0;
  const lane = async () => {
    while (next < rows.length) {
      const row = rows[next++]!;
      try {
        await send(row);
        outcome.ok.push(row);
      } catch (error) {
        outcome.failed.push({ row, error });
      }
    }
  };
  await Promise.all(Array.from({ length: Math.min(concurrency, rows.length) }, lane));
  return outcome;
}
