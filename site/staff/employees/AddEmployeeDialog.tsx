// Adding someone: a staff-app person, someone on the records only, or a dashboard account
// made an employee ("Make employee" when opened for a given account). Checked on every change;
// a status line says what is still missing.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { postStaffEmployees } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { businessDate, phoneCanonical } from '../../frame/format';
import { usePermissions } from '../../frame/permissions';
import { Checkbox } from '../../frame/ui/Checkbox';
import { DatePicker } from '../../frame/ui/DatePicker';
import { Dialog } from '../../frame/ui/Dialog';
import { RadioGroup } from '../../frame/ui/RadioGroup';
import { Select } from '../../frame/ui/Select';
import { linkableQuery, useRules, useStaffRefresh, type Branch, type EmployeeKind, type LinkableUser } from '../api';
import { SalaryInput } from '../shared/SalaryInput';
import { TextBox } from '../shared/TextBox';
import { useSubmit } from '../shared/useSubmit';
import { EMPTY_SALARY, monthlyOf, payBasis, type SalaryTexts } from '../shared/salary';
import { addBody, missingPieces, usesApp, type Missing } from './add-check';

export interface AddEmployeeDialogProps {
  branches: readonly Branch[];
  /** Opened for this dashboard account: the kind is fixed to a Velmora user. */
  userId?: string;
  onClose: () => void;
}

const MISSING_KEY: Record<Missing, string> = {
  person: 'staff.add.missing.person',
  name: 'staff.add.missing.name',
  phone: 'staff.add.missing.phone',
  workingPhone: 'staff.add.missing.workingPhone',
  branch: 'staff.add.missing.branch',
};

export function AddEmployeeDialog({ branches, userId, onClose }: AddEmployeeDialogProps) {
  const { t } = useTranslation();
  const perms = usePermissions();
  const refresh = useStaffRefresh();
  const rules = useRules();
  const basis = payBasis(rules.data);
  const linkable = useQuery(linkableQuery());
  const accounts: LinkableUser[] = Array.isArray(linkable.data) ? linkable.data : [];
  const fixed = userId !== undefined;
  const [kind, setKind] = useState<EmployeeKind>(fixed ? 'linked' : 'app');
  const [person, setPerson] = useState<string | null>(userId ?? null);
  const [name, setName] = useState('');
  const [phone, setPhone] = useState('');
  const [appAccess, setAppAccess] = useState(false);
  const [branchIds, setBranchIds] = useState<string[]>(() => (branches.length === 1 ? [branches[0]!.id] : []));
  const [jobTitle, setJobTitle] = useState('');
  const [hireDate, setHireDate] = useState<string | null>(null);
  const [gender, setGender] = useState<'' | 'm' | 'f'>('');
  const [salary, setSalary] = useState<SalaryTexts>(EMPTY_SALARY);
  const submitting = useSubmit();
  const mayPay = perms.canEverywhere('hr.payroll.edit');

  // An account chosen (or given) copies its number into an empty phone field.
  const chosen = accounts.find((a) => a.user_id === person) ?? null;
  const [copiedFor, setCopiedFor] = useState<string | null>(null);
  if (chosen && chosen.user_id !== copiedFor) {
    setCopiedFor(chosen.user_id);
    if (!phone && chosen.phone) setPhone(`+${chosen.phone}`);
  }

  const draft = { kind, userId: person, name, phone, appAccess, branchIds };
  const missing = missingPieces(draft);
  const monthly = mayPay ? monthlyOf(salary, basis) : null;
  const ready = missing.length === 0 && monthly !== 'invalid' && !submitting.busy;
  const today = businessDate(Date.now()) ?? '';
  const hint = t(`staff.add.kindHint.${kind}`);
  const clear = submitting.clear;

  const submit = async () => {
    if (!ready) return;
    await submitting.run(async () => {
      const body = addBody({ ...draft, jobTitle, hireDate, gender: gender || null, salary: typeof monthly === 'number' ? monthly : null });
      await postStaffEmployees(body);
      toasts.success(usesApp(draft) ? t('staff.add.addedApp') : t('staff.add.added'));
      await refresh();
      onClose();
    });
  };

  const accountOptions = useMemo(
    () => accounts.map((a) => ({ value: a.user_id, label: `${a.name} · ${t(`permissions.roles.${a.role}`, { defaultValue: a.role })}` })),
    [accounts, t],
  );
  const phoneError = submitting.on('phone');
  const formProblem = submitting.elsewhere(['phone']);
  const phoneUnreadable = phone.trim() !== '' && !phoneCanonical(phone);
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      size="lg"
      testId="add-employee-dialog"
      title={fixed ? t('staff.add.make') : t('staff.add.title')}
      description={hint}
      actions={(close) => (
        <>
          {missing.length > 0 && (
            <p className="st-status-line st-push-start" role="status" data-testid="add-missing">
              {t('staff.add.toAdd', { what: missing.map((m) => t(MISSING_KEY[m])).join(t('staff.common.listSeparator')) })}
            </p>
          )}
          <button type="button" className="vm-btn" onClick={close}>
            {t('staff.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={!ready} aria-busy={submitting.busy || undefined} onClick={() => void submit()} data-testid="add-submit">
            {fixed ? t('staff.add.make') : t('staff.add.submit')}
          </button>
        </>
      )}
    >
      <form
        className="vm-form st-form"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void submit();
        }}
      >
        {formProblem && (
          <div className="vm-form__problem" role="alert">
            {formProblem}
          </div>
        )}
        {!fixed && (
          <RadioGroup
            label={t('staff.add.kind')}
            orientation="horizontal"
            value={kind}
            onChange={(k) => {
              setKind(k);
              clear();
            }}
            options={(['app', 'manual', 'linked'] as const).map((k) => ({ value: k, label: t(`staff.employees.kind.${k}`) }))}
          />
        )}
        {kind === 'linked' ? (
          <>
            {accounts.length === 0 && linkable.isSuccess && !fixed ? (
              <p className="vm-muted">{t('staff.add.everyoneIsEmployee')}</p>
            ) : (
              <Select
                label={t('staff.employees.kind.linked')}
                options={accountOptions}
                value={person}
                onChange={(v) => {
                  setPerson(v);
                  clear();
                }}
                placeholder={t('staff.add.pickPerson')}
                isDisabled={fixed}
              />
            )}
            <Checkbox isSelected={appAccess} onChange={setAppAccess}>
              {t('staff.employee.appAccess')}
            </Checkbox>
          </>
        ) : (
          <TextBox label={t('staff.employee.name')} value={name} onChange={(v) => (setName(v), clear())} maxLength={120} testId="add-name" />
        )}
        <div data-testid="add-phone-field">
          <TextBox
            label={t('staff.employee.phone')}
            value={phone}
            onChange={(v) => (setPhone(v), clear())}
            error={phoneError ?? (phoneUnreadable ? t('staff.tembra.importBadPhone', { value: phone.trim() }) : undefined)}
            hint={kind === 'manual' ? t('staff.add.phoneOptional') : undefined}
            maxLength={32}
            dir="ltr"
            type="tel"
            testId="add-phone"
          />
        </div>
        <div className="vm-field">
          <span className="vm-field__label" id="add-branches">
            {t('staff.employee.branches')}
          </span>
          <div className="st-checks" role="group" aria-labelledby="add-branches">
            {branches.map((b) => (
              <Checkbox key={b.id} isSelected={branchIds.includes(b.id)} onChange={(on) => setBranchIds((ids) => (on ? [...ids, b.id] : ids.filter((id) => id !== b.id)))}>
                {b.name}
              </Checkbox>
            ))}
          </div>
        </div>
        <div className="vm-form__row">
          <TextBox label={t('staff.employee.jobTitle')} value={jobTitle} onChange={setJobTitle} maxLength={120} placeholder={t('staff.employee.jobTitlePlaceholder')} />
          <DatePicker label={t('staff.employee.hireDate')} value={hireDate} onChange={setHireDate} />
        </div>
        {mayPay ? (
          <SalaryInput
            texts={salary}
            onChange={setSalary}
            basis={basis}
            hireDate={hireDate ?? today}
            label={t('staff.add.monthlySalary')}
            hint={salary.monthly.trim() ? undefined : t('staff.tembra.salaryEmptyHint')}
            error={monthly === 'invalid' ? t('staff.salary.notAnAmount') : undefined}
          />
        ) : (
          <p className="vm-field__hint">{t('staff.tembra.salaryNoAccessHint')}</p>
        )}
        <Select
          label={t('staff.employee.gender')}
          value={gender || null}
          placeholder={t('staff.employee.notSet')}
          onChange={(g) => setGender(g)}
          options={[
            { value: 'm', label: t('staff.employee.male') },
            { value: 'f', label: t('staff.employee.female') },
          ]}
        />
      </form>
    </Dialog>
  );
}

