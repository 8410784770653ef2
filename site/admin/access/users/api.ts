// Staff accounts as the users list answers them, and the refreshes their writes trigger.
import { getOrgsQuery, getUsersQuery } from '../../../frame/api';

export interface StaffUser {
  id: string;
  org_id: string | null;
  name: string;
  email: string | null;
  phone: string | null;
  role: string;
  branch_id: string | null;
  is_active: boolean;
  has_pin?: boolean;
  has_password?: boolean;
}

export const usersQuery = () => getUsersQuery<StaffUser[]>();
/** Every account write refreshes the users list (and what hangs under it). */
export const USERS_REFRESH = ['/users'] as const;

/** The shops an operator may put a new account in. */
export const shopsQuery = () => ({ ...getOrgsQuery<{ id: string; name: string }[]>(), staleTime: 60_000 });

/** Two letters for the avatar: the first letters of the first two words. */
export function initials(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  return words
    .slice(0, 2)
    .map((w) => [...w][0]!.toUpperCase())
    .join('');
}
