// The register's columns: who, how they sign in, where they work, their phone and pay.
import type { TFunction } from 'i18next';
import { TriangleAlert } from 'lucide-react';
import { DASH, formatDate, formatMoney, type FormatLanguage } from '../../frame/format';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import { Pill } from '../../frame/ui/Pill';
import { Tooltip } from '../../frame/ui/Tooltip';
import type { Branch, Employee } from '../api';
import { EMPLOYMENT_TONE } from '../shared/labels';

export function branchNames(ids: readonly string[], branches: readonly Pick<Branch, 'id' | 'name'>[]): string {
  const names = ids.map((id) => branches.find((b) => b.id === id)?.name).filter((n): n is string => !!n);
  return names.length ? names.join('، ') : DASH;
}

export function employeeColumns(t: TFunction, lang: FormatLanguage, branches: readonly Branch[], withSalary: boolean): ColumnSpec<Employee>[] {
  const cols: ColumnSpec<Employee>[] = [
    column<Employee>({
      id: 'name', width: 160,
      header: t('staff.employees.columns.name'),
      value: (e) => e.name,
      sortable: true,
      alwaysShown: true,
      cell: (e) => (
        <span className="st-two-lines">
          <span className="st-strong">{e.name}</span>
          <span className="vm-muted">{e.job_title || t('staff.employees.noJobTitle')}</span>
        </span>
      ),
    }),
    column<Employee>({
      id: 'kind', width: 130,
      header: t('staff.employees.columns.kind'),
      value: (e) => t(`staff.employees.kind.${e.kind}`),
      sortable: true,
      cell: (e) => <Pill tone={e.kind === 'linked' ? 'info' : e.kind === 'app' ? 'success' : 'neutral'}>{t(`staff.employees.kind.${e.kind}`)}</Pill>,
    }),
    column<Employee>({ id: 'branches', width: 130, header: t('staff.employees.columns.branches'), value: (e) => branchNames(e.branch_ids, branches), sortable: true }),
    column<Employee>({
      id: 'phone', width: 150,
      header: t('staff.employees.columns.phone'),
      value: (e) => (e.phone ? `+${e.phone}` : null),
      cell: (e) => (e.phone ? <span dir="ltr" className="st-ltr">+{e.phone}</span> : DASH),
    }),
    column<Employee>({ id: 'app', width: 90, header: t('staff.employees.columns.app'), value: (e) => (e.app_access ? t('staff.common.yes') : t('staff.common.no')) }),
    column<Employee>({ id: 'role', width: 130, header: t('staff.employees.columns.role'), value: (e) => (e.role ? t(`permissions.roles.${e.role}`, { defaultValue: e.role }) : null) }),
    column<Employee>({
      id: 'device', width: 150,
      header: t('staff.employees.columns.device'),
      value: (e) => e.device_model,
      cell: (e) =>
        e.device_model ? (
          <span className="st-two-lines">
            <span>{e.device_model}</span>
            {e.device_since && <span className="vm-muted">{t('staff.employees.deviceSince', { date: formatDate(e.device_since, { lang }) })}</span>}
          </span>
        ) : (
          DASH
        ),
    }),
    column<Employee>({ id: 'department', width: 85, header: t('staff.employees.columns.department'), value: (e) => e.department_name, sortable: true }),
    column<Employee>({
      id: 'status', width: 95,
      header: t('staff.employees.columns.status'),
      value: (e) => t(`staff.employees.status.${e.employment_status}`),
      sortable: true,
      cell: (e) => <Pill tone={EMPLOYMENT_TONE[e.employment_status]}>{t(`staff.employees.status.${e.employment_status}`)}</Pill>,
    }),
  ];
  if (withSalary)
    cols.push(
      column<Employee>({
        id: 'salary', width: 110,
        header: t('staff.employees.columns.salary'),
        kind: 'money',
        value: (e) => e.base_salary_piastres,
        sortable: true,
        cell: (e) =>
          !e.salary_set ? (
            <Tooltip content={t('staff.employees.salaryNotSetTip')}>
              <span tabIndex={0} className="st-focusable">
                <Pill tone="warning" outline>
                  <TriangleAlert size={12} aria-hidden="true" />
                  {t('staff.employees.salaryNotSet')}
                </Pill>
              </span>
            </Tooltip>
          ) : e.base_salary_piastres === null ? (
            DASH
          ) : (
            formatMoney(e.base_salary_piastres, { lang })
          ),
      }),
    );
  return cols;
}
