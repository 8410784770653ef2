// The attendance screen's dates: the default range is the last seven business days, and the
// quick ranges follow Saturday weeks and the rules' pay periods through the core.
import { pay_period, week_start } from '../../frame/core';
import { addDays } from '../../frame/layout/scope';

export interface DateSpan {
  from: string;
  to: string;
}

/** Today minus 6 to today. */
export function defaultRange(today: string): DateSpan {
  return { from: addDays(today, -6), to: today };
}

/** The range the address holds; a range equal to the default is kept out of the address. */
export function rangeInAddress(range: DateSpan, today: string): { from: string; to: string } {
  const d = defaultRange(today);
  return range.from === d.from && range.to === d.to ? { from: '', to: '' } : range;
}

export type QuickRange = 'thisWeek' | 'lastWeek' | 'thisPeriod' | 'lastPeriod';
export const QUICK_RANGES: readonly QuickRange[] = ['thisWeek', 'lastWeek', 'thisPeriod', 'lastPeriod'];

export function quickRange(which: QuickRange, today: string, periodStartDay: number): DateSpan {
  switch (which) {
    case 'thisWeek':
      return { from: week_start(today), to: today };
    case 'lastWeek': {
      const from = addDays(week_start(today), -7);
      return { from, to: addDays(from, 6) };
    }
    case 'thisPeriod':
      return { from: pay_period(today, periodStartDay)[0], to: today };
    case 'lastPeriod': {
      // The period that holds the day before this period starts.
      const [start] = pay_period(today, periodStartDay);
      const [from, to] = pay_period(addDays(start, -1), periodStartDay);
      return { from, to };
    }
  }
}
