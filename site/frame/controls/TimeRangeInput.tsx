import { useTranslation } from 'react-i18next';
import { TimeOfDayInput } from './TimeOfDayInput';
import { checkTimeRange } from './logic';
import { formatDuration } from '../format/duration';
import { formatTimeText } from '../format/datetime';

export interface TimeRangeInputProps {
  start: string | null;
  end: string | null;
  onChange: (range: { start: string | null; end: string | null }) => void;
  /** Longest allowed range in minutes. */
  limitMinutes?: number;
  step?: number;
}

export function TimeRangeInput({ start, end, onChange, limitMinutes, step }: TimeRangeInputProps) {
  const { t, i18n } = useTranslation();
  const lang = i18n.language?.startsWith('ar') ? 'ar' : 'en';
  const check = start && end ? checkTimeRange(start, end, limitMinutes) : null;
  return (
    <fieldset className="vm-field" style={{ border: 0, padding: 0, margin: 0 }}>
      <div style={{ display: 'flex', gap: 'var(--vm-space-3)' }}>
        <TimeOfDayInput label={t('timePicker.start')} value={start} step={step} onChange={(v) => onChange({ start: v, end })} />
        <TimeOfDayInput label={t('timePicker.end')} value={end} step={step} onChange={(v) => onChange({ start, end: v })} />
      </div>
      {check?.problem === 'same' ? (
        <p className="vm-field__error" role="alert">
          {t('timePicker.sameStartEnd')}
        </p>
      ) : null}
      {check?.problem === 'tooLong' && limitMinutes !== undefined ? (
        <p className="vm-field__error" role="alert">
          {t('timePicker.longerThan', { limit: formatDuration(limitMinutes * 60_000, { lang }) })}
        </p>
      ) : null}
      {check?.nextDay && check.problem === null ? <p className="vm-field__hint">{t('timePicker.endsNextDay')}</p> : null}
      {check?.suggestion ? (
        <p className="vm-field__hint">
          {t('timePicker.overnight', { length: formatDuration(check.minutes * 60_000, { lang }) })}{' '}
          <button type="button" className="vm-button" onClick={() => onChange({ start, end: check.suggestion })}>
            {t('timePicker.suggestEnd', { time: formatTimeText(check.suggestion, { lang }) })}
          </button>
        </p>
      ) : null}
    </fieldset>
  );
}
