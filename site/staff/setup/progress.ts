// The set-up checklist's facts, read once and shared: the set-up screen, the rules banner on
// every staff screen and the sidebar's set-up entry all follow the same four answers.
import { useEffect } from 'react';
import { useQuery } from '@tanstack/react-query';
import { reportStaffSetupPending } from '../../frame/layout/staff-setup';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { branchesQuery, employeesQuery, rulesQuery, workShiftsQuery, type Branch, type Employee, type RulesAnswer, type WorkShift } from '../api';
import { STEPS, stepsDone, type StepId } from './steps';

export interface SetupProgress {
  loaded: boolean;
  failed: boolean;
  retry: () => void;
  done: Record<StepId, boolean>;
  doneCount: number;
  branches: Branch[];
  employees: Employee[];
  shifts: WorkShift[];
  rules: RulesAnswer | null;
}

const arr = <T,>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);

export function useSetupProgress(enabled = true): SetupProgress {
  const perms = usePermissions();
  const orgId = useOrgInContext();
  const readsStaff = perms.can('hr.staff.read');
  const readsShifts = perms.can('hr.schedule.read');
  const branches = useQuery({ ...branchesQuery(), enabled });
  const employees = useQuery({ ...employeesQuery(), enabled: enabled && readsStaff });
  const shifts = useQuery({ ...workShiftsQuery(), enabled: enabled && readsShifts });
  const rules = useQuery({ ...rulesQuery(), enabled: enabled && perms.can('hr.rules.view') });
  const parts = [branches, employees, shifts, rules];
  // What the caller may not read counts as not done, and does not hold the checklist back.
  const loaded = branches.isSuccess && rules.isSuccess && (!readsStaff || employees.isSuccess) && (!readsShifts || shifts.isSuccess);
  const facts = {
    branches: arr<Branch>(branches.data),
    employees: arr<Employee>(employees.data),
    shifts: arr<WorkShift>(shifts.data),
    rules: rules.data ?? null,
  };
  const done = stepsDone(facts);
  const doneCount = STEPS.filter((s) => done[s]).length;
  useEffect(() => {
    if (loaded && readsStaff && readsShifts) reportStaffSetupPending(orgId, doneCount < STEPS.length);
  }, [loaded, readsStaff, readsShifts, orgId, doneCount]);
  return {
    loaded,
    failed: parts.some((q) => q.isError && q.data === undefined),
    retry: () => parts.forEach((q) => q.isError && void q.refetch()),
    done,
    doneCount,
    ...facts,
  };
}
