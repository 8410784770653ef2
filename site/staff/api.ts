// The staff area's answers, typed once, and the query options every staff screen reads
// through. Staff screens re-read their data when the window regains focus, and every staff
// write ends with the staff refresh: every cached answer under /staff is marked stale.
import { useQuery } from '@tanstack/react-query';
import {
  getBranchesQuery, getStaffAttendanceQuery, getStaffAttendanceSettingsBranchesQuery, getStaffAttendanceSettingsQuery,
  getStaffAttendanceSummaryQuery, getStaffDepartmentsQuery, getStaffEmployeesLinkableQuery, getStaffEmployeesQuery,
  getStaffWorkShiftsQuery, useRefresh,
} from '../frame/api';
import { BRANCH_PARAMS } from '../frame/layout/first-reads';
import type { LateTier } from '../frame/core';

export type EmployeeKind = 'app' | 'manual' | 'linked';
export type EmploymentStatus = 'active' | 'suspended' | 'terminated';
export type PayMethod = 'cash' | 'bank' | 'wallet';

export interface Employee {
  id: string;
  kind: EmployeeKind;
  user_id: string | null;
  role: string | null;
  name: string;
  phone: string | null;
  app_access: boolean;
  device_model: string | null;
  device_since: string | null;
  branch_ids: string[];
  department_id: string | null;
  department_name: string | null;
  employee_code: string | null;
  job_title: string | null;
  hire_date: string | null;
  termination_date: string | null;
  employment_status: EmploymentStatus;
  base_salary_piastres: number | null;
  salary_set: boolean;
  on_payroll: boolean;
  gender: 'm' | 'f' | null;
  pay_method: PayMethod;
  pay_account: string | null;
  national_id: string | null;
  emergency_contact_name: string | null;
  emergency_contact_phone: string | null;
  notes: string | null;
}

export interface LinkableUser {
  user_id: string;
  name: string;
  role: string;
  phone: string | null;
}

export interface Department {
  id: string;
  name: string;
  employee_count: number;
  manager_name: string | null;
}

export interface Branch {
  id: string;
  name: string;
  kind: 'branch' | 'warehouse';
  timezone: string;
  latitude: number | null;
  longitude: number | null;
  geo_radius_meters: number | null;
}

export interface WorkShift {
  id: string;
  branch_id: string | null;
  name: string;
  start_time: string;
  end_time: string;
  crosses_midnight: boolean;
  valid_days: number[];
  grace_minutes: number;
  is_active: boolean;
}

export type AttendanceStatus = 'present' | 'late' | 'half_day' | 'absent' | 'on_leave';

export interface AttendanceRecord {
  id: string;
  employee_id: string;
  employee_name: string | null;
  branch_id: string;
  business_date: string;
  work_shift_id: string | null;
  work_shift_name: string | null;
  status: AttendanceStatus;
  check_in_at: string | null;
  check_out_at: string | null;
  check_in_method: string | null;
  check_out_method: string | null;
  check_in_distance_meters: number | null;
  punch_reason: string | null;
  check_out_reason: string | null;
  worked_minutes: number;
  late_minutes: number;
  early_leave_minutes: number;
  overtime_minutes: number;
  scheduled_start_at: string | null;
  scheduled_end_at: string | null;
  month_closed: boolean;
  covered_employee_id: string | null;
  cover_status: string | null;
}

export interface AttendanceSummary {
  employee_id: string;
  employee_name: string | null;
  present_days: number;
  late_days: number;
  absent_days: number;
  total_overtime_minutes: number;
}

export type Rung = LateTier;

/** Every rule of the attendance record, as the service answers and takes it. */
export interface Rules {
  late_deduction_tiers: Rung[];
  absence_deduction_days: number;
  working_days_per_month: number;
  auto_checkout_buffer_minutes: number;
  excused_time_paid_default: boolean;
  overtime_mode: 'off' | 'automatic' | 'approval';
  overtime_day_multiplier: number;
  overtime_night_multiplier: number;
  holiday_multiplier: number;
  advance_cap_percent: number;
  period_start_day: number;
  half_day_leave_counts: 'half_shift' | 'whole_day';
  night_start: string;
  night_end: string;
  limit_day_hours: number;
  limit_week_hours: number;
  limit_presence_hours: number;
  limit_rest_hours: number;
  limit_overtime_day_hours: number;
  orders_per_staff: number;
  cover_pay_mode: 'minute_rate' | 'full_block';
  gender_mode: 'off' | 'soft' | 'hard';
}

export type RuleField = keyof Rules;

export interface RulesAnswer extends Rules {
  suggested_tiers: Rung[];
  rules_saved_at: string | null;
  branch_id: string | null;
  overridden: RuleField[];
}

export interface BranchRules {
  branch_id: string;
  branch_name: string;
  overridden: RuleField[];
}

/** The rules a branch never overrides. */
export const BUSINESS_ONLY: readonly RuleField[] = ['period_start_day', 'advance_cap_percent', 'gender_mode'];

export interface AttendanceFilters {
  from: string;
  to: string;
  branch_id?: string;
  status?: string;
  employee_id?: string;
}

const onFocus = { refetchOnWindowFocus: true } as const;
const list = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);

export const employeesQuery = () => ({ ...getStaffEmployeesQuery<Employee[]>(), ...onFocus });
export const linkableQuery = () => ({ ...getStaffEmployeesLinkableQuery<LinkableUser[]>(), ...onFocus });
export const departmentsQuery = () => ({ ...getStaffDepartmentsQuery<Department[]>(), ...onFocus });
export const workShiftsQuery = () => ({ ...getStaffWorkShiftsQuery<WorkShift[]>(), ...onFocus });
/** Every branch and warehouse (the same read the layout makes). */
export const branchesQuery = () => ({ ...getBranchesQuery<Branch[]>(BRANCH_PARAMS), ...onFocus });
export const rulesQuery = (branchId?: string | null) => ({
  ...getStaffAttendanceSettingsQuery<RulesAnswer>(branchId ? { branch_id: branchId } : undefined),
  ...onFocus,
});
export const branchRulesQuery = () => ({ ...getStaffAttendanceSettingsBranchesQuery<BranchRules[]>(), ...onFocus });
export const attendanceQuery = (filters: AttendanceFilters) => ({ ...getStaffAttendanceQuery<AttendanceRecord[]>(params(filters)), ...onFocus });
export const summaryQuery = (filters: AttendanceFilters) => ({ ...getStaffAttendanceSummaryQuery<AttendanceSummary[]>(params(filters)), ...onFocus });

function params(f: AttendanceFilters): Record<string, string> {
  const out: Record<string, string> = { from: f.from, to: f.to };
  for (const k of ['branch_id', 'status', 'employee_id'] as const) if (f[k]) out[k] = f[k]!;
  return out;
}

export function useEmployees() {
  const q = useQuery(employeesQuery());
  return { ...q, employees: list<Employee>(q.data) };
}

export function useBranchList() {
  const q = useQuery(branchesQuery());
  return { ...q, branches: list<Branch>(q.data) };
}

export function useWorkShifts(enabled = true) {
  const q = useQuery({ ...workShiftsQuery(), enabled });
  return { ...q, shifts: list<WorkShift>(q.data) };
}

export function useRules(branchId?: string | null, enabled = true) {
  return useQuery({ ...rulesQuery(branchId), enabled });
}

/** The staff refresh: every cached answer under /staff is read again. */
export function useStaffRefresh(): (...more: string[]) => Promise<void> {
  const refresh = useRefresh();
  return (...more) => refresh(['/staff', ...more]);
}
