// Which steps a person may take on a transfer, and how its lines compare: the core's
// `transfer_step` and `check_receive_line`, against the person's branches and rights.
import { check_receive_line, line_cost, transfer_step } from '../../frame/core';
import type { Transfer, TransferLine } from '../api';

export const ACTIONS = ['edit', 'accept', 'decline', 'dispatch', 'receive', 'cancel'] as const;
export type TransferActionName = (typeof ACTIONS)[number];

export interface Abilities {
  /** The person works at this branch (it is among their active branches). */
  worksAt: (branchId: string) => boolean;
  /** The person holds this permission at this branch. */
  can: (key: string, branchId: string) => boolean;
}

/** The actions offered, in the core's order: open in the status, at the side the person works at, with the step's right there. */
export function allowedActions(t: Pick<Transfer, 'status' | 'source_branch_id' | 'destination_branch_id'>, who: Abilities): TransferActionName[] {
  return ACTIONS.filter((action) => {
    const step = transfer_step(t.status, action);
    if (!step) return false;
    const branch = step.side === 'source' ? t.source_branch_id : t.destination_branch_id;
    return who.worksAt(branch) && who.can(step.cap, branch);
  });
}

export type Arrival = { kind: 'exact' | 'short' | 'over'; difference: number } | { kind: 'negative' } | { kind: 'needsNote' };

/** What an arrived (or wanted) quantity is against what was sent (or is on hand). */
export function arrival(expected: number, arrived: number, note: string | null): Arrival {
  const check = check_receive_line(expected, arrived, note);
  if (check === 'negative') return { kind: 'negative' };
  if (check === 'over_needs_note') return { kind: 'needsNote' };
  return { kind: check.arrival, difference: check.difference };
}

/** The money of all the differences of a received transfer (lines with a cost). */
export function differenceValue(lines: readonly TransferLine[]): number {
  return lines.reduce((sum, l) => (l.qty_received === null || l.unit_cost === null ? sum : sum + line_cost(l.qty_received - l.qty_sent, l.unit_cost)), 0);
}

/** A difference worth showing: more than a billionth of a unit. */
export const differs = (l: TransferLine) => l.qty_received !== null && Math.abs(l.qty_received - l.qty_sent) > 0.000000001;
