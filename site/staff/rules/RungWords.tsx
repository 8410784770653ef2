// What a rung docks, in words: minutes of pay, a share of a day's pay, or an amount.
import { useTranslation } from 'react-i18next';
import { formatMoney, formatNumber } from '../../frame/format';
import { useUiLanguage } from '../../frame/ui/locale';
import type { Rung } from '../api';

export function RungWords({ rung }: { rung: Rung }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  if (rung.kind === 'piastres') return <>{formatMoney(rung.value, { lang })}</>;
  if (rung.kind === 'minutes') return <>{t('staff.rules.minutesOfPay', { count: rung.value, n: formatNumber(rung.value, { lang }) })}</>;
  return <>{t('staff.rules.dayFraction', { n: formatNumber(rung.value, { lang, maximumFractionDigits: 2 }) })}</>;
}
