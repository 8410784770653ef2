// Who works here: the team's names, who still has no salary, and ways to add people.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { usePermissions } from '../../frame/permissions';
import type { Branch, Employee } from '../api';
import { AddEmployeeDialog } from '../employees/AddEmployeeDialog';
import { ImportDialog } from '../employees/ImportDialog';

const SHOWN = 24;

export function PeopleStep({ employees, branches }: { employees: readonly Employee[]; branches: readonly Branch[] }) {
  const { t } = useTranslation();
  const perms = usePermissions();
  const [adding, setAdding] = useState(false);
  const [importing, setImporting] = useState(false);
  const active = employees.filter((e) => e.employment_status === 'active');
  const unpaid = active.filter((e) => !e.salary_set).length;
  return (
    <>
      {active.length === 0 ? (
        <div className="st-empty">
          <p className="st-strong">{t('staff.setup.people.noneTitle')}</p>
          <p className="vm-muted">{t('staff.setup.people.noneText')}</p>
        </div>
      ) : (
        <>
          <p>{t('staff.setup.people.count', { count: active.length })}</p>
          <p className="st-names">
            {active.slice(0, SHOWN).map((e) => e.name).join(t('staff.common.listSeparator'))}
            {active.length > SHOWN && ` +${active.length - SHOWN}`}
          </p>
          {unpaid > 0 && <p className="st-note">{t('staff.setup.people.noSalary', { count: unpaid })}</p>}
        </>
      )}
      {perms.can('hr.staff.create') ? (
        <div className="st-actions">
          <button type="button" className="vm-btn vm-btn--primary" onClick={() => setAdding(true)}>
            {t('staff.add.open')}
          </button>
          <button type="button" className="vm-btn" onClick={() => setImporting(true)}>
            {t('staff.import.open')}
          </button>
        </div>
      ) : (
        <p className="vm-muted">{t('staff.setup.people.noRight')}</p>
      )}
      {adding && <AddEmployeeDialog branches={branches} onClose={() => setAdding(false)} />}
      {importing && <ImportDialog branches={branches} onClose={() => setImporting(false)} />}
    </>
  );
}
