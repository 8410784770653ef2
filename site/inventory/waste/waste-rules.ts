// How a waste entry reads: when it happened (and when it reached the service, if that was
// later), where it came from, and what a whole menu item stands for.
import type { WasteEntry } from '../api';

/** An entry recorded offline and synced more than this later also shows when it arrived. */
export const LATE_SYNC_MS = 300_000;

export type WasteSource = 'pos' | 'order' | 'refund' | 'dashboard';

export function wasteTime(e: Pick<WasteEntry, 'occurred_at' | 'created_at' | 'received_at'>): { at: string; receivedAt: string | null } {
  if (!e.occurred_at) return { at: e.created_at, receivedAt: null };
  const arrived = e.received_at ?? e.created_at;
  const late = Math.abs(Date.parse(arrived) - Date.parse(e.occurred_at)) > LATE_SYNC_MS;
  return { at: e.occurred_at, receivedAt: late ? arrived : null };
}

export function wasteSource(e: Pick<WasteEntry, 'waste_source' | 'source_type'>): WasteSource {
  if (e.waste_source === 'pos' || e.waste_source === 'order' || e.waste_source === 'refund' || e.waste_source === 'dashboard') return e.waste_source;
  if (e.source_type === 'refund') return 'refund';
  if (e.source_type === 'order') return 'order';
  return 'dashboard';
}

/** "Latte (L)" for waste of a whole menu item, else null. */
export function wasteSubject(e: Pick<WasteEntry, 'waste_subject_kind' | 'waste_subject_name' | 'waste_size_label'>): string | null {
  if (e.waste_subject_kind !== 'menu_item' || !e.waste_subject_name) return null;
  return e.waste_size_label ? `${e.waste_subject_name} (${e.waste_size_label})` : e.waste_subject_name;
}
