// When a stock row is due for counting, and whether a branch has ever been counted.
import type { Stocktake, StockRow } from '../api';

/** Fourteen days: an item counted longer ago than this (or never) is due. */
export const COUNT_DUE_AFTER_MS = 1_209_600_000;

export function isCountDue(row: Pick<StockRow, 'last_counted_at'>, now: number): boolean {
  if (!row.last_counted_at) return true;
  const counted = Date.parse(row.last_counted_at);
  return !Number.isFinite(counted) || now - counted > COUNT_DUE_AFTER_MS;
}

/** A branch is in its first run until one of its counts has been finalized. */
export function isFirstRun(counts: readonly Pick<Stocktake, 'status'>[]): boolean {
  return !counts.some((c) => c.status === 'finalized');
}
