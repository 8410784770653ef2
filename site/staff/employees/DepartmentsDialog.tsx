// Departments: the groups of the register, with how many people each has and who runs it.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus, Trash2 } from 'lucide-react';
import { deleteStaffDepartmentsByDepartmentId, getErrorMessage, postStaffDepartments } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { useConfirm } from '../../frame/layout/confirm';
import { usePermissions } from '../../frame/permissions';
import { Dialog } from '../../frame/ui/Dialog';
import { departmentsQuery, useStaffRefresh, type Department } from '../api';

export function DepartmentsDialog({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation();
  const perms = usePermissions();
  const confirm = useConfirm();
  const refresh = useStaffRefresh();
  const q = useQuery(departmentsQuery());
  const list: Department[] = Array.isArray(q.data) ? q.data : [];
  const [name, setName] = useState('');
  const [problem, setProblem] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const mayAdd = perms.canEverywhere('hr.staff.create');
  const mayDelete = perms.canEverywhere('hr.staff.delete');

  const add = async () => {
    const trimmed = name.trim();
    if (!trimmed || busy) return;
    setBusy(true);
    setProblem(null);
    try {
      await postStaffDepartments({ name: trimmed });
      setName('');
      await refresh();
    } catch (error) {
      setProblem(getErrorMessage(error));
    } finally {
      setBusy(false);
    }
  };

  const remove = async (d: Department) => {
    const yes = await confirm({ title: t('staff.departments.deleteTitle', { name: d.name }), description: t('staff.departments.deleteText'), confirmLabel: t('staff.common.delete'), destructive: true });
    if (!yes) return;
    try {
      await deleteStaffDepartmentsByDepartmentId(d.id);
      await refresh();
    } catch (error) {
      toasts.error(getErrorMessage(error));
    }
  };

  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="departments-dialog"
      title={t('staff.departments.title')}
      actions={(close) => (
        <button type="button" className="vm-btn" onClick={close}>
          {t('staff.common.close')}
        </button>
      )}
    >
      {mayAdd && (
        <form
          className="st-inline-form"
          onSubmit={(e) => {
            e.preventDefault();
            void add();
          }}
        >
          <div className="vm-field st-grow">
            <label className="vm-field__label" htmlFor="new-department">
              {t('staff.departments.new')}
            </label>
            <input id="new-department" className="vm-input" value={name} maxLength={120} onChange={(e) => (setName(e.target.value), setProblem(null))} aria-invalid={problem ? true : undefined} aria-describedby={problem ? 'new-department-error' : undefined} />
            {problem && (
              <p className="vm-field__error" id="new-department-error">
                {problem}
              </p>
            )}
          </div>
          <button type="submit" className="vm-btn" disabled={!name.trim() || busy}>
            <Plus size={16} aria-hidden="true" />
            {t('staff.departments.add')}
          </button>
        </form>
      )}
      {q.isError && !q.data ? (
        <p className="vm-field__error">{getErrorMessage(q.error)}</p>
      ) : list.length === 0 && q.isSuccess ? (
        <p className="vm-muted">{t('staff.departments.none')}</p>
      ) : (
        <ul className="st-list" aria-label={t('staff.departments.title')}>
          {list.map((d) => (
            <li key={d.id} className="st-list__item">
              <span className="st-two-lines">
                <span className="st-strong">{d.name}</span>
                <span className="vm-muted">
                  {t('staff.departments.count', { count: d.employee_count })}
                  {d.manager_name ? ` · ${t('staff.departments.managedBy', { name: d.manager_name })}` : ''}
                </span>
              </span>
              {mayDelete && (
                <button type="button" className="vm-icon-btn" aria-label={t('staff.departments.deleteTitle', { name: d.name })} onClick={() => void remove(d)}>
                  <Trash2 size={16} aria-hidden="true" />
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
    </Dialog>
  );
}
