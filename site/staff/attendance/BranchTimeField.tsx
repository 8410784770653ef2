// A punch typed in the branch's own clock: a date and a time of day there. Either may be
// left empty (no punch); a time that cannot be read stays in the box with a message.
import { useEffect, useId, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { formatTimeText, parseTimeOfDay } from '../../frame/format';
import { DatePicker } from '../../frame/ui/DatePicker';
import { useUiLanguage } from '../../frame/ui/locale';
import type { LocalTime } from './clock';

export interface BranchTimeFieldProps {
  label: string;
  value: LocalTime | null;
  /** The date a time typed without one belongs to. */
  defaultDate: string;
  onChange: (value: LocalTime | null) => void;
  error?: string;
  testId?: string;
}

export function BranchTimeField({ label, value, defaultDate, onChange, error, testId }: BranchTimeFieldProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const id = useId();
  const shown = value ? formatTimeText(value.time, { lang }) : '';
  const [text, setText] = useState(shown);
  const [unreadable, setUnreadable] = useState(false);
  useEffect(() => setText(shown), [shown]);
  const commit = () => {
    const typed = text.trim();
    if (typed === '') {
      setUnreadable(false);
      if (value) onChange(null);
      return;
    }
    const time = parseTimeOfDay(typed);
    if (time === null) return setUnreadable(true);
    setUnreadable(false);
    onChange({ date: value?.date ?? defaultDate, time });
  };
  const message = unreadable ? t('staff.attendance.badTime') : error;
  return (
    <fieldset className="st-punch" data-testid={testId}>
      <legend className="vm-field__label">{label}</legend>
      <div className="st-punch__row">
        <DatePicker label={t('staff.attendance.punchDate', { label })} hideLabel value={value?.date ?? null} onChange={(date) => date && onChange({ date, time: value?.time ?? '00:00' })} isDisabled={!value} />
        <div className="vm-field">
          <label className="vm-visually-hidden" htmlFor={id}>
            {t('staff.attendance.punchTime', { label })}
          </label>
          <input
            id={id}
            className="vm-input vm-input--ltr st-time"
            dir="ltr"
            value={text}
            placeholder={t('timePicker.placeholder')}
            onChange={(e) => setText(e.target.value)}
            onBlur={commit}
            onKeyDown={(e) => e.key === 'Enter' && (e.preventDefault(), commit())}
            aria-invalid={message ? true : undefined}
            aria-describedby={message ? `${id}-error` : undefined}
            data-testid={testId ? `${testId}-time` : undefined}
          />
        </div>
      </div>
      {message && (
        <p className="vm-field__error" id={`${id}-error`}>
          {message}
        </p>
      )}
    </fieldset>
  );
}
