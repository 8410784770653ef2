// Switching an item on or off at one branch: one override per size, each keeping the price
// the branch already charges for it. Switching on a size the branch has no price for
// removes its override instead of writing an empty one.
import type { Studio } from '../api';

export interface OverrideKey {
  scope: 'branch';
  branch_id: string;
  target_type: 'menu_item_size' | 'modifier_option';
  target_id: string;
}

export type OverrideWrite = { method: 'PUT'; body: OverrideKey & { price: number | null; is_available: false | null } } | { method: 'DELETE'; body: OverrideKey };

export function itemAvailabilityWrites(studio: Pick<Studio, 'sizes' | 'availability'>, branchId: string, on: boolean): OverrideWrite[] {
  const entry = studio.availability.branches.find((b) => b.branch_id === branchId);
  const writes: OverrideWrite[] = [];
  for (const size of studio.sizes) {
    const key: OverrideKey = { scope: 'branch', branch_id: branchId, target_type: 'menu_item_size', target_id: size.id };
    const current = entry?.sizes.find((s) => s.size_id === size.id);
    const price = current?.price ?? null;
    if (on && price === null) {
      if (current) writes.push({ method: 'DELETE', body: key });
      continue;
    }
    writes.push({ method: 'PUT', body: { ...key, price, is_available: on ? null : false } });
  }
  return writes;
}

/** The same for an add-on, from its branch override (if any). */
export function addonAvailabilityWrite(addonId: string, branchId: string, current: { price_override: number | null } | undefined, on: boolean): OverrideWrite {
  const key: OverrideKey = { scope: 'branch', branch_id: branchId, target_type: 'modifier_option', target_id: addonId };
  const price = current?.price_override ?? null;
  if (on && price === null) return { method: 'DELETE', body: key };
  return { method: 'PUT', body: { ...key, price, is_available: on ? null : false } };
}
