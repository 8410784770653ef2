import { useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { CalendarDays, ChevronLeft, ChevronRight } from 'lucide-react';
import { formatBusinessDate, formatWeekday, formatDate, localeOf } from '../format';
import { Popover } from '../ui/Popover';
import { monthGrid, orderedRange, PRESETS, rangeOf } from './scope';
import { useDayClock, useScope } from './useScope';

function monthOf(date: string): [number, number] {
  return [Number(date.slice(0, 4)), Number(date.slice(5, 7)) - 1];
}

// Saturday first: the weekday numbers (0 Sunday) in the order the calendar shows them.
const WEEK = [6, 0, 1, 2, 3, 4, 5];

function Calendar({ onApply }: { onApply: (first: string, last: string) => void }) {
  const { t, i18n } = useTranslation();
  const clock = useDayClock();
  const [[year, month], setMonth] = useState(() => monthOf(clock.today));
  const [start, setStart] = useState<string | null>(null);
  const [end, setEnd] = useState<string | null>(null);
  const [hover, setHover] = useState<string | null>(null);
  const rows = useMemo(() => monthGrid(year, month), [year, month]);
  const lang = i18n.language.startsWith('ar') ? 'ar' : 'en';
  const [lo, hi] = start && (end ?? hover) ? orderedRange(start, (end ?? hover)!) : [start, start];
  const step = (delta: number) => setMonth(([y, m]) => [y + Math.floor((m + delta) / 12), (((m + delta) % 12) + 12) % 12]);
  const atLatest = `${year}-${String(month + 1).padStart(2, '0')}` >= clock.today.slice(0, 7);
  const title = new Intl.DateTimeFormat(localeOf(lang), { month: 'long', year: 'numeric', timeZone: 'UTC' }).format(Date.UTC(year, month, 15));

  const pick = (day: string) => {
    if (!start || end) {
      setStart(day);
      setEnd(null);
    } else setEnd(day);
  };

  return (
    <div className="vm-calendar">
      <div className="vm-calendar__head">
        <button type="button" className="vm-icon-btn" onClick={() => step(-1)} aria-label={t('layout.scope.previousMonth')}>
          <ChevronLeft size={16} aria-hidden="true" className="vm-flip" />
        </button>
        <span className="vm-calendar__title" aria-live="polite">{title}</span>
        <button type="button" className="vm-icon-btn" onClick={() => step(1)} disabled={atLatest} aria-label={t('layout.scope.nextMonth')}>
          <ChevronRight size={16} aria-hidden="true" className="vm-flip" />
        </button>
      </div>
      <table className="vm-calendar__grid" role="grid" onMouseLeave={() => setHover(null)}>
        <thead>
          <tr>
            {WEEK.map((d) => (
              <th key={d} scope="col" abbr={formatWeekday(d, { lang })}>
                {formatWeekday(d, { lang })}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row, i) => (
            <tr key={i}>
              {row.map((day, j) => (
                <td key={j}>
                  {day && (
                    <button
                      type="button"
                      className="vm-calendar__day"
                      disabled={day > clock.today}
                      data-in-range={lo && hi && day >= lo && day <= hi ? 'true' : undefined}
                      data-edge={day === lo || day === hi ? 'true' : undefined}
                      aria-pressed={day === start || day === end}
                      aria-label={formatBusinessDate(day, { lang })}
                      onMouseEnter={() => setHover(day)}
                      onFocus={() => setHover(day)}
                      onClick={() => pick(day)}
                    >
                      {Number(day.slice(8))}
                    </button>
                  )}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
      <div className="vm-calendar__foot">
        <span className="vm-muted">{!start ? t('layout.scope.clickStart') : !end ? t('layout.scope.clickEnd') : t('layout.scope.rangeSelected')}</span>
        <button type="button" className="vm-btn vm-btn--primary vm-btn--sm" disabled={!start || !end} onClick={() => onApply(...orderedRange(start!, end!))}>
          {t('layout.scope.apply')}
        </button>
      </div>
    </div>
  );
}

export function PeriodPicker() {
  const { t, i18n } = useTranslation();
  const scope = useScope();
  const clock = useDayClock();
  const lang = i18n.language.startsWith('ar') ? 'ar' : 'en';
  const label =
    scope.preset === 'custom'
      ? `${formatDate(scope.from, { lang })} → ${formatDate(scope.to, { lang })}`
      : t(`layout.scope.presets.${scope.preset}`);
  return (
    <Popover
      testId="period-picker"
      triggerClass="vm-btn vm-btn--ghost"
      triggerLabel={`${t('layout.scope.period')}: ${label}`}
      align="end"
      panelClass="vm-period"
      label={
        <>
          <CalendarDays size={16} aria-hidden="true" />
          <span className="vm-truncate">{label}</span>
        </>
      }
    >
      {(close) => (
        <div className="vm-period__body">
          <div className="vm-period__presets" role="group" aria-label={t('layout.scope.period')}>
            {PRESETS.map((p) => (
              <button
                key={p}
                type="button"
                className="vm-period__preset"
                aria-pressed={scope.preset === p}
                onClick={() => {
                  scope.setPreset(p);
                  close();
                }}
              >
                {t(`layout.scope.presets.${p}`)}
              </button>
            ))}
          </div>
          <Calendar
            onApply={(first, last) => {
              const { from, to } = rangeOf(first, last, clock);
              scope.setCustom(from, to);
              close();
            }}
          />
        </div>
      )}
    </Popover>
  );
}
