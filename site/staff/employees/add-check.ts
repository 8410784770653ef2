// What the add dialog still needs before it can add someone, in the order the status line
// names them: "To add them: a name, their WhatsApp number, at least one branch."
import { phoneCanonical } from '../../frame/format';
import type { EmployeeKind } from '../api';

export type Missing = 'person' | 'name' | 'phone' | 'workingPhone' | 'branch';

export interface AddDraft {
  kind: EmployeeKind;
  userId: string | null;
  name: string;
  phone: string;
  appAccess: boolean;
  branchIds: readonly string[];
}

/** Whether the person will sign in to the staff app. */
export function usesApp(d: Pick<AddDraft, 'kind' | 'appAccess'>): boolean {
  return d.kind === 'app' || (d.kind === 'linked' && d.appAccess);
}

export function missingPieces(d: AddDraft): Missing[] {
  const out: Missing[] = [];
  if (d.kind === 'linked' ? !d.userId : d.name.trim() === '') out.push(d.kind === 'linked' ? 'person' : 'name');
  const typed = d.phone.trim();
  if (typed === '' && usesApp(d)) out.push('phone');
  if (typed !== '' && phoneCanonical(typed) === null) out.push('workingPhone');
  if (d.branchIds.length === 0) out.push('branch');
  return out;
}

/** The body of POST /staff/employees for a complete draft. */
export function addBody(d: AddDraft & { jobTitle: string; hireDate: string | null; gender: 'm' | 'f' | null; salary: number | null }) {
  const body: Record<string, unknown> = {
    phone: d.phone.trim() === '' ? null : phoneCanonical(d.phone),
    app_access: usesApp(d),
    branch_ids: [...d.branchIds],
    job_title: d.jobTitle.trim() || null,
    hire_date: d.hireDate || null,
    gender: d.gender,
  };
  if (d.kind === 'linked') body.user_id = d.userId;
  else body.name = d.name.trim();
  if (d.salary !== null) body.base_salary_piastres = d.salary;
  return body;
}
