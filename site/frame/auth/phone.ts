// The sign-up phone field works on the ten national digits after the fixed +20; whatever is
// typed or pasted is brought to that form as it arrives.
import { normaliseDigits } from '../format/parse';

export const PHONE_DIGITS = 10;

/** Digits after +20 from anything typed: local, international or in Arabic digits. */
export function normalisePhoneInput(text: string): string {
  let digits = normaliseDigits(text).replace(/\D/g, '');
  if (digits.startsWith('00')) digits = digits.slice(2);
  if (digits.startsWith('20')) digits = digits.slice(2);
  return digits.replace(/^0+/, '').slice(0, PHONE_DIGITS);
}

/** 100 123 4567, also for a number still being typed. */
export function groupPhone(digits: string): string {
  return [digits.slice(0, 3), digits.slice(3, 6), digits.slice(6)].filter((part) => part !== '').join(' ');
}

export type PhoneProblem = 'prefix' | 'length';

/** What to tell the person about the digits so far; the length only once they have left the field. */
export function phoneProblem(digits: string, left: boolean): PhoneProblem | null {
  if (digits.length >= 1 && digits[0] !== '1') return 'prefix';
  if (digits.length >= 2 && !/^1[0125]/.test(digits)) return 'prefix';
  if (left && digits.length >= 1 && digits.length < PHONE_DIGITS) return 'length';
  return null;
}

/** The canonical number to send, when the ten digits make a number the core accepts. */
export function signupPhone(digits: string, canonical: (phone: string) => string | null): string | null {
  if (digits.length !== PHONE_DIGITS) return null;
  return canonical(`0${digits}`);
}
