// The organisation's settings as the edit dialog and quick creation hold them: rates typed as
// percentages, links as typed; and the body each sends.
import type { TFunction } from 'i18next';
import { z } from 'zod';
import { keptRate, shownPercent } from '../shared/rates';
import type { Org } from './api';
import { SLUG_PATTERN } from './slug';
import { SOCIAL_KEYS, isSocialLink, socialPatch, type SocialLinks } from './social';

export interface OrgValues {
  name: string;
  slug: string;
  currency_code: string;
  tax_rate: number | null;
  service_charge_rate: number | null;
  tax_inclusive: boolean;
  service_charge_taxable: boolean;
  require_table_for_orders: boolean;
  is_active: boolean;
  custom_branding: boolean;
  timezone: string;
  receipt_footer: string;
  social_links: Record<(typeof SOCIAL_KEYS)[number], string>;
}

export function orgValues(org?: Org | null): OrgValues {
  const links = org?.social_links ?? {};
  return {
    name: org?.name ?? '',
    slug: org?.slug ?? '',
    currency_code: org?.currency_code ?? 'EGP',
    tax_rate: shownPercent(org?.tax_rate) ?? 0,
    service_charge_rate: shownPercent(org?.service_charge_rate) ?? 0,
    tax_inclusive: org?.tax_inclusive ?? true,
    service_charge_taxable: org?.service_charge_taxable ?? true,
    require_table_for_orders: org?.require_table_for_orders ?? false,
    is_active: org?.is_active ?? true,
    custom_branding: org?.custom_branding ?? false,
    timezone: org?.timezone ?? 'Africa/Cairo',
    receipt_footer: org?.receipt_footer ?? '',
    social_links: Object.fromEntries(SOCIAL_KEYS.map((k) => [k, links[k] ?? ''])) as OrgValues['social_links'],
  };
}

/** A rate between 0 and 100 percent. */
export const percentRule = (t: TFunction) =>
  z.number({ error: t('admin.common.rateRange') }).min(0, t('admin.common.rateRange')).max(100, t('admin.common.rateRange')).nullable();

export const orgSchema = (t: TFunction) => {
  const required = t('admin.common.required');
  return z.object({
    name: z.string().trim().min(1, required).max(120),
    slug: z.string().trim().min(1, required).max(64).regex(SLUG_PATTERN, t('admin.orgDialog.slugInvalid')),
    currency_code: z.string().trim().min(1, required).regex(/^[A-Z]{3}$/, t('admin.orgDialog.currencyInvalid')),
    tax_rate: percentRule(t),
    service_charge_rate: percentRule(t),
    tax_inclusive: z.boolean(),
    service_charge_taxable: z.boolean(),
    require_table_for_orders: z.boolean(),
    is_active: z.boolean(),
    custom_branding: z.boolean(),
    timezone: z.string().min(1, required),
    receipt_footer: z.string().max(500),
    social_links: z.object(Object.fromEntries(SOCIAL_KEYS.map((k) => [k, z.string().refine(isSocialLink, t('admin.orgDialog.socialInvalid'))])) as Record<(typeof SOCIAL_KEYS)[number], z.ZodString>),
  });
};

/** The edit body: every setting, rates as fractions, links as the social rule sends them. */
export function orgPayload(v: OrgValues, before: SocialLinks | null): Record<string, unknown> {
  return {
    name: v.name.trim(),
    slug: v.slug.trim(),
    currency_code: v.currency_code.trim(),
    tax_rate: keptRate(v.tax_rate ?? 0),
    service_charge_rate: keptRate(v.service_charge_rate ?? 0),
    tax_inclusive: v.tax_inclusive,
    service_charge_taxable: v.service_charge_taxable,
    require_table_for_orders: v.require_table_for_orders,
    is_active: v.is_active,
    custom_branding: v.custom_branding,
    timezone: v.timezone,
    receipt_footer: v.receipt_footer.trim() === '' ? null : v.receipt_footer.trim(),
    social_links: socialPatch(before, v.social_links),
  };
}

/** Quick creation sends the same settings as a multipart form, with the logo if one was chosen. */
export function quickCreateForm(v: OrgValues, logo: File | null): Record<string, unknown> {
  const body = orgPayload(v, null);
  // A form has no null: an empty footer is simply not sent.
  if (body.receipt_footer === null) delete body.receipt_footer;
  return logo ? { ...body, logo } : body;
}
