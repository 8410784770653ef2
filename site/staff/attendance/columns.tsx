// The attendance table's columns, and the export's: the same records, the export's columns
// spelled out for a spreadsheet (minutes as whole numbers, totalled).
import type { TFunction } from 'i18next';
import { DASH, formatDuration, formatTime, type FormatLanguage } from '../../frame/format';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import { Pill } from '../../frame/ui/Pill';
import { Tooltip } from '../../frame/ui/Tooltip';
import type { AttendanceRecord, Branch } from '../api';
import { ATTENDANCE_TONE } from '../shared/labels';

export interface RecordView extends AttendanceRecord {
  coveredBy: string | null;
}

const zoneOf = (branches: readonly Branch[], id: string) => branches.find((b) => b.id === id)?.timezone;

function method(t: TFunction, m: string | null) {
  return m ? <Pill tone="neutral">{t(`staff.attendance.method.${m}`, { defaultValue: m })}</Pill> : null;
}

export function attendanceColumns(t: TFunction, lang: FormatLanguage, branches: readonly Branch[]): ColumnSpec<RecordView>[] {
  const time = (r: RecordView, at: string | null) => (at ? formatTime(at, { lang, zone: zoneOf(branches, r.branch_id) }) : DASH);
  return [
    column<RecordView>({
      id: 'name',
      header: t('staff.attendance.columns.name'),
      value: (r) => r.employee_name,
      sortable: true,
      alwaysShown: true,
      width: 180,
      cell: (r) => (
        <span className="st-two-lines">
          <span className="st-strong">{r.employee_name}</span>
          <span className="vm-muted">{r.work_shift_name ?? t('staff.attendance.unscheduled')}</span>
        </span>
      ),
    }),
    column<RecordView>({ id: 'date', width: 125, header: t('staff.attendance.columns.date'), value: (r) => r.business_date, kind: 'date', sortable: true }),
    column<RecordView>({
      id: 'status',
      width: 130,
      header: t('staff.attendance.columns.status'),
      value: (r) => t(`staff.attendance.status.${r.status}`),
      sortable: true,
      cell: (r) => (
        <span className="st-badges">
          <Pill tone={ATTENDANCE_TONE[r.status]}>{t(`staff.attendance.status.${r.status}`)}</Pill>
          {r.month_closed && <Pill outline>{t('staff.attendance.monthClosed')}</Pill>}
          {r.coveredBy && <span className="vm-muted">{t('staff.attendance.coveredBy', { name: r.coveredBy })}</span>}
        </span>
      ),
    }),
    column<RecordView>({
      id: 'in',
      width: 140,
      header: t('staff.attendance.columns.in'),
      value: (r) => r.check_in_at,
      sortable: true,
      cell: (r) => (
        <span className="st-badges">
          <span>{time(r, r.check_in_at)}</span>
          {method(t, r.check_in_method)}
          {r.check_in_distance_meters !== null && (
            <Tooltip content={t('staff.attendance.distanceTip')}>
              <span tabIndex={0}>
                <Pill tone="info" outline>
                  {t('staff.attendance.metres', { n: Math.round(r.check_in_distance_meters) })}
                </Pill>
              </span>
            </Tooltip>
          )}
          {r.punch_reason && <span className="vm-muted st-reason">{r.punch_reason}</span>}
        </span>
      ),
    }),
    column<RecordView>({
      id: 'out',
      width: 130,
      header: t('staff.attendance.columns.out'),
      value: (r) => r.check_out_at,
      cell: (r) => (
        <span className="st-badges">
          <span>{time(r, r.check_out_at)}</span>
          {r.check_out_method === 'auto' ? <Pill tone="warning">{t('staff.attendance.auto')}</Pill> : method(t, r.check_out_method)}
          {r.check_out_reason && <span className="vm-muted st-reason">{r.check_out_reason}</span>}
        </span>
      ),
    }),
    column<RecordView>({ id: 'worked', width: 95, header: t('staff.attendance.columns.worked'), kind: 'duration', value: (r) => r.worked_minutes * 60_000, sortable: true }),
    column<RecordView>({
      id: 'late',
      width: 200,
      header: t('staff.attendance.columns.lateEarly'),
      value: (r) => r.late_minutes + r.early_leave_minutes,
      sortable: true,
      cell: (r) => {
        if (!r.late_minutes && !r.early_leave_minutes) return DASH;
        return (
          <span className="st-two-lines">
            {r.late_minutes > 0 && (
              <span>
                {t('staff.attendance.lateBy', { n: r.late_minutes })}
                {r.scheduled_start_at && <span className="vm-muted"> {t('staff.attendance.after', { time: time(r, r.scheduled_start_at) })}</span>}
              </span>
            )}
            {r.early_leave_minutes > 0 && (
              <span>
                {t('staff.attendance.earlyBy', { n: r.early_leave_minutes })}
                {r.scheduled_end_at && <span className="vm-muted"> {t('staff.attendance.before', { time: time(r, r.scheduled_end_at) })}</span>}
              </span>
            )}
          </span>
        );
      },
    }),
    column<RecordView>({
      id: 'overtime',
      width: 95,
      header: t('staff.attendance.columns.overtime'),
      value: (r) => r.overtime_minutes,
      sortable: true,
      cell: (r) => (r.overtime_minutes > 0 ? formatDuration(r.overtime_minutes * 60_000, { lang }) : DASH),
    }),
  ];
}

/** The export's columns, in the order and with the widths the spreadsheet uses. */
export function exportColumns(t: TFunction): ColumnSpec<AttendanceRecord>[] {
  const c = (id: string, value: (r: AttendanceRecord) => unknown, kind?: ColumnSpec<AttendanceRecord>['kind'], width?: number, total?: boolean) =>
    column<AttendanceRecord>({ id, header: t(`staff.attendance.export.${id}`), value, kind, width: width ? width * 8 : undefined, total });
  const by = (m: string | null) => (m ? t(`staff.attendance.method.${m}`, { defaultValue: m }) : null);
  return [
    c('name', (r) => r.employee_name, 'text', 24),
    c('shift', (r) => r.work_shift_name ?? t('staff.attendance.unscheduled'), 'text', 20),
    c('date', (r) => r.business_date, 'date', 14),
    c('status', (r) => t(`staff.attendance.status.${r.status}`), 'text', 14),
    c('in', (r) => r.check_in_at, 'dateTime', 22),
    c('distance', (r) => (r.check_in_distance_meters === null ? null : Math.round(r.check_in_distance_meters)), 'integer', 16),
    c('out', (r) => r.check_out_at, 'dateTime', 22),
    c('autoClosed', (r) => (r.check_out_method === 'auto' ? t('staff.common.yes') : t('staff.common.no')), 'text', 14),
    c('inBy', (r) => by(r.check_in_method), 'text', 16),
    c('outBy', (r) => by(r.check_out_method), 'text', 16),
    c('whyIn', (r) => r.punch_reason, 'text', 24),
    c('whyOut', (r) => r.check_out_reason, 'text', 24),
    c('worked', (r) => r.worked_minutes, 'integer', 16, true),
    c('late', (r) => r.late_minutes, 'integer', 16, true),
    c('early', (r) => r.early_leave_minutes, 'integer', 18, true),
    c('overtime', (r) => r.overtime_minutes, 'integer', 18, true),
  ];
}

