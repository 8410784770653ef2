// Attendance (/staff/attendance): every record of the chosen days, their sums, corrections
// and records added by hand, and the export.
import { useEffect, useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus } from 'lucide-react';
import { getErrorMessage } from '../../frame/api';
import { readForExport } from '../../frame/api/export-read';
import { DASH, formatBusinessDate, formatDuration, formatNumber } from '../../frame/format';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useDayClock, useScope } from '../../frame/layout/useScope';
import { usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { DateRangePicker } from '../../frame/ui/DatePicker';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { FigureCard } from '../../frame/ui/FigureCard';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { Select } from '../../frame/ui/Select';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column, sortRows } from '../../frame/ui/table/columns';
import { useUiLanguage } from '../../frame/ui/locale';
import { attendanceQuery, summaryQuery, useBranchList, useEmployees, useRules, useWorkShifts, type AttendanceFilters, type AttendanceRecord, type AttendanceSummary } from '../api';
import { RulesBanner } from '../shared/RulesBanner';
import { StaffRefreshButton } from '../shared/StaffRefreshButton';
import { ATTENDANCE_STATUSES } from '../shared/labels';
import { AddRecordDialog } from './AddRecordDialog';
import { CorrectRecordDialog } from './CorrectRecordDialog';
import { attendanceColumns, exportColumns, type RecordView } from './columns';
import { coveredBy } from './covers';
import { defaultRange, quickRange, QUICK_RANGES, rangeInAddress } from './ranges';
import '../staff.css';

const PAGE_SIZE = 50;

export function AttendanceScreen() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const list = useListSearch('/staff/attendance');
  const { search } = list;
  const { today } = useDayClock();
  const scope = useScope();
  const perms = usePermissions();
  const { employees, isSuccess: employeesLoaded } = useEmployees();
  const { branches } = useBranchList();
  const { shifts } = useWorkShifts(perms.can('hr.schedule.read'));
  const rules = useRules(null, perms.can('hr.rules.view'));
  const periodStart = rules.data?.period_start_day ?? 1;
  const range = search.from && search.to ? { from: search.from, to: search.to } : defaultRange(today);
  const filters: AttendanceFilters = {
    ...range,
    ...(scope.branchId ? { branch_id: scope.branchId } : {}),
    ...(search.status ? { status: search.status } : {}),
    ...(search.person ? { employee_id: search.person } : {}),
  };
  const records = useQuery(attendanceQuery(filters));
  const summary = useQuery(summaryQuery(filters));
  const [adding, setAdding] = useState(false);
  const [correcting, setCorrecting] = useState<string | null>(null);
  const all: AttendanceRecord[] = useMemo(() => (Array.isArray(records.data) ? records.data : []), [records.data]);

  // A person who is no longer on the register is dropped from the address.
  useEffect(() => {
    if (search.person && employeesLoaded && !employees.some((e) => e.id === search.person)) list.set({ person: '' }, { replace: true });
  }, [search.person, employeesLoaded, employees, list]);

  const views: RecordView[] = useMemo(() => {
    const q = search.q.trim().toLowerCase();
    return all.filter((r) => !q || (r.employee_name ?? '').toLowerCase().includes(q)).map((r) => ({ ...r, coveredBy: coveredBy(r, all) }));
  }, [all, search.q]);

  const sums = useMemo(() => {
    const rows: AttendanceSummary[] = Array.isArray(summary.data) ? summary.data : [];
    return rows.reduce((a, s) => ({ present: a.present + s.present_days, late: a.late + s.late_days, absent: a.absent + s.absent_days, overtime: a.overtime + s.total_overtime_minutes }), { present: 0, late: 0, absent: 0, overtime: 0 });
  }, [summary.data]);
  const failedSummary = summary.isError && !summary.data;
  const card = (label: string, value: string, testId: string) => (
    <FigureCard label={label} value={failedSummary ? DASH : value} loading={summary.isPending} testId={testId} />
  );

  const columns = useMemo(() => {
    const cols = attendanceColumns(t, lang, branches);
    if (perms.can('hr.attendance.edit'))
      cols.push(
        column<RecordView>({
          id: 'actions',
          header: t('staff.common.actions'),
          value: () => null,
          alwaysShown: true,
          width: 96,
          cell: (r) =>
            r.month_closed ? null : (
              <button
                type="button"
                className="vm-btn vm-btn--sm vm-btn--ghost"
                onClick={(e) => {
                  e.stopPropagation();
                  setCorrecting(r.id);
                }}
              >
                {t('staff.attendance.correct.open')}
              </button>
            ),
        }),
      );
    return cols;
  }, [t, lang, branches, perms]);

  const setRange = (from: string, to: string) => list.set(rangeInAddress({ from, to }, today));
  const statusLabel = search.status ? t(`staff.attendance.status.${search.status}`) : t('staff.attendance.allStatuses');
  const exportSheets = async () => {
    const rows = await readForExport<AttendanceRecord[]>('getStaffAttendance', [], { ...filters });
    return [{ ...sheetFromColumns(exportColumns(t), rows, { name: t('staff.attendance.export.sheet'), title: t('staff.attendance.export.sheet'), subtitle: statusLabel, totals: true }) }];
  };
  const correctingRecord = views.find((r) => r.id === correcting) ?? null;
  const sorted = useMemo(() => sortRows(views, columns, search.sort, lang), [views, columns, search.sort, lang]);
  const page = sorted.slice((search.page - 1) * PAGE_SIZE, search.page * PAGE_SIZE);

  return (
    <PageContainer>
      <PageHeader
        title={t('staff.attendance.title')}
        description={t('staff.attendance.description')}
        actions={
          <>
            <StaffRefreshButton />
            <ExportButton filename="Velmora-Attendance" meta={`${range.from} → ${range.to}`} sheets={exportSheets} formats={['csv']} />
            {perms.can('hr.attendance.create') && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setAdding(true)} data-testid="add-record">
                <Plus size={16} aria-hidden="true" />
                {t('staff.attendance.add.title')}
              </button>
            )}
          </>
        }
      >
        <RulesBanner />
        <FilterBar filtered={list.filtered} onClear={list.clear}>
          <DateRangePicker label={t('staff.attendance.range')} hideLabel value={range} onChange={(r) => r && setRange(r.from, r.to)} max={today} testId="attendance-range" />
          <div className="st-quick" role="group" aria-label={t('staff.attendance.quick')}>
            {QUICK_RANGES.map((q) => {
              let span: { from: string; to: string } | null = null;
              try {
                span = quickRange(q, today, periodStart);
              } catch {
                span = null;
              }
              return (
                <button key={q} type="button" className="vm-btn vm-btn--sm vm-btn--ghost" disabled={!span} aria-pressed={!!span && span.from === range.from && span.to === range.to} onClick={() => span && setRange(span.from, span.to)}>
                  {t(`staff.attendance.quickRange.${q}`)}
                </button>
              );
            })}
          </div>
          <Select
            label={t('staff.attendance.person')}
            hideLabel
            value={search.person || 'all'}
            onChange={(v) => list.set({ person: v === 'all' ? '' : v })}
            options={[{ value: 'all', label: t('staff.attendance.everyone') }, ...employees.map((e) => ({ value: e.id, label: e.name }))]}
          />
          <Select
            label={t('staff.attendance.columns.status')}
            hideLabel
            value={search.status || 'all'}
            onChange={(v) => list.set({ status: v === 'all' ? '' : (v as (typeof ATTENDANCE_STATUSES)[number]) })}
            options={[{ value: 'all', label: t('staff.attendance.allStatuses') }, ...ATTENDANCE_STATUSES.map((s) => ({ value: s, label: t(`staff.attendance.status.${s}`) }))]}
          />
          <SearchBox value={search.q} onChange={(q) => list.set({ q }, { replace: true })} placeholder={t('staff.employees.search')} label={t('staff.employees.search')} />
        </FilterBar>
        <p className="vm-muted st-range-line">
          {formatBusinessDate(range.from, { lang })} – {formatBusinessDate(range.to, { lang })}
        </p>
        <div className="st-figures" aria-live="polite">
          {card(t('staff.attendance.cards.present'), formatNumber(sums.present, { lang }), 'card-present')}
          {card(t('staff.attendance.cards.late'), formatNumber(sums.late, { lang }), 'card-late')}
          {card(t('staff.attendance.cards.absent'), formatNumber(sums.absent, { lang }), 'card-absent')}
          {card(t('staff.attendance.cards.overtime'), formatDuration(sums.overtime * 60_000, { lang }), 'card-overtime')}
        </div>
        <details className="st-explainer">
          <summary>{t('staff.attendance.explainer.title')}</summary>
          <dl>
            {(['late', 'early', 'absent', 'halfDay'] as const).map((k) => (
              <div key={k}>
                <dt>{t(`staff.attendance.explainer.${k}Term`)}</dt>
                <dd>{t(`staff.attendance.explainer.${k}`)}</dd>
              </div>
            ))}
          </dl>
        </details>
        <DataTable<RecordView>
          label={t('staff.attendance.title')}
          testId="attendance-table"
          tableId="staff-attendance"
          columns={columns}
          rows={records.isPending ? undefined : page}
          rowId={(r) => r.id}
          loading={records.isPending}
          error={records.isError && !records.data ? records.error : undefined}
          onRetry={() => void records.refetch()}
          sort={search.sort}
          onSort={(sort) => list.set({ sort })}
          sortOn="service"
          paging={{ kind: 'pages', page: search.page, pageSize: PAGE_SIZE, total: views.length, onPage: (n) => list.set({ page: n }) }}
          empty={{ title: t('staff.attendance.emptyTitle'), text: t('staff.attendance.emptyText') }}
        />
        {records.isError && records.data !== undefined && <p className="vm-field__error">{getErrorMessage(records.error)}</p>}
      </PageHeader>
      {adding && <AddRecordDialog employees={employees} branches={branches} shifts={shifts} selectedBranch={scope.branchId} today={today} onClose={() => setAdding(false)} />}
      {correctingRecord && (
        <CorrectRecordDialog
          record={correctingRecord}
          zone={branches.find((b) => b.id === correctingRecord.branch_id)?.timezone ?? 'Africa/Cairo'}
          coveredBy={correctingRecord.coveredBy}
          onClose={() => setCorrecting(null)}
        />
      )}
    </PageContainer>
  );
}
