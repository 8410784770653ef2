// The on-hand figure every inventory screen shows: the quantity in the locale's digits, a space,
// the unit; below zero it is bold in the danger colour with a "Below zero" pill.
import { useTranslation } from 'react-i18next';
import { LRI, MINUS, PDI, formatNumber } from '../../frame/format';
import { useUiLanguage } from '../../frame/ui/locale';
import { Pill } from '../../frame/ui/Pill';
import { useUnitLabel } from './units';

export interface OnHandProps {
  qty: number;
  unit: string;
  /** The "Below zero" pill after a negative figure (on unless switched off). */
  pill?: boolean;
  size?: 'md' | 'lg';
}

/** A quantity to thousandths; in Arabic the figure is isolated left to right so its sign stays with it. */
export function formatQty(qty: number, lang: 'en' | 'ar'): string {
  const figure = `${qty < 0 ? MINUS : ''}${formatNumber(Math.abs(qty), { lang, maximumFractionDigits: 3 })}`;
  return lang === 'ar' ? `${LRI}${figure}${PDI}` : figure;
}

/** A change in stock with its sign: "+4", "−0.46", and "0" unsigned. */
export function formatSignedQty(qty: number, lang: 'en' | 'ar'): string {
  const figure = `${qty > 0 ? '+' : qty < 0 ? MINUS : ''}${formatNumber(Math.abs(qty), { lang, maximumFractionDigits: 3 })}`;
  return lang === 'ar' ? `${LRI}${figure}${PDI}` : figure;
}

export function OnHand({ qty, unit, pill = true, size = 'md' }: OnHandProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const negative = qty < 0;
  return (
    <span className={`vm-onhand vm-onhand--${size}${negative ? ' vm-onhand--negative' : ''}`} data-testid="on-hand">
      <span className="vm-num">
        {formatQty(qty, lang)} {unitLabel(unit)}
      </span>
      {negative && pill && <Pill tone="danger">{t('inventory.common.belowZero')}</Pill>}
    </span>
  );
}
