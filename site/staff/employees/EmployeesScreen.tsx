// The employee register (/staff/employees): everyone who works here, with the add, import,
// departments and employee dialogs.
import { useEffect, useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { MoreHorizontal, Plus, Upload, Users } from 'lucide-react';
import { deleteStaffEmployeesByEmployeeId, deleteStaffEmployeesByEmployeeIdDevice, getErrorMessage } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { useConfirm } from '../../frame/layout/confirm';
import { PageContainer } from '../../frame/layout/PageContainer';
import { usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { DropdownMenu } from '../../frame/ui/Menu';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { Select } from '../../frame/ui/Select';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column, sortRows } from '../../frame/ui/table/columns';
import { useUiLanguage } from '../../frame/ui/locale';
import { departmentsQuery, useBranchList, useEmployees, useStaffRefresh, type Department, type Employee } from '../api';
import { RulesBanner } from '../shared/RulesBanner';
import { StaffRefreshButton } from '../shared/StaffRefreshButton';
import { EMPLOYMENT_STATUSES } from '../shared/labels';
import { AddEmployeeDialog } from './AddEmployeeDialog';
import { DepartmentsDialog } from './DepartmentsDialog';
import { EmployeeDialog } from './EmployeeDialog';
import { ImportDialog } from './ImportDialog';
import { employeeColumns } from './columns';
import '../staff.css';

const PAGE_SIZE = 25;

export function EmployeesScreen() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const list = useListSearch('/staff/employees');
  const { search } = list;
  const perms = usePermissions();
  const confirm = useConfirm();
  const refresh = useStaffRefresh();
  const register = useEmployees();
  const { branches } = useBranchList();
  const departments = useQuery(departmentsQuery());
  const deptList: Department[] = Array.isArray(departments.data) ? departments.data : [];
  const [editing, setEditing] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [importing, setImporting] = useState(false);
  const [showDepartments, setShowDepartments] = useState(false);
  const mayCreate = perms.can('hr.staff.create');

  // A department id that no longer exists is dropped from the address.
  useEffect(() => {
    if (search.dept && departments.isSuccess && !deptList.some((d) => d.id === search.dept)) list.set({ dept: '' }, { replace: true });
  }, [search.dept, departments.isSuccess, deptList, list]);

  const shown = useMemo(() => {
    const q = search.q.trim().toLowerCase();
    return register.employees.filter(
      (e) =>
        (!search.status || e.employment_status === search.status) &&
        (!search.dept || e.department_id === search.dept) &&
        (!q || e.name.toLowerCase().includes(q) || (e.phone ?? '').includes(q.replace(/\D/g, '') || '\u0000') || (e.job_title ?? '').toLowerCase().includes(q)),
    );
  }, [register.employees, search.q, search.status, search.dept]);

  const endEmployment = async (e: Employee) => {
    const yes = await confirm({
      title: t('staff.employees.endTitle', { name: e.name }),
      description: t('staff.employees.endText'),
      confirmLabel: t('staff.employees.end'),
      destructive: true,
    });
    if (!yes) return;
    try {
      await deleteStaffEmployeesByEmployeeId(e.id);
      toasts.success(t('staff.employees.ended'));
      await refresh();
    } catch (error) {
      toasts.error(getErrorMessage(error));
    }
  };
  const signOut = async (e: Employee) => {
    const yes = await confirm({
      title: t('staff.employees.signOutTitle', { name: e.name }),
      description: t('staff.employees.signOutText'),
      confirmLabel: t('staff.employees.signOut'),
      destructive: true,
    });
    if (!yes) return false;
    try {
      await deleteStaffEmployeesByEmployeeIdDevice(e.id);
      toasts.success(t('staff.employees.signedOut'));
      await refresh();
      return true;
    } catch (error) {
      toasts.error(getErrorMessage(error));
      return false;
    }
  };

  const withSalary = register.employees.some((e) => e.base_salary_piastres !== null) || perms.canEverywhere('hr.payroll.edit');
  const columns = useMemo(() => {
    const cols = employeeColumns(t, lang, branches, withSalary);
    cols.push(
      column<Employee>({
        id: 'actions',
        header: t('staff.common.actions'),
        value: () => null,
        alwaysShown: true,
        width: 52,
        cell: (e) => {
          const items = [
            ...(perms.can('hr.staff.edit') && e.device_model ? [{ id: 'signOut', label: t('staff.employees.signOut') }] : []),
            ...(perms.can('hr.staff.delete') && e.employment_status !== 'terminated' ? [{ id: 'end', label: t('staff.employees.end'), destructive: true }] : []),
          ];
          if (!items.length) return null;
          return (
            <span onClick={(ev) => ev.stopPropagation()} onKeyDown={(ev) => ev.stopPropagation()}>
              <DropdownMenu
                label={<MoreHorizontal size={16} aria-hidden="true" />}
                triggerLabel={t('staff.employees.actionsFor', { name: e.name })}
                triggerClass="vm-icon-btn"
                align="end"
                items={items}
                onAction={(id) => void (id === 'end' ? endEmployment(e) : signOut(e))}
              />
            </span>
          );
        },
      }),
    );
    return cols;
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [t, lang, branches, withSalary, perms]);

  const sorted = useMemo(() => sortRows(shown, columns, search.sort, lang), [shown, columns, search.sort, lang]);
  const page = sorted.slice((search.page - 1) * PAGE_SIZE, search.page * PAGE_SIZE);
  const editingEmployee = register.employees.find((e) => e.id === editing) ?? null;

  return (
    <PageContainer>
      <PageHeader
        title={t('staff.employees.title')}
        description={t('staff.employees.description')}
        actions={
          <>
            <StaffRefreshButton />
            <button type="button" className="vm-btn" onClick={() => setShowDepartments(true)}>
              <Users size={16} aria-hidden="true" />
              {t('staff.departments.title')}
            </button>
            {mayCreate && (
              <>
                <button type="button" className="vm-btn" onClick={() => setImporting(true)} data-testid="import-open">
                  <Upload size={16} aria-hidden="true" />
                  {t('staff.import.open')}
                </button>
                <button type="button" className="vm-btn vm-btn--primary" onClick={() => setAdding(true)} data-testid="add-employee">
                  <Plus size={16} aria-hidden="true" />
                  {t('staff.add.open')}
                </button>
              </>
            )}
          </>
        }
      >
        <RulesBanner />
        <FilterBar filtered={list.filtered} onClear={list.clear}>
          <SearchBox value={search.q} onChange={(q) => list.set({ q }, { replace: true })} placeholder={t('staff.employees.search')} label={t('staff.employees.search')} />
          <Select
            label={t('staff.employees.columns.status')}
            hideLabel
            value={search.status || 'all'}
            onChange={(v) => list.set({ status: v === 'all' ? '' : (v as Employee['employment_status']) })}
            options={[{ value: 'all', label: t('staff.employees.allStatuses') }, ...EMPLOYMENT_STATUSES.map((s) => ({ value: s, label: t(`staff.employees.status.${s}`) }))]}
          />
          <Select
            label={t('staff.employees.columns.department')}
            hideLabel
            value={search.dept || 'all'}
            onChange={(v) => list.set({ dept: v === 'all' ? '' : v })}
            options={[{ value: 'all', label: t('staff.employees.allDepartments') }, ...deptList.map((d) => ({ value: d.id, label: d.name }))]}
          />
        </FilterBar>
        <DataTable<Employee>
          label={t('staff.employees.title')}
          testId="employees-table"
          tableId="staff-employees"
          columns={columns}
          rows={register.isPending ? undefined : page}
          rowId={(e) => e.id}
          loading={register.isPending}
          error={register.isError && !register.data ? register.error : undefined}
          onRetry={() => void register.refetch()}
          sort={search.sort}
          onSort={(sort) => list.set({ sort })}
          sortOn="service"
          paging={{ kind: 'pages', page: search.page, pageSize: PAGE_SIZE, total: shown.length, onPage: (n) => list.set({ page: n }) }}
          onOpen={(e) => setEditing(e.id)}
          empty={
            register.employees.length === 0
              ? {
                  title: t('staff.employees.emptyTitle'),
                  text: t('staff.employees.emptyText'),
                  action: mayCreate ? (
                    <button type="button" className="vm-btn vm-btn--primary" onClick={() => setAdding(true)}>
                      {t('staff.add.open')}
                    </button>
                  ) : undefined,
                }
              : { title: t('staff.employees.noMatch'), action: <button type="button" className="vm-btn" onClick={list.clear}>{t('staff.common.clearFilters')}</button> }
          }
        />
      </PageHeader>
      {editingEmployee && (
        <EmployeeDialog
          employee={editingEmployee}
          branches={branches}
          departments={deptList}
          onClose={() => setEditing(null)}
          onSignOut={() => signOut(editingEmployee)}
        />
      )}
      {adding && <AddEmployeeDialog branches={branches} onClose={() => setAdding(false)} />}
      {search.make && <AddEmployeeDialog branches={branches} userId={search.make} onClose={() => list.set({ make: '' }, { replace: true })} />}
      {importing && <ImportDialog branches={branches} onClose={() => setImporting(false)} />}
      {showDepartments && <DepartmentsDialog onClose={() => setShowDepartments(false)} />}
    </PageContainer>
  );
}
