// Correcting a record: new times in the branch's clock or a new status, with the reason the
// audit keeps. Only what changed is sent; unchanged fields go as null.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { patchStaffAttendanceByRecordId } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatBusinessDate } from '../../frame/format';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { useUiLanguage } from '../../frame/ui/locale';
import { useStaffRefresh, type AttendanceRecord, type AttendanceStatus } from '../api';
import { ATTENDANCE_STATUSES } from '../shared/labels';
import { TextBox } from '../shared/TextBox';
import { useSubmit } from '../shared/useSubmit';
import { BranchTimeField } from './BranchTimeField';
import { instantAt, localTimeOf, type LocalTime } from './clock';

export interface CorrectRecordDialogProps {
  record: AttendanceRecord;
  zone: string;
  /** The colleague covering this record's shift, if any. */
  coveredBy: string | null;
  onClose: () => void;
}

const sameInstant = (a: string | null, b: string | null) => (a === null || b === null ? a === b : Date.parse(a) === Date.parse(b));

export function CorrectRecordDialog({ record, zone, coveredBy, onClose }: CorrectRecordDialogProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const refresh = useStaffRefresh();
  const [checkIn, setCheckIn] = useState<LocalTime | null>(localTimeOf(zone, record.check_in_at));
  const [checkOut, setCheckOut] = useState<LocalTime | null>(localTimeOf(zone, record.check_out_at));
  const [status, setStatus] = useState<AttendanceStatus>(record.status);
  const [reason, setReason] = useState('');
  const [tried, setTried] = useState(false);
  const submit = useSubmit();
  const inAt = instantAt(zone, checkIn);
  const outAt = instantAt(zone, checkOut);
  const inChanged = !sameInstant(inAt, record.check_in_at);
  const outChanged = !sameInstant(outAt, record.check_out_at);
  const coveredBlock = !!coveredBy && inChanged;
  const outBeforeIn = !!inAt && !!outAt && Date.parse(outAt) <= Date.parse(inAt);
  const noReason = reason.trim() === '';

  const save = async () => {
    setTried(true);
    if (noReason || outBeforeIn || coveredBlock) return;
    await submit.run(async () => {
      await patchStaffAttendanceByRecordId(record.id, {
        check_in_at: inChanged ? inAt : null,
        check_out_at: outChanged ? outAt : null,
        status: status !== record.status ? status : null,
        reason: reason.trim(),
      });
      toasts.success(t('staff.attendance.correct.done'));
      await refresh();
      onClose();
    });
  };
  const reasonError = (tried && noReason ? t('staff.attendance.add.sayWhy') : undefined) ?? submit.on('reason');
  const formProblem = submit.elsewhere(['reason']);
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="correct-record-dialog"
      title={t('staff.attendance.correct.title')}
      description={`${record.employee_name ?? ''} · ${formatBusinessDate(record.business_date, { lang })}`}
      actions={(close) => (
        <>
          <button type="button" className="vm-btn" onClick={close}>
            {t('staff.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={coveredBlock || submit.busy} aria-busy={submit.busy || undefined} onClick={() => void save()} data-testid="correct-save">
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
        <div className="vm-form__row">
          <BranchTimeField label={t('staff.attendance.columns.in')} value={checkIn} defaultDate={record.business_date} onChange={setCheckIn} testId="correct-in" />
          <BranchTimeField
            label={t('staff.attendance.columns.out')}
            value={checkOut}
            defaultDate={record.business_date}
            onChange={setCheckOut}
            error={outBeforeIn ? t('staff.attendance.add.outAfterIn') : undefined}
            testId="correct-out"
          />
        </div>
        <p className="vm-field__hint">{t('staff.attendance.add.branchClock', { tz: zone })}</p>
        {coveredBlock && <p className="st-note">{t('staff.attendance.add.covered', { name: coveredBy })}</p>}
        <Select label={t('staff.attendance.add.status')} value={status} onChange={setStatus} options={ATTENDANCE_STATUSES.map((s) => ({ value: s, label: t(`staff.attendance.status.${s}`) }))} />
        <TextBox
          label={t('staff.attendance.add.reason')}
          value={reason}
          onChange={setReason}
          maxLength={500}
          placeholder={t('staff.attendance.correct.reasonPlaceholder')}
          error={reasonError}
          testId="correct-reason"
        />
      </form>
    </Dialog>
  );
}
