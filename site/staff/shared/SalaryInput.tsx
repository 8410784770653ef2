// The salary input: monthly, daily and hourly fields linked through the core's `rates`, the
// basis they stand on, and the prorated first pay of the hire date from `first_pay`.
import { useId } from 'react';
import { useTranslation } from 'react-i18next';
import { formatBusinessDate, formatMoney, formatNumber } from '../../frame/format';
import { useUiLanguage } from '../../frame/ui/locale';
import { firstPayOf, monthlyOf, typeRate, type PayBasis, type RateField, type SalaryTexts } from './salary';

export interface SalaryInputProps {
  texts: SalaryTexts;
  onChange: (texts: SalaryTexts) => void;
  basis: PayBasis;
  /** The date the first pay line counts from; none: no line. */
  hireDate: string | null;
  /** Shows the first-pay line only when its period ends on or after this date. */
  firstPayFrom?: string;
  /** The monthly field's label. */
  label: string;
  placeholder?: string;
  hint?: string;
  error?: string;
  /** The monthly box, for the form that focuses it. */
  monthlyRef?: React.Ref<HTMLInputElement>;
}

export function SalaryInput({ texts, onChange, basis, hireDate, firstPayFrom, label, placeholder, hint, error, monthlyRef }: SalaryInputProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const id = useId();
  const monthly = monthlyOf(texts, basis);
  const first = firstPayOf(monthly, hireDate, basis);
  const showFirst = first && (!firstPayFrom || first.to >= firstPayFrom);
  const field = (name: RateField, text: string) => onChange(typeRate(texts, name, text, basis));
  const box = (name: RateField, boxLabel: string, ref?: React.Ref<HTMLInputElement>) => (
    <div className="vm-field st-salary__field">
      <label className="vm-field__label" htmlFor={`${id}-${name}`}>
        {boxLabel}
      </label>
      <input
        ref={ref}
        id={`${id}-${name}`}
        className="vm-input vm-input--ltr"
        dir="ltr"
        inputMode="decimal"
        value={texts[name]}
        placeholder={name === 'monthly' ? placeholder : undefined}
        aria-invalid={name === 'monthly' && error ? true : undefined}
        aria-describedby={name === 'monthly' ? `${id}-basis${error ? ` ${id}-error` : ''}` : undefined}
        onChange={(e) => field(name, e.target.value)}
      />
    </div>
  );
  return (
    <fieldset className="st-salary" data-testid="salary-input">
      <legend className="vm-visually-hidden">{label}</legend>
      <div className="st-salary__fields">
        {box('monthly', label, monthlyRef)}
        {box('daily', t('staff.salary.daily'))}
        {box('hourly', t('staff.salary.hourly'))}
      </div>
      {error && (
        <p className="vm-field__error" id={`${id}-error`}>
          {error}
        </p>
      )}
      <p className="vm-field__hint" id={`${id}-basis`}>
        {t('staff.salary.basis', {
          days: formatNumber(basis.workingDays, { lang, maximumFractionDigits: 2 }),
          hours: formatNumber(basis.dayMinutes / 60, { lang, maximumFractionDigits: 2 }),
        })}
      </p>
      {hint && <p className="vm-field__hint">{hint}</p>}
      {showFirst && (
        <p className="st-salary__first" data-testid="first-pay">
          {t('staff.salary.firstPay', {
            from: formatBusinessDate(first.from, { lang }),
            to: formatBusinessDate(first.to, { lang }),
            amount: formatMoney(first.piastres, { lang }),
          })}
        </p>
      )}
    </fieldset>
  );
}
