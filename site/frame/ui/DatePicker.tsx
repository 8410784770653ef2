// Date and date-range pickers in the interface language: Arabic month names, weeks from
// Saturday, Latin digits. A typed date outside the allowed days is shown with its message and
// never handed on.
import { useState, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { CalendarDays, ChevronLeft, ChevronRight } from 'lucide-react';
import {
  Button, Calendar, CalendarCell, CalendarGrid, CalendarGridBody, CalendarGridHeader, CalendarHeaderCell, DateInput, DatePicker as AriaDatePicker,
  DateRangePicker as AriaDateRangePicker, DateSegment, Dialog, Group, Heading, Label, Popover, RangeCalendar, Text,
} from 'react-aria-components';
import { formatBusinessDate } from '../format';
import { dateProblem, fromCalendarDate, rangeProblem, toCalendarDate, type DateProblem } from './dates';
import { useUiLanguage } from './locale';

export interface DateRange {
  from: string;
  to: string;
}

interface PickerBase {
  label: ReactNode;
  hideLabel?: boolean;
  /** First and last allowed business dates (YYYY-MM-DD). */
  min?: string;
  max?: string;
  /** An error from outside (the form's or the service's). */
  error?: string;
  hint?: string;
  isDisabled?: boolean;
  /** Told whenever the typed value cannot be taken, with the sentence shown (null when it can again). */
  onProblem?: (message: string | null) => void;
  testId?: string;
}

function useProblemText() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  return (problem: DateProblem): string =>
    problem.kind === 'backwards'
      ? t('ui.date.backwards')
      : t(problem.kind === 'before' ? 'ui.date.before' : 'ui.date.after', { date: formatBusinessDate(problem.limit, { lang }) });
}

function MonthHeader() {
  const { t } = useTranslation();
  return (
    <header className="vm-calendar__head">
      <Button slot="previous" className="vm-icon-btn" aria-label={t('ui.date.previousMonth')}>
        <ChevronLeft size={16} aria-hidden="true" className="vm-flip" />
      </Button>
      <Heading className="vm-calendar__title" />
      <Button slot="next" className="vm-icon-btn" aria-label={t('ui.date.nextMonth')}>
        <ChevronRight size={16} aria-hidden="true" className="vm-flip" />
      </Button>
    </header>
  );
}

function MonthGrid() {
  return (
    <CalendarGrid className="vm-calendar__grid" weekdayStyle="short">
      <CalendarGridHeader>{(day) => <CalendarHeaderCell className="vm-calendar__weekday">{day}</CalendarHeaderCell>}</CalendarGridHeader>
      <CalendarGridBody>{(date) => <CalendarCell date={date} className="vm-calendar__cell" />}</CalendarGridBody>
    </CalendarGrid>
  );
}

function Field({ children, label, hideLabel, hint, message }: { children: ReactNode; label: ReactNode; hideLabel?: boolean; hint?: string; message?: string | null }) {
  const { t } = useTranslation();
  return (
    <>
      <Label className={hideLabel ? 'vm-visually-hidden' : 'vm-field__label'}>{label}</Label>
      <Group className="vm-input vm-date-input">
        {children}
        <Button className="vm-date-input__open" aria-label={t('ui.date.open')}>
          <CalendarDays size={16} aria-hidden="true" />
        </Button>
      </Group>
      {hint && <Text slot="description" className="vm-field__hint">{hint}</Text>}
      {message && <Text slot="errorMessage" className="vm-field__error">{message}</Text>}
    </>
  );
}

export interface DatePickerProps extends PickerBase {
  value: string | null;
  onChange: (value: string | null) => void;
}

export function DatePicker({ label, hideLabel, value, onChange, min, max, error, hint, isDisabled, onProblem, testId }: DatePickerProps) {
  const describe = useProblemText();
  const [problem, setProblem] = useState<string | null>(null);
  const message = problem ?? error ?? null;
  return (
    <AriaDatePicker
      className="vm-field vm-date"
      value={toCalendarDate(value)}
      minValue={toCalendarDate(min) ?? undefined}
      maxValue={toCalendarDate(max) ?? undefined}
      firstDayOfWeek="sat"
      isInvalid={!!message}
      isDisabled={isDisabled}
      validationBehavior="aria"
      data-testid={testId}
      onChange={(next) => {
        const text = fromCalendarDate(next);
        const found = text ? dateProblem(text, min, max) : null;
        const sentence = found ? describe(found) : null;
        setProblem(sentence);
        onProblem?.(sentence);
        if (!found) onChange(text);
      }}
    >
      <Field label={label} hideLabel={hideLabel} hint={hint} message={message}>
        <DateInput className="vm-date-input__segments">{(segment) => <DateSegment segment={segment} className="vm-date-input__segment" />}</DateInput>
      </Field>
      <Popover className="vm-popover-panel" offset={6}>
        <Dialog className="vm-calendar-dialog">
          <Calendar className="vm-calendar" firstDayOfWeek="sat">
            <MonthHeader />
            <MonthGrid />
          </Calendar>
        </Dialog>
      </Popover>
    </AriaDatePicker>
  );
}

export interface DateRangePickerProps extends PickerBase {
  value: DateRange | null;
  onChange: (value: DateRange | null) => void;
}

export function DateRangePicker({ label, hideLabel, value, onChange, min, max, error, hint, isDisabled, onProblem, testId }: DateRangePickerProps) {
  const { t } = useTranslation();
  const describe = useProblemText();
  const [problem, setProblem] = useState<string | null>(null);
  const message = problem ?? error ?? null;
  const start = toCalendarDate(value?.from);
  const end = toCalendarDate(value?.to);
  return (
    <AriaDateRangePicker
      className="vm-field vm-date"
      value={start && end ? { start, end } : null}
      minValue={toCalendarDate(min) ?? undefined}
      maxValue={toCalendarDate(max) ?? undefined}
      firstDayOfWeek="sat"
      isInvalid={!!message}
      isDisabled={isDisabled}
      validationBehavior="aria"
      data-testid={testId}
      onChange={(next) => {
        const from = fromCalendarDate(next?.start);
        const to = fromCalendarDate(next?.end);
        const found = from && to ? rangeProblem(from, to, min, max) : null;
        const sentence = found ? describe(found) : null;
        setProblem(sentence);
        onProblem?.(sentence);
        if (!found) onChange(from && to ? { from, to } : null);
      }}
    >
      <Field label={label} hideLabel={hideLabel} hint={hint} message={message}>
        <DateInput slot="start" className="vm-date-input__segments">{(segment) => <DateSegment segment={segment} className="vm-date-input__segment" />}</DateInput>
        <span aria-hidden="true" className="vm-date-input__dash">
          {t('ui.date.rangeSeparator')}
        </span>
        <DateInput slot="end" className="vm-date-input__segments">{(segment) => <DateSegment segment={segment} className="vm-date-input__segment" />}</DateInput>
      </Field>
      <Popover className="vm-popover-panel" offset={6}>
        <Dialog className="vm-calendar-dialog">
          <RangeCalendar className="vm-calendar" firstDayOfWeek="sat">
            <MonthHeader />
            <MonthGrid />
          </RangeCalendar>
        </Dialog>
      </Popover>
    </AriaDateRangePicker>
  );
}
