// Adding a record by hand: an absence, approved leave, or a day the app missed. Times are the
// branch's clock; a day in an approved payroll month cannot be added to, and a shift a
// colleague covers cannot have its owner clocked in.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { postStaffAttendance } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { addDays } from '../../frame/layout/scope';
import { DatePicker } from '../../frame/ui/DatePicker';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { attendanceQuery, useStaffRefresh, type AttendanceRecord, type AttendanceStatus, type Branch, type Employee, type WorkShift } from '../api';
import { ATTENDANCE_STATUSES } from '../shared/labels';
import { TextBox } from '../shared/TextBox';
import { useSubmit } from '../shared/useSubmit';
import { BranchTimeField } from './BranchTimeField';
import { instantAt, type LocalTime } from './clock';
import { coverFor, dayFrozen } from './covers';

export interface AddRecordDialogProps {
  employees: readonly Employee[];
  branches: readonly Branch[];
  shifts: readonly WorkShift[];
  /** The branch selected in the dashboard, if one is. */
  selectedBranch: string | null;
  today: string;
  onClose: () => void;
}

export function AddRecordDialog({ employees, branches, shifts, selectedBranch, today, onClose }: AddRecordDialogProps) {
  const { t } = useTranslation();
  const refresh = useStaffRefresh();
  const [employeeId, setEmployeeId] = useState<string | null>(null);
  const [chosenBranch, setChosenBranch] = useState<string | null>(null);
  const [date, setDate] = useState<string | null>(today);
  const [status, setStatus] = useState<AttendanceStatus | 'derive'>('derive');
  const [shiftId, setShiftId] = useState<string>('');
  const [checkIn, setCheckIn] = useState<LocalTime | null>(null);
  const [checkOut, setCheckOut] = useState<LocalTime | null>(null);
  const [reason, setReason] = useState('');
  const [tried, setTried] = useState(false);
  const submit = useSubmit();

  const active = employees.filter((e) => e.employment_status === 'active');
  const employee = active.find((e) => e.id === employeeId) ?? null;
  const askBranch = !selectedBranch && !!employee && employee.branch_ids.length > 1;
  const branchId = selectedBranch ?? (employee?.branch_ids.length === 1 ? employee.branch_ids[0]! : chosenBranch);
  const zone = branches.find((b) => b.id === branchId)?.timezone ?? 'Africa/Cairo';
  const usable = shifts.filter((s) => s.is_active && (!s.branch_id || s.branch_id === branchId));

  // The records from the date to 40 days on tell whether the day is frozen and who covers whom.
  const around = useQuery({ ...attendanceQuery({ from: date ?? today, to: addDays(date ?? today, 40) }), enabled: !!date });
  const nearby: AttendanceRecord[] = Array.isArray(around.data) ? around.data : [];
  const frozen = !!date && dayFrozen(date, nearby);
  const coverer = employee && date ? coverFor(employee.id, date, shiftId || null, nearby.filter((r) => r.business_date === date)) : null;

  const inAt = instantAt(zone, checkIn);
  const outAt = instantAt(zone, checkOut);
  const errors = {
    employee: !employeeId ? t('staff.attendance.add.pickEmployee') : null,
    branch: !branchId ? t('staff.attendance.add.pickBranch') : null,
    date: !date ? t('staff.attendance.add.pickDate') : null,
    reason: reason.trim() === '' ? t('staff.attendance.add.sayWhy') : null,
    out: inAt && outAt && outAt <= inAt ? t('staff.attendance.add.outAfterIn') : null,
  };
  const invalid = Object.values(errors).some(Boolean);
  const blocked = frozen || (!!coverer && !!checkIn) || around.isPending;
  const shown = (field: keyof typeof errors) => (tried ? (errors[field] ?? undefined) : undefined);
  const serverOn = submit.on;

  const save = async () => {
    setTried(true);
    if (invalid || blocked) return;
    await submit.run(async () => {
      await postStaffAttendance({
        employee_id: employeeId,
        branch_id: branchId,
        business_date: date,
        work_shift_id: shiftId || null,
        check_in_at: inAt,
        check_out_at: outAt,
        status: status === 'derive' ? null : status,
        reason: reason.trim(),
      });
      toasts.success(t('staff.attendance.add.added'));
      await refresh();
      onClose();
    });
  };

  const formProblem = submit.elsewhere(['check_out_at', 'check_in_at', 'reason', 'branch_id', 'business_date', 'employee_id']);
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      size="lg"
      testId="add-record-dialog"
      title={t('staff.attendance.add.title')}
      description={t('staff.attendance.add.description')}
      actions={(close) => (
        <>
          <button type="button" className="vm-btn" onClick={close}>
            {t('staff.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={blocked || submit.busy || (tried && invalid)} aria-busy={submit.busy || undefined} onClick={() => void save()} data-testid="add-record-save">
            {t('staff.common.save')}
          </button>
        </>
      )}
    >
      <form className="vm-form st-form" noValidate onSubmit={(e) => (e.preventDefault(), void save())}>
        {formProblem && (
          <div className="vm-form__problem" role="alert">
            {formProblem}
          </div>
        )}
        <Select
          label={t('staff.attendance.add.employee')}
          placeholder={t('staff.attendance.add.pickEmployee')}
          value={employeeId}
          onChange={(id) => (setEmployeeId(id), setChosenBranch(null), submit.clear())}
          options={active.map((e) => ({ value: e.id, label: e.name }))}
          error={shown('employee') ?? serverOn('employee_id')}
          testId="add-record-employee"
        />
        {askBranch && (
          <Select
            label={t('staff.attendance.add.branch')}
            placeholder={t('staff.attendance.add.pickBranch')}
            value={chosenBranch}
            onChange={setChosenBranch}
            options={employee!.branch_ids.map((id) => ({ value: id, label: branches.find((b) => b.id === id)?.name ?? id }))}
            error={shown('branch') ?? serverOn('branch_id')}
          />
        )}
        <div className="vm-form__row">
          <DatePicker label={t('staff.attendance.add.date')} value={date} onChange={(d) => (setDate(d), submit.clear())} max={today} error={shown('date') ?? serverOn('business_date')} testId="add-record-date" />
          <Select
            label={t('staff.attendance.add.status')}
            value={status}
            onChange={setStatus}
            options={[{ value: 'derive', label: t('staff.attendance.add.fromTimes') }, ...ATTENDANCE_STATUSES.map((s) => ({ value: s, label: t(`staff.attendance.status.${s}`) }))]}
          />
        </div>
        {frozen && (
          <p className="st-note" role="alert" data-testid="day-frozen">
            {t('staff.attendance.add.frozen')}
          </p>
        )}
        <Select
          label={t('staff.attendance.add.shift')}
          value={shiftId || 'none'}
          onChange={(v) => setShiftId(v === 'none' ? '' : v)}
          options={[{ value: 'none', label: t('staff.attendance.unscheduled') }, ...usable.map((s) => ({ value: s.id, label: s.name }))]}
        />
        {coverer !== null && <p className="st-note">{t('staff.attendance.add.covered', { name: coverer })}</p>}
        <div className="vm-form__row">
          <BranchTimeField label={t('staff.attendance.columns.in')} value={checkIn} defaultDate={date ?? today} onChange={setCheckIn} error={serverOn('check_in_at')} testId="add-record-in" />
          <BranchTimeField label={t('staff.attendance.columns.out')} value={checkOut} defaultDate={date ?? today} onChange={setCheckOut} error={shown('out') ?? serverOn('check_out_at')} testId="add-record-out" />
        </div>
        <p className="vm-field__hint">{t('staff.attendance.add.branchClock', { tz: zone })}</p>
        <TextBox
          label={t('staff.attendance.add.reason')}
          value={reason}
          onChange={setReason}
          maxLength={500}
          placeholder={t('staff.attendance.add.reasonPlaceholder')}
          error={shown('reason') ?? serverOn('reason')}
          testId="add-record-reason"
        />
      </form>
    </Dialog>
  );
}
