// Who covers whose shift, found among the records already loaded: a colleague's record on the
// same business date (and the same shift, when the record has one) naming this person as the
// one covered, with the cover pending or confirmed.
import type { AttendanceRecord } from '../api';

type CoverFields = Pick<AttendanceRecord, 'employee_id' | 'employee_name' | 'business_date' | 'work_shift_id' | 'covered_employee_id' | 'cover_status' | 'check_in_at'>;

const LIVE = new Set(['pending', 'confirmed']);

/** The coverer's name for a record, or null; covers themselves and records with a check-in have none. */
export function coveredBy(record: CoverFields, all: readonly CoverFields[]): string | null {
  if (record.covered_employee_id || record.check_in_at) return null;
  return coverFor(record.employee_id, record.business_date, record.work_shift_id, all);
}

/** The colleague covering this person's shift on a date, or null. */
export function coverFor(employeeId: string, date: string, shiftId: string | null, all: readonly CoverFields[]): string | null {
  const cover = all.find(
    (r) =>
      r.employee_id !== employeeId &&
      r.covered_employee_id === employeeId &&
      r.business_date === date &&
      (shiftId === null || r.work_shift_id === shiftId) &&
      LIVE.has(r.cover_status ?? ''),
  );
  return cover ? (cover.employee_name ?? '') : null;
}

/** The add dialog's frozen-day check: any record on or after the date lies in a closed month. */
export function dayFrozen(date: string, records: readonly Pick<AttendanceRecord, 'business_date' | 'month_closed'>[]): boolean {
  return records.some((r) => r.month_closed && r.business_date >= date);
}
