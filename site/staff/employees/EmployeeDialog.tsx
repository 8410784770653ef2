// One employee's record: who they are, how they sign in, where they work, their status and
// pay. A new number or switching the app off signs their phone out, so that is asked first.
import { useMemo, useRef, useState } from 'react';
import { Controller, useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import type { TFunction } from 'i18next';
import { useTranslation } from 'react-i18next';
import { putStaffEmployeesByEmployeeId } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { businessDate, formatDate, formatPhone, phoneCanonical } from '../../frame/format';
import { useConfirm } from '../../frame/layout/confirm';
import { usePermissions } from '../../frame/permissions';
import { Checkbox } from '../../frame/ui/Checkbox';
import { Dialog } from '../../frame/ui/Dialog';
import { Form } from '../../frame/ui/form/Form';
import { FormField, TextField, useFieldState } from '../../frame/ui/form/FormField';
import { useShownField } from '../../frame/ui/form/context';
import { DateField, SelectField } from '../../frame/ui/form/fields';
import { useUiLanguage } from '../../frame/ui/locale';
import { useRules, useStaffRefresh, type Branch, type Department, type Employee } from '../api';
import { SalaryInput } from '../shared/SalaryInput';
import { monthlyOf, payBasis, salaryTexts, type SalaryTexts } from '../shared/salary';

const max = (t: TFunction, n: number) => t('staff.common.atMost', { n });

function schema(t: TFunction, basis: ReturnType<typeof payBasis>) {
  return z
    .object({
      name: z.string().trim().min(1, t('staff.employee.nameNeeded')).max(120, max(t, 120)),
      phone: z.string().max(32, max(t, 32)),
      app_access: z.boolean(),
      branch_ids: z.array(z.string()).min(1, t('staff.employee.pickBranch')),
      job_title: z.string().max(120, max(t, 120)),
      employee_code: z.string().max(64, max(t, 64)),
      department_id: z.string(),
      hire_date: z.string().nullable(),
      employment_status: z.enum(['active', 'suspended', 'terminated']),
      termination_date: z.string().nullable(),
      on_payroll: z.boolean(),
      salary: z.object({ monthly: z.string(), daily: z.string(), hourly: z.string() }),
      gender: z.enum(['', 'm', 'f']),
      pay_method: z.enum(['cash', 'bank', 'wallet']),
      pay_account: z.string().max(64, max(t, 64)),
      national_id: z.string().max(64, max(t, 64)),
      emergency_contact_name: z.string().max(120, max(t, 120)),
      emergency_contact_phone: z.string().max(40, max(t, 40)),
      notes: z.string().max(2000, max(t, 2000)),
    })
    .superRefine((v, ctx) => {
      if (v.phone.trim() && !phoneCanonical(v.phone)) ctx.addIssue({ code: 'custom', path: ['phone'], message: t('staff.employee.notAPhone') });
      if (!v.phone.trim() && v.app_access) ctx.addIssue({ code: 'custom', path: ['phone'], message: t('staff.employee.appNeedsPhone') });
      if (v.employment_status === 'terminated' && !v.termination_date)
        ctx.addIssue({ code: 'custom', path: ['termination_date'], message: t('staff.employee.needsTermination') });
      if (monthlyOf(v.salary as SalaryTexts, basis) === 'invalid') ctx.addIssue({ code: 'custom', path: ['base_salary_piastres'], message: t('staff.salary.notAnAmount') });
    });
}

type Values = z.infer<ReturnType<typeof schema>>;

function valuesOf(e: Employee, basis: ReturnType<typeof payBasis>): Values {
  return {
    name: e.name,
    phone: e.phone ? formatPhone(e.phone) : '',
    app_access: e.app_access,
    branch_ids: [...e.branch_ids],
    job_title: e.job_title ?? '',
    employee_code: e.employee_code ?? '',
    department_id: e.department_id ?? '',
    hire_date: e.hire_date,
    employment_status: e.employment_status,
    termination_date: e.termination_date,
    on_payroll: e.on_payroll,
    salary: salaryTexts(e.base_salary_piastres, basis),
    gender: e.gender ?? '',
    pay_method: e.pay_method,
    pay_account: e.pay_account ?? '',
    national_id: e.national_id ?? '',
    emergency_contact_name: e.emergency_contact_name ?? '',
    emergency_contact_phone: e.emergency_contact_phone ?? '',
    notes: e.notes ?? '',
  };
}

export interface EmployeeDialogProps {
  employee: Employee;
  branches: readonly Branch[];
  departments: readonly Department[];
  onClose: () => void;
  onSignOut: () => Promise<boolean>;
}

export function EmployeeDialog({ employee, branches, departments, onClose, onSignOut }: EmployeeDialogProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const confirm = useConfirm();
  const refresh = useStaffRefresh();
  const rules = useRules();
  const basis = payBasis(rules.data);
  const resolver = useMemo(() => zodResolver(schema(t, basis)), [t, basis.workingDays, basis.dayMinutes]); // eslint-disable-line react-hooks/exhaustive-deps
  const form = useForm<Values>({ resolver, defaultValues: valuesOf(employee, basis) });
  const formRef = useRef<HTMLFormElement | null>(null);
  const [asked, setAsked] = useState(false);
  const mayPay = perms.canEverywhere('hr.payroll.edit');
  const salaryShown = mayPay && !(employee.salary_set && employee.base_salary_piastres === null);
  const status = form.watch('employment_status');
  const payMethod = form.watch('pay_method');
  const appAccess = form.watch('app_access');

  const save = async (v: Values) => {
    const monthly = monthlyOf(v.salary as SalaryTexts, basis);
    const body: Record<string, unknown> = {
      name: v.name.trim(),
      phone: v.phone.trim() ? phoneCanonical(v.phone) : '',
      app_access: v.app_access,
      branch_ids: v.branch_ids,
      department_id: v.department_id || null,
      employee_code: v.employee_code.trim() || null,
      job_title: v.job_title.trim() || null,
      hire_date: v.hire_date || null,
      employment_status: v.employment_status,
      termination_date: v.employment_status === 'terminated' ? v.termination_date : null,
      national_id: v.national_id.trim() || null,
      emergency_contact_name: v.emergency_contact_name.trim() || null,
      emergency_contact_phone: v.emergency_contact_phone.trim() || null,
      notes: v.notes.trim() || null,
      gender: v.gender || null,
      pay_method: v.pay_method,
      pay_account: v.pay_method === 'cash' ? null : v.pay_account.trim() || null,
    };
    if (salaryShown && typeof monthly === 'number') body.base_salary_piastres = monthly;
    if (mayPay) body.on_payroll = v.on_payroll;
    await putStaffEmployeesByEmployeeId(employee.id, body);
    toasts.success(t('staff.employee.saved'));
    await refresh();
    onClose();
  };

  // Signing the phone out is asked before the form is sent; declining sends nothing.
  const submit = async () => {
    const v = form.getValues();
    const newNumber = (v.phone.trim() ? phoneCanonical(v.phone) : null) !== employee.phone;
    if (employee.device_model && (newNumber || (employee.app_access && !v.app_access)) && !asked) {
      const yes = await confirm({
        title: t('staff.employees.signOutTitle', { name: employee.name }),
        description: newNumber ? t('staff.employee.newNumberSignsOut', { model: employee.device_model }) : t('staff.employee.noAppSignsOut', { model: employee.device_model }),
        confirmLabel: t('staff.employee.saveAndSignOut'),
        destructive: true,
      });
      if (!yes) return;
      setAsked(true);
    }
    formRef.current?.requestSubmit();
  };

  const today = businessDate(Date.now()) ?? '';
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      size="lg"
      testId="employee-dialog"
      title={employee.name}
      description={employee.kind === 'linked' ? t('staff.employee.linkedNote') : t('staff.employee.recordNote')}
      actions={(close) => (
        <>
          {perms.can('hr.staff.edit') && employee.device_model && (
            <button type="button" className="vm-btn vm-btn--danger st-push-start" onClick={() => void onSignOut().then((done) => done && close())}>
              {t('staff.employees.signOut')}
            </button>
          )}
          <button type="button" className="vm-btn" onClick={close}>
            {t('staff.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" onClick={() => void submit()} data-testid="employee-save">
            {t('staff.common.save')}
          </button>
        </>
      )}
    >
      <Form form={form} onSubmit={save} aria-label={employee.name} className="vm-form st-form">
        <button type="submit" hidden ref={(el) => void (formRef.current = el?.form ?? null)} />
        <TextField<Values> name="name" label={t('staff.employee.name')} />
        <TextField<Values> name="phone" label={t('staff.employee.phone')} type="tel" dir="ltr" autoComplete="off" />
        <Controller
          control={form.control}
          name="app_access"
          render={({ field }) => (
            <div className="vm-field">
              <Checkbox isSelected={field.value} onChange={field.onChange}>
                {t('staff.employee.appAccess')}
              </Checkbox>
              <p className="vm-field__hint">
                {employee.device_model
                  ? t('staff.employee.signedInOn', { model: employee.device_model, since: formatDate(employee.device_since, { lang }) })
                  : t('staff.employee.noPhone')}
              </p>
            </div>
          )}
        />
        <FormField name="branch_ids" label={t('staff.employee.branches')}>
          {() => (
            <Controller
              control={form.control}
              name="branch_ids"
              render={({ field }) => (
                <div className="st-checks" role="group" aria-label={t('staff.employee.branches')}>
                  {branches.map((b) => (
                    <Checkbox
                      key={b.id}
                      isSelected={field.value.includes(b.id)}
                      onChange={(on) => field.onChange(on ? [...field.value, b.id] : field.value.filter((id) => id !== b.id))}
                    >
                      {b.name}
                    </Checkbox>
                  ))}
                </div>
              )}
            />
          )}
        </FormField>
        <div className="vm-form__row">
          <TextField<Values> name="job_title" label={t('staff.employee.jobTitle')} />
          <TextField<Values> name="employee_code" label={t('staff.employee.code')} />
        </div>
        <div className="vm-form__row">
          <SelectField
            name="department_id"
            label={t('staff.employee.department')}
            options={[{ value: '', label: t('staff.employee.noDepartment') }, ...departments.map((d) => ({ value: d.id, label: d.name }))]}
          />
          <DateField name="hire_date" label={t('staff.employee.hireDate')} />
        </div>
        <div className="vm-form__row">
          <SelectField
            name="employment_status"
            label={t('staff.employee.status')}
            options={(['active', 'suspended', 'terminated'] as const).map((s) => ({ value: s, label: t(`staff.employees.status.${s}`) }))}
          />
          {status === 'terminated' && <DateField name="termination_date" label={t('staff.employee.terminationDate')} max={today} />}
        </div>
        <p className="vm-field__hint">{t('staff.employee.statusHint')}</p>
        {mayPay && (
          <Controller
            control={form.control}
            name="on_payroll"
            render={({ field }) => (
              <div className="vm-field">
                <Checkbox isSelected={field.value} onChange={field.onChange}>
                  {t('staff.employee.onPayroll')}
                </Checkbox>
                <p className="vm-field__hint">{t('staff.employee.onPayrollHint')}</p>
              </div>
            )}
          />
        )}
        {salaryShown && (
          <SalaryField
            basis={basis}
            hireDate={form.watch('hire_date')}
            today={today}
            label={t('staff.employee.salary')}
            placeholder={employee.salary_set ? undefined : t('staff.employees.salaryNotSet')}
            hint={employee.salary_set ? undefined : t('staff.employees.salaryNotSetTip')}
          />
        )}
        <div className="vm-form__row">
          <SelectField
            name="gender"
            label={t('staff.employee.gender')}
            options={[
              { value: '', label: t('staff.employee.notSet') },
              { value: 'f', label: t('staff.employee.female') },
              { value: 'm', label: t('staff.employee.male') },
            ]}
          />
          <SelectField
            name="pay_method"
            label={t('staff.employee.payMethod')}
            options={(['cash', 'bank', 'wallet'] as const).map((m) => ({ value: m, label: t(`staff.employee.pay.${m}`) }))}
          />
        </div>
        <p className="vm-field__hint">{t('staff.employee.genderHint')}</p>
        {payMethod !== 'cash' && (
          <TextField<Values>
            name="pay_account"
            dir="ltr"
            label={payMethod === 'bank' ? t('staff.employee.iban') : t('staff.employee.wallet')}
            hint={t('staff.employee.accountHint')}
          />
        )}
        <TextField<Values> name="national_id" label={t('staff.employee.nationalId')} dir="ltr" />
        <div className="vm-form__row">
          <TextField<Values> name="emergency_contact_name" label={t('staff.employee.emergencyName')} />
          <TextField<Values> name="emergency_contact_phone" label={t('staff.employee.emergencyPhone')} type="tel" dir="ltr" />
        </div>
        <NotesField label={t('staff.employee.notes')} />
        {!appAccess && employee.device_model && <p className="vm-field__hint">{t('staff.employee.noAppSignsOut', { model: employee.device_model })}</p>}
      </Form>
    </Dialog>
  );
}

function NotesField({ label }: { label: string }) {
  return (
    <FormField name="notes" label={label}>
      {(control) => <NotesBox control={control} />}
    </FormField>
  );
}

function NotesBox({ control }: { control: { id: string; name: string; 'aria-invalid': true | undefined; 'aria-describedby': string | undefined } }) {
  return (
    <Controller
      name="notes"
      render={({ field }) => <textarea className="vm-input st-textarea" rows={3} {...field} id={control.id} aria-invalid={control['aria-invalid']} aria-describedby={control['aria-describedby']} />}
    />
  );
}

/** The salary input inside the form: a refusal of base_salary_piastres, or the check's, shows under it. */
function SalaryField(props: { basis: ReturnType<typeof payBasis>; hireDate: string | null; today: string; label: string; placeholder?: string; hint?: string }) {
  useShownField('base_salary_piastres');
  const { error } = useFieldState('base_salary_piastres');
  return (
    <Controller
      name="salary"
      render={({ field }) => (
        <SalaryInput
          texts={field.value as SalaryTexts}
          onChange={field.onChange}
          basis={props.basis}
          hireDate={props.hireDate}
          firstPayFrom={props.today}
          label={props.label}
          placeholder={props.placeholder}
          hint={props.hint}
          error={error?.message}
        />
      )}
    />
  );
}
