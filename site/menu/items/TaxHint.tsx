// "Prices include tax (14%) · branches may override": the organisation's tax setting beside prices.
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { getOrgsByOrgIdQuery } from '../../frame/api';

interface OrgTax {
  tax_rate?: number | null;
  tax_inclusive?: boolean | null;
}

/** The rate as the hint shows it: × 100, at most 4 decimals, then "%". */
export function taxRateText(rate: number): string {
  return `${Number((rate * 100).toFixed(4))}%`;
}

export function TaxHint({ orgId, separated }: { orgId: string; separated?: boolean }) {
  const { t } = useTranslation();
  const org = useQuery({ ...getOrgsByOrgIdQuery<OrgTax>(orgId), staleTime: 60_000 }).data;
  const rate = org?.tax_rate ?? 0;
  if (!(rate > 0)) return null;
  const text = org?.tax_inclusive ? t('menu.tax.inclusive', { rate: taxRateText(rate) }) : t('menu.tax.added', { rate: taxRateText(rate) });
  return (
    <span data-testid="tax-hint">
      {separated && ' · '}
      {text} · {t('menu.tax.override')}
    </span>
  );
}
