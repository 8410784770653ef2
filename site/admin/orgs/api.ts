// The register of shops: records, templates and the requests the screens send.
import { getOrgsQuery, getOrgsTemplatesQuery } from '../../frame/api';
import type { SocialLinks } from './social';

export interface Org {
  id: string;
  name: string;
  slug: string;
  logo_url: string | null;
  currency_code: string;
  tax_rate: number;
  tax_inclusive: boolean;
  service_charge_rate: number;
  service_charge_taxable: boolean;
  require_table_for_orders: boolean;
  receipt_footer: string | null;
  timezone: string;
  is_active: boolean;
  custom_branding: boolean;
  signup_source: string;
  social_links: SocialLinks | null;
  created_at?: string;
}

export interface OrgTemplate {
  key: 'cafe' | 'restaurant' | string;
  name_en: string;
  name_ar: string;
}

/** The source filter of the address and what the service is asked for. */
export type SourceFilter = 'all' | 'self' | 'admin';
export const SOURCE_PARAM: Record<SourceFilter, string | undefined> = { all: undefined, self: 'self', admin: 'velmora' };

export const orgsQuery = (source: SourceFilter) => {
  const param = SOURCE_PARAM[source];
  return getOrgsQuery<Org[]>(param ? { signup_source: param } : undefined);
};

export const templatesQuery = () => ({ ...getOrgsTemplatesQuery<OrgTemplate[]>(), staleTime: Infinity });

/** Every write to a shop refreshes the register (and the frame's own copy of the shop). */
export const ORGS_REFRESH = ['/orgs'] as const;

export const isSelfSignup = (org: Pick<Org, 'signup_source'>) => org.signup_source === 'self';

/** The mean of the listed tax rates, or null with no rows. */
export function averageTax(orgs: readonly Pick<Org, 'tax_rate'>[]): number | null {
  if (orgs.length === 0) return null;
  return orgs.reduce((sum, o) => sum + (o.tax_rate ?? 0), 0) / orgs.length;
}
