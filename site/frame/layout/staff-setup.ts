// Whether the staff set-up is still unfinished, as the staff screens last found it. The
// sidebar shows its set-up entry only while it is; the answer is kept per organisation in
// this browser, so the entry is right before any staff screen has loaded this time.
import { useSyncExternalStore } from 'react';
import { localStore } from '../session/storage';

const KEY = 'velmora.staff.setupPending.';
const listeners = new Set<() => void>();

export function reportStaffSetupPending(orgId: string | null, pending: boolean): void {
  if (!orgId) return;
  const value = pending ? '1' : '0';
  if (localStore().getItem(KEY + orgId) === value) return;
  localStore().setItem(KEY + orgId, value);
  for (const l of listeners) l();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** True only once a staff screen has found the set-up unfinished. */
export function useStaffSetupPending(orgId: string | null): boolean {
  return useSyncExternalStore(subscribe, () => (orgId ? localStore().getItem(KEY + orgId) === '1' : false));
}
