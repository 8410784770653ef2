// The four steps before a team can clock in, and which are done.
import type { Branch, Employee, RulesAnswer, WorkShift } from '../api';

export type StepId = 'branches' | 'employees' | 'shifts' | 'rules';
export const STEPS: readonly StepId[] = ['branches', 'employees', 'shifts', 'rules'];

/** A branch is pinned when it has both coordinates and a radius above 0. */
export function isPinned(b: Pick<Branch, 'latitude' | 'longitude' | 'geo_radius_meters'>): boolean {
  return b.latitude !== null && b.longitude !== null && (b.geo_radius_meters ?? 0) > 0;
}

export interface SetupFacts {
  branches: readonly Branch[];
  employees: readonly Pick<Employee, 'employment_status'>[];
  shifts: readonly Pick<WorkShift, 'is_active'>[];
  rules: Pick<RulesAnswer, 'rules_saved_at'> | null;
}

export function stepsDone(f: SetupFacts): Record<StepId, boolean> {
  return {
    branches: f.branches.length > 0 && f.branches.every(isPinned),
    employees: f.employees.some((e) => e.employment_status === 'active'),
    shifts: f.shifts.some((s) => s.is_active),
    rules: !!f.rules?.rules_saved_at,
  };
}

/** The step to open on arrival: the first not done, or the rules. */
export function firstOpenStep(done: Record<StepId, boolean>): StepId {
  return STEPS.find((s) => !done[s]) ?? 'rules';
}
