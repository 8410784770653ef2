import { phoneRule } from './context';
import { normaliseDigits } from './parse';

/** The core's canonical digits of a typed number, or null. */
export function phoneCanonical(text: string | null | undefined): string | null {
  if (text === null || text === undefined) return null;
  return phoneRule()(text);
}

const EGYPTIAN_MOBILE = /^201\d{9}$/;

/** +20 101 234 5678 for an Egyptian mobile, else + and the digits. */
export function formatPhone(canonical: string | null | undefined): string {
  if (!canonical) return '—';
  if (EGYPTIAN_MOBILE.test(canonical)) {
    const n = canonical.slice(2);
    return `+20 ${n.slice(0, 3)} ${n.slice(3, 6)} ${n.slice(6)}`;
  }
  return `+${canonical}`;
}

/** 0 and the national digits for an Egyptian number, else + and the digits. */
export function formatPhoneLocal(canonical: string | null | undefined): string {
  if (!canonical) return '—';
  return canonical.startsWith('20') ? `0${canonical.slice(2)}` : `+${canonical}`;
}

export type PhoneProblem = 'notAPhone' | 'badPrefix' | 'tooShort' | 'tooLong';

export type PhoneCheck = { ok: true; canonical: string; display: string } | { ok: false; problem: PhoneProblem };

/**
 * Checks the local 11-digit form typed into a phone field. Whatever the canonical rule accepts
 * is valid; otherwise the first thing wrong with it, in the order a person would fix it.
 */
export function checkLocalPhone(text: string): PhoneCheck {
  let digits = normaliseDigits(text).replace(/\D/g, '');
  if (digits.startsWith('0020')) digits = `0${digits.slice(4)}`;
  else if (digits.startsWith('20')) digits = `0${digits.slice(2)}`;
  const canonical = digits === '' ? null : phoneCanonical(digits);
  if (canonical) return { ok: true, canonical, display: formatPhone(canonical) };
  if (!digits.startsWith('01')) return { ok: false, problem: 'notAPhone' };
  if (!/^01[0125]/.test(digits)) return { ok: false, problem: 'badPrefix' };
  if (digits.length < 11) return { ok: false, problem: 'tooShort' };
  if (digits.length > 11) return { ok: false, problem: 'tooLong' };
  return { ok: false, problem: 'notAPhone' };
}
