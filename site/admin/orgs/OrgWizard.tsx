// "New Organization": a shop with its first branch and owner in one request, in three steps.
// "Next" checks only the step's own fields; a clash the service names sends the wizard back to
// the step of the field it names (the slug to "Business", the e-mail to "Owner").
import { useState } from 'react';
import { useForm, useFormContext, useWatch, type Path } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import type { TFunction } from 'i18next';
import { z } from 'zod';
import { errorField, getErrorMessage, postOrgsProvision, putOrgsByOrgIdLogo, useRefresh, isHttpClientError } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { Dialog } from '../../frame/ui/Dialog';
import { Form, SubmitButton } from '../../frame/ui/form/Form';
import { TextField } from '../../frame/ui/form/FormField';
import { NumberField, TimezoneField } from '../../frame/ui/form/fields';
import { RadioGroup } from '../../frame/ui/RadioGroup';
import { useUiLanguage } from '../../frame/ui/locale';
import { ORGS_REFRESH, templatesQuery, type Org } from './api';
import { LogoField } from './LogoField';
import { useSlugFollowsName } from './OrgSettingsFields';
import { percentRule } from './orgForm';
import { SLUG_PATTERN } from './slug';
import { keptRate } from '../shared/rates';
import { typedPin } from '../access/users/userRules';

const wizardSchema = (t: TFunction) => {
  const required = t('admin.common.required');
  return z.object({
    name: z.string().trim().min(1, required).max(120),
    slug: z.string().trim().min(1, required).max(64).regex(SLUG_PATTERN, t('admin.orgDialog.slugInvalid')),
    template: z.string().min(1, t('admin.wizard.templateRequired')),
    currency_code: z.string().trim().regex(/^[A-Z]{3}$/, t('admin.orgDialog.currencyInvalid')),
    tax_rate: percentRule(t),
    timezone: z.string().min(1, required),
    branch: z.object({ name: z.string().trim().min(1, required).max(120), address: z.string().max(300), phone: z.string().max(40) }),
    owner: z.object({
      name: z.string().trim().min(1, required).max(120),
      email: z.string().trim().email(t('admin.wizard.emailInvalid')),
      password: z.string().min(8, t('admin.wizard.passwordShort')),
      pin: z.string().refine((p) => p === '' || /^\d{6}$/.test(p), t('admin.wizard.pinInvalid')),
    }),
  });
};
type WizardValues = z.infer<ReturnType<typeof wizardSchema>>;

const STEPS = ['business', 'branch', 'owner'] as const;
const STEP_FIELDS: Record<(typeof STEPS)[number], Path<WizardValues>[]> = {
  business: ['name', 'slug', 'template', 'currency_code', 'tax_rate', 'timezone'],
  branch: ['branch.name', 'branch.address', 'branch.phone'],
  owner: ['owner.name', 'owner.email', 'owner.password', 'owner.pin'],
};

const optional = (text: string) => (text.trim() === '' ? undefined : text.trim());

/** The provisioning request: optional fields only when they hold something. */
export function provisionBody(v: WizardValues): Record<string, unknown> {
  return {
    name: v.name.trim(),
    slug: v.slug.trim(),
    template: v.template,
    currency_code: v.currency_code.trim().toUpperCase(),
    timezone: v.timezone,
    tax_rate: keptRate(v.tax_rate ?? 0),
    branch: { name: v.branch.name.trim(), address: optional(v.branch.address), phone: optional(v.branch.phone) },
    owner: { name: v.owner.name.trim(), email: v.owner.email.trim(), password: v.owner.password, pin: optional(v.owner.pin) },
  };
}

/** Which step a clash belongs to: a message naming the slug is Business's, the e-mail Owner's. */
export function stepOfConflict(message: string, field: string | null): { step: number; field: Path<WizardValues> } | null {
  const text = message.toLowerCase();
  if (text.includes('slug') || field === 'slug') return { step: 0, field: 'slug' };
  if (text.includes('email') || field === 'owner.email') return { step: 2, field: 'owner.email' };
  return null;
}

export function OrgWizard({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation();
  const refresh = useRefresh();
  const [step, setStep] = useState(0);
  const [logo, setLogo] = useState<File | null>(null);
  const form = useForm<WizardValues>({
    resolver: zodResolver(wizardSchema(t)),
    defaultValues: {
      name: '', slug: '', template: '', currency_code: 'EGP', tax_rate: 0, timezone: 'Africa/Cairo',
      branch: { name: '', address: '', phone: '' },
      owner: { name: '', email: '', password: '', pin: '' },
    },
  });
  const last = step === STEPS.length - 1;
  const stepName = t(`admin.wizard.steps.${STEPS[step]}`);

  return (
    <Dialog title={t('admin.wizard.title')} description={t('admin.wizard.step', { current: step + 1, total: STEPS.length, step: stepName })} isOpen onOpenChange={(open) => !open && onClose()} size="lg" testId="org-wizard" isDismissable={false}>
      <Form
        form={form}
        testId="org-wizard-form"
        aria-label={stepName}
        onSubmit={async (values) => {
          const made = await postOrgsProvision<{ org: Org }>(provisionBody(values));
          if (logo) {
            try {
              await putOrgsByOrgIdLogo(made.org.id, { logo });
            } catch (error) {
              // The shop stands; only its logo is missing.
              toasts.error(t('admin.wizard.logoFailed', { error: getErrorMessage(error) }));
            }
          }
          await refresh(ORGS_REFRESH);
          toasts.success(t('admin.orgDialog.created'));
          onClose();
        }}
        onFailure={(error) => {
          if (!isHttpClientError(error) || error.response?.status !== 409) return false;
          const message = getErrorMessage(error);
          const target = stepOfConflict(message, errorField(error));
          if (!target) {
            toasts.error(message);
            return true;
          }
          setStep(target.step);
          form.setError(target.field, { type: 'server', message });
          return true;
        }}
      >
        {STEPS[step] === 'business' && <BusinessStep logo={logo} onLogo={setLogo} />}
        {STEPS[step] === 'branch' && <BranchStep />}
        {STEPS[step] === 'owner' && <OwnerStep />}
        <div className="vm-dialog-panel__actions">
          {step > 0 ? (
            <button type="button" className="vm-btn" onClick={() => setStep(step - 1)}>
              {t('admin.common.back')}
            </button>
          ) : (
            <button type="button" className="vm-btn" onClick={onClose}>
              {t('admin.common.cancel')}
            </button>
          )}
          {last ? (
            <SubmitButton>{t('admin.common.create')}</SubmitButton>
          ) : (
            <button
              type="button"
              className="vm-btn vm-btn--primary"
              onClick={async () => {
                if (await form.trigger(STEP_FIELDS[STEPS[step]!], { shouldFocus: true })) setStep(step + 1);
              }}
            >
              {t('admin.common.next')}
            </button>
          )}
        </div>
      </Form>
    </Dialog>
  );
}

function BusinessStep({ logo, onLogo }: { logo: File | null; onLogo: (file: File | null) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const form = useFormContext<WizardValues>();
  const template = useWatch({ control: form.control, name: 'template' });
  const templates = useQuery(templatesQuery());
  useSlugFollowsName(true);
  return (
    <>
      <LogoField url={null} pending={logo} onFile={onLogo} onRemove={() => onLogo(null)} />
      <div className="vm-form__row">
        <TextField<WizardValues> name="name" label={t('admin.orgDialog.name')} />
        <TextField<WizardValues> name="slug" label={t('admin.orgDialog.slug')} hint={t('admin.orgDialog.slugHint')} dir="ltr" />
      </div>
      <RadioGroup
        label={t('admin.wizard.template')}
        orientation="horizontal"
        value={template || null}
        onChange={(v) => form.setValue('template', v, { shouldDirty: true, shouldValidate: true })}
        error={form.formState.errors.template?.message}
        options={(templates.data ?? []).map((tpl) => ({
          value: tpl.key,
          label: lang === 'ar' ? tpl.name_ar : tpl.name_en,
          hint: t(`admin.wizard.templateHints.${tpl.key}`, { defaultValue: '' }),
        }))}
      />
      <div className="vm-form__row">
        <TextField<WizardValues> name="currency_code" label={t('admin.orgDialog.currency')} dir="ltr" maxLength={3} transform={(s) => s.toUpperCase()} />
        <NumberField name="tax_rate" label={t('admin.orgDialog.taxRate')} decimals={4} min={0} max={100} unit=" %" />
      </div>
      <TimezoneField name="timezone" label={t('admin.common.timezone')} />
    </>
  );
}

function BranchStep() {
  const { t } = useTranslation();
  return (
    <>
      <TextField<WizardValues> name="branch.name" label={t('admin.wizard.branchName')} />
      <TextField<WizardValues> name="branch.address" label={t('admin.wizard.address')} />
      <TextField<WizardValues> name="branch.phone" label={t('admin.wizard.phone')} type="tel" dir="ltr" />
    </>
  );
}

function OwnerStep() {
  const { t } = useTranslation();
  const form = useFormContext<WizardValues>();
  const rate = useWatch({ control: form.control, name: 'tax_rate' });
  return (
    <>
      <TextField<WizardValues> name="owner.name" label={t('admin.wizard.ownerName')} />
      <TextField<WizardValues> name="owner.email" label={t('admin.wizard.email')} type="email" dir="ltr" autoComplete="off" />
      <TextField<WizardValues> name="owner.password" label={t('admin.wizard.password')} type="password" autoComplete="new-password" />
      <TextField<WizardValues> name="owner.pin" label={t('admin.wizard.pin')} dir="ltr" inputMode="numeric" maxLength={6} transform={typedPin} />
      <section className="vm-summary" aria-label={t('admin.wizard.summary')}>
        <h3 className="vm-summary__title">{t('admin.wizard.summary')}</h3>
        <ul>
          <li>{t('admin.wizard.summaryVoid')}</li>
          <li>{t('admin.wizard.summaryRefunds')}</li>
          <li>{t('admin.wizard.summaryWaiters')}</li>
          <li>{t('admin.wizard.summaryTax', { rate: rate ?? 0 })}</li>
        </ul>
      </section>
    </>
  );
}
