// Business dates (YYYY-MM-DD texts) to and from the calendar values the pickers hold, and the
// range rule every picker applies before a value leaves it.
import { parseDate, type CalendarDate } from '@internationalized/date';

export function toCalendarDate(text: string | null | undefined): CalendarDate | null {
  if (!text || !/^\d{4}-\d{2}-\d{2}$/.test(text)) return null;
  try {
    return parseDate(text);
  } catch {
    return null;
  }
}

export function fromCalendarDate(date: { toString(): string } | null | undefined): string | null {
  return date ? date.toString().slice(0, 10) : null;
}

export type DateProblem = { kind: 'before'; limit: string } | { kind: 'after'; limit: string } | { kind: 'backwards' };

/** Why a date may not be taken: before the first allowed day or after the last. */
export function dateProblem(date: string, min?: string | null, max?: string | null): DateProblem | null {
  if (min && date < min) return { kind: 'before', limit: min };
  if (max && date > max) return { kind: 'after', limit: max };
  return null;
}

/** The same for a range, which must also run forwards. */
export function rangeProblem(from: string, to: string, min?: string | null, max?: string | null): DateProblem | null {
  if (to < from) return { kind: 'backwards' };
  return dateProblem(from, min, max) ?? dateProblem(to, min, max);
}
