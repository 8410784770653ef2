// The rules of the user dialog: which roles a person may hand out, what each kind of account
// needs to sign in, and what is sent.

export const ROLE_KINDS = ['super_admin', 'org_admin', 'branch_manager', 'teller', 'waiter', 'kitchen'] as const;
export type RoleKind = (typeof ROLE_KINDS)[number];

const TILL_ROLES: readonly string[] = ['teller', 'waiter', 'kitchen'];
export const isTillRole = (role: string) => TILL_ROLES.includes(role);

/**
 * Roles offered in the dialog. A branch manager hands out only the till roles (the kitchen
 * among them); an operator any role; anyone else every role but the operator's. For everyone
 * but a branch manager the kitchen role is offered only when editing a kitchen account.
 */
export function rolesOffered(callerRole: string, editingRole: string | null): RoleKind[] {
  if (callerRole === 'branch_manager') return ['teller', 'waiter', 'kitchen'];
  return ROLE_KINDS.filter((r) => {
    if (r === 'super_admin') return callerRole === 'super_admin';
    if (r === 'kitchen') return editingRole === 'kitchen';
    return true;
  });
}

export interface UserValues {
  name: string;
  role: string;
  email: string;
  phone: string;
  pin: string;
  password: string;
  is_active: boolean;
  org_id: string;
}

export type UserProblem = 'required' | 'pinDigits' | 'invalidEmail' | 'pinRequired' | 'emailRequired' | 'passwordRequired' | 'passwordShort';

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** Every field's problem, in the dialog's words (keys of admin.users.dialog.problems). */
export function userProblems(v: UserValues, isNew: boolean): Partial<Record<keyof UserValues, UserProblem>> {
  const out: Partial<Record<keyof UserValues, UserProblem>> = {};
  const email = v.email.trim();
  if (v.name.trim() === '') out.name = 'required';
  if (v.pin !== '' && !/^\d{6}$/.test(v.pin)) out.pin = 'pinDigits';
  if (email !== '' && !EMAIL.test(email)) out.email = 'invalidEmail';
  if (v.password !== '' && v.password.length < 8) out.password = 'passwordShort';
  if (isTillRole(v.role)) {
    if (isNew && v.pin === '') out.pin ??= 'pinRequired';
    if (v.password !== '' && email === '') out.email ??= 'emailRequired';
  } else {
    if (email === '') out.email ??= 'emailRequired';
    if (isNew && v.password === '') out.password ??= 'passwordRequired';
  }
  return out;
}

/** The body sent: empty e-mail and phone as null, PIN and password only when typed. */
export function userPayload(v: UserValues, isNew: boolean, withOrg: boolean): Record<string, unknown> {
  const body: Record<string, unknown> = {
    name: v.name.trim(),
    role: v.role,
    email: v.email.trim() === '' ? null : v.email.trim(),
    phone: v.phone.trim() === '' ? null : v.phone.trim(),
  };
  if (!isNew) body.is_active = v.is_active;
  if (isNew && withOrg && v.role !== 'super_admin') body.org_id = v.org_id;
  if (v.pin !== '') body.pin = v.pin;
  if (v.password !== '') body.password = v.password;
  return body;
}

/** What the PIN field keeps while typing: digits only, at most six. */
export const typedPin = (text: string) => text.replace(/\D/g, '').slice(0, 6);
