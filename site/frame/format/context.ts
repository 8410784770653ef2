// What every formatter reads: the interface language, the active time zone and the business
// time operations of the calculation core. The session keeps language and zone current; boot
// plugs the core in once it has loaded.

export interface LocalParts {
  date: string;
  hour: number;
  minute: number;
}

/** The core's business-time operations, with the core's own names and argument order. */
export interface BusinessTime {
  business_date(zone: string, instant: number): string;
  local_parts(zone: string, instant: number): LocalParts;
  day_bounds(zone: string, date: string): [number, number];
  local_instant(zone: string, date: string, hour: number, minute: number): number;
  week_start(date: string): string;
}

/** The core's phone rule: canonical digits, or null when it is not a number the shop can use. */
export type PhoneCanonical = (phone: string) => string | null;

export type FormatLanguage = 'en' | 'ar';

export const DEFAULT_TIMEZONE = 'Africa/Cairo';

interface FormatState {
  lang: FormatLanguage;
  zone: string;
  time: BusinessTime | null;
  phoneCanonical: PhoneCanonical | null;
}

const state: FormatState = { lang: 'en', zone: DEFAULT_TIMEZONE, time: null, phoneCanonical: null };

export function setFormatLanguage(lang: string): void {
  state.lang = lang.startsWith('ar') ? 'ar' : 'en';
}

export function setFormatZone(zone: string | null | undefined): void {
  state.zone = zone || DEFAULT_TIMEZONE;
}

export function installBusinessTime(time: BusinessTime | null): void {
  state.time = time;
}

export function installPhoneCanonical(fn: PhoneCanonical | null): void {
  state.phoneCanonical = fn;
}

export function formatLanguage(): FormatLanguage {
  return state.lang;
}

export function activeZone(): string {
  return state.zone;
}

export function businessTime(): BusinessTime {
  if (!state.time) throw new Error('business time is not available before the calculation core has loaded');
  return state.time;
}

export function phoneRule(): PhoneCanonical {
  if (!state.phoneCanonical) throw new Error('phone rules are not available before the calculation core has loaded');
  return state.phoneCanonical;
}

/** Number and date locale of a language; figures always in Latin digits. */
export function localeOf(lang: FormatLanguage): string {
  return lang === 'ar' ? 'ar-EG-u-nu-latn' : 'en-GB';
}

export const LRI = '\u2066';
export const RLI = '\u2067';
export const PDI = '\u2069';
export const MINUS = '\u2212';
export const DASH = '—';

/** Direction marks some locales put around signs and percent; figures are isolated instead. */
export function stripBidiMarks(text: string): string {
  return text.replace(/[\u200e\u200f\u061c]/g, '');
}
