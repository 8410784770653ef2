// "What happened" on the review screen: a staff drink's detail code when the flag names one,
// otherwise the flag's reason, as dictionary keys under admin.review.
export const DRINK_DETAILS = ['comp_mismatch', 'overspent', 'device_overcounted', 'duplicate_id', 'pool_off', 'no_eligible_items', 'item_not_eligible', 'note_required'] as const;
export const REASONS = ['stale_snapshot', 'unauthorized_offline', 'pin_wrong_branch'] as const;

export interface FlagLike {
  reason: string;
  capability: string;
}

/** The permission key of a flag's capability (the part before a colon). */
export const flagPermission = (capability: string) => capability.split(':')[0] ?? capability;

/** The dictionary key of what happened, or null when the reason is unknown (shown raw). */
export function whatHappenedKey(flag: FlagLike): string | null {
  const [key, detail] = flag.capability.split(':');
  if (key === 'orders.staff_drink.record' && detail && (DRINK_DETAILS as readonly string[]).includes(detail)) return `admin.review.drink.${detail}`;
  if ((REASONS as readonly string[]).includes(flag.reason)) return `admin.review.reason.${flag.reason}`;
  return null;
}
