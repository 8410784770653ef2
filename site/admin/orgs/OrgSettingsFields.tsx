// The settings of an organisation, shared by the edit dialog and quick creation.
import { useEffect, useRef } from 'react';
import { useFormContext, useWatch } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { TextField } from '../../frame/ui/form/FormField';
import { NumberField, SwitchField, TimezoneField } from '../../frame/ui/form/fields';
import { SOCIAL_KEYS, SOCIAL_PLACEHOLDERS } from './social';
import { slugFromName } from './slug';
import type { OrgValues } from './orgForm';

/**
 * Typing the name rewrites the slug (when creating a shop). Only a change of the name does: a
 * slug typed by hand survives the fields being shown again (the wizard coming back to its step).
 */
export function useSlugFollowsName(enabled: boolean) {
  const form = useFormContext<{ name: string; slug: string }>();
  const name = useWatch({ control: form.control, name: 'name' });
  const seen = useRef(name);
  useEffect(() => {
    if (seen.current === name) return;
    seen.current = name;
    if (enabled) form.setValue('slug', slugFromName(name ?? ''), { shouldDirty: true });
  }, [enabled, name, form]);
}

const upper = (text: string) => text.toUpperCase();

export function OrgSettingsFields({ creating }: { creating: boolean }) {
  const { t } = useTranslation();
  useSlugFollowsName(creating);
  return (
    <>
      <div className="vm-form__row">
        <TextField<OrgValues> name="name" label={t('admin.orgDialog.name')} />
        <TextField<OrgValues> name="slug" label={t('admin.orgDialog.slug')} hint={t('admin.orgDialog.slugHint')} dir="ltr" />
      </div>
      <div className="vm-form__row">
        <TextField<OrgValues> name="currency_code" label={t('admin.orgDialog.currency')} dir="ltr" maxLength={3} transform={upper} />
        <NumberField name="tax_rate" label={t('admin.orgDialog.taxRate')} decimals={4} min={0} max={100} unit=" %" />
        <div className="vm-field">
          <NumberField name="service_charge_rate" label={t('admin.orgDialog.serviceCharge')} decimals={4} min={0} max={100} unit=" %" />
          <p className="vm-field__hint">{t('admin.orgDialog.serviceChargeHint')}</p>
        </div>
      </div>
      <Switched name="tax_inclusive" label={t('admin.orgDialog.taxInclusive')} hint={t('admin.orgDialog.taxInclusiveHint')} />
      <Switched name="service_charge_taxable" label={t('admin.orgDialog.serviceTaxable')} />
      <Switched name="require_table_for_orders" label={t('admin.orgDialog.requireTable')} hint={t('admin.orgDialog.requireTableHint')} />
      <Switched name="is_active" label={t('admin.orgDialog.active')} />
      <Switched name="custom_branding" label={t('admin.orgDialog.customBranding')} hint={t('admin.orgDialog.customBrandingHint')} />
      <TimezoneField name="timezone" label={t('admin.common.timezone')} hint={t('admin.orgDialog.timezoneHint')} />
      <TextField<OrgValues> name="receipt_footer" label={t('admin.orgDialog.receiptFooter')} />
      <fieldset className="vm-fieldset">
        <legend className="vm-fieldset__legend">{t('admin.orgDialog.social')}</legend>
        <div className="vm-form__grid">
          {SOCIAL_KEYS.map((key) => (
            <TextField<OrgValues> key={key} name={`social_links.${key}`} label={t(`admin.orgDialog.socialNames.${key}`)} type="url" dir="ltr" placeholder={SOCIAL_PLACEHOLDERS[key]} />
          ))}
        </div>
      </fieldset>
    </>
  );
}

export function Switched({ name, label, hint }: { name: string; label: string; hint?: string }) {
  return (
    <div className="vm-switch-row">
      <SwitchField name={name} label={label} />
      {hint && <p className="vm-field__hint">{hint}</p>}
    </div>
  );
}
