// The three linked salary fields (monthly, daily, hourly): whichever is typed, the other two
// follow from the core's `rates` on the rules' working days and day length. The basis is 26
// days of 480 minutes until rules say otherwise, the same basis the service answers with.
import { first_pay, rates, type FirstPay, type SalaryRates } from '../../frame/core';
import { amountText, parseAmount } from './amount';

export const DEFAULT_WORKING_DAYS = 26;
export const DEFAULT_DAY_HOURS = 8;

export interface PayBasis {
  workingDays: number;
  dayMinutes: number;
  periodStartDay: number;
}

export function payBasis(rules: { working_days_per_month?: number | null; limit_day_hours?: number | null; period_start_day?: number | null } | null | undefined): PayBasis {
  const days = rules?.working_days_per_month;
  const hours = rules?.limit_day_hours;
  return {
    workingDays: typeof days === 'number' && days > 0 ? days : DEFAULT_WORKING_DAYS,
    dayMinutes: Math.round((typeof hours === 'number' && hours > 0 ? hours : DEFAULT_DAY_HOURS) * 60),
    periodStartDay: rules?.period_start_day ?? 1,
  };
}

export type RateField = 'monthly' | 'daily' | 'hourly';

export interface SalaryTexts {
  monthly: string;
  daily: string;
  hourly: string;
}

export const EMPTY_SALARY: SalaryTexts = { monthly: '', daily: '', hourly: '' };

/** The fields for a stored monthly salary. */
export function salaryTexts(monthly: number | null, basis: PayBasis): SalaryTexts {
  if (monthly === null) return EMPTY_SALARY;
  const r = ratesOf({ monthly }, basis);
  return r ? { monthly: amountText(r.monthly), daily: amountText(r.daily), hourly: amountText(r.hourly) } : { ...EMPTY_SALARY, monthly: amountText(monthly) };
}

function ratesOf(rate: { monthly: number } | { daily: number } | { hourly: number }, basis: PayBasis): SalaryRates | null {
  try {
    return rates(rate, basis.workingDays, basis.dayMinutes);
  } catch {
    return null;
  }
}

/** After typing `text` into `field`: that field keeps the text, the others follow from it. */
export function typeRate(texts: SalaryTexts, field: RateField, text: string, basis: PayBasis): SalaryTexts {
  const amount = parseAmount(text);
  if (amount === null) {
    // Nothing readable: the others keep what they showed, except that clearing clears all.
    return text.trim() === '' ? EMPTY_SALARY : { ...texts, [field]: text };
  }
  const r = ratesOf({ [field]: amount } as { monthly: number }, basis);
  if (!r) return { ...texts, [field]: text };
  const next: SalaryTexts = { monthly: amountText(r.monthly), daily: amountText(r.daily), hourly: amountText(r.hourly) };
  next[field] = text;
  return next;
}

/** The monthly salary the fields stand for: null when empty, 'invalid' when unreadable. */
export function monthlyOf(texts: SalaryTexts, basis: PayBasis): number | null | 'invalid' {
  if (texts.monthly.trim() === '' && texts.daily.trim() === '' && texts.hourly.trim() === '') return null;
  const monthly = parseAmount(texts.monthly);
  if (monthly !== null) return monthly;
  // The monthly field shows the figure derived from whichever field was typed.
  for (const field of ['daily', 'hourly'] as const) {
    const typed = parseAmount(texts[field]);
    if (typed !== null) {
      const r = ratesOf({ [field]: typed } as { daily: number }, basis);
      if (r) return r.monthly;
    }
  }
  return 'invalid';
}

/** The prorated first pay of a new hire, or null when there is nothing to show. */
export function firstPayOf(monthly: number | null | 'invalid', hireDate: string | null, basis: PayBasis): FirstPay | null {
  if (typeof monthly !== 'number' || !hireDate) return null;
  try {
    return first_pay(monthly, hireDate, basis.periodStartDay);
  } catch {
    return null;
  }
}
