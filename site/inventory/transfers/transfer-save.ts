// Saving the transfer dialog. The dialog remembers the transfer it created: a press of "Send
// now" after a failure carries on from where that transfer stands (patch a draft, dispatch
// it, receive it) and never creates a second one.
import type { Transfer } from '../api';

export type DialogMode = 'new' | 'edit' | 'accept';

export interface TransferInput {
  mode: DialogMode;
  /** The transfer being edited or accepted. */
  existing: Transfer | null;
  request: boolean;
  source: string;
  destination: string;
  lines: { org_ingredient_id: string; quantity: number }[];
  note: string | null;
  /** Save or send; with `receiveNow` a send is also recorded as received. */
  kind: 'save' | 'send';
  receiveNow: boolean;
}

export interface TransferWrites {
  create(body: { source_branch_id: string; destination_branch_id: string; request: boolean; lines: TransferInput['lines']; note: string | null }): Promise<Transfer>;
  patch(id: string, body: { lines: TransferInput['lines']; note?: string | null }): Promise<Transfer>;
  accept(id: string, body: { lines: TransferInput['lines'] }): Promise<Transfer>;
  dispatch(id: string): Promise<Transfer>;
  receive(id: string, body: { lines: { line_id: string; qty_received: number; note: null }[] }): Promise<Transfer>;
}

/** What this dialog has written: the transfer as last answered. */
export interface TransferMemory {
  transfer?: Transfer;
}

export async function saveTransfer(input: TransferInput, memory: TransferMemory, api: TransferWrites): Promise<Transfer> {
  const remember = (t: Transfer) => (memory.transfer = t);
  let t = memory.transfer;
  if (!t) {
    if (input.mode === 'edit') t = remember(await api.patch(input.existing!.id, { lines: input.lines, note: input.note }));
    else if (input.mode === 'accept') t = remember(await api.accept(input.existing!.id, { lines: input.lines }));
    else t = remember(await api.create({ source_branch_id: input.source, destination_branch_id: input.destination, request: input.request, lines: input.lines, note: input.note }));
  } else if (t.status === 'draft' || t.status === 'requested') {
    // Created earlier by this dialog: what changed since goes onto it.
    t = remember(await api.patch(t.id, { lines: input.lines, note: input.note }));
  }
  if (input.kind !== 'send') return t;
  if (t.status === 'draft') t = remember(await api.dispatch(t.id));
  if (input.receiveNow && t.status === 'dispatched')
    t = remember(await api.receive(t.id, { lines: t.lines.map((l) => ({ line_id: l.id, qty_received: l.qty_sent, note: null })) }));
  return t;
}
