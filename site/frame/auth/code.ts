// The six code boxes and the resend timer, as plain values.
import { normaliseDigits } from '../format/parse';

export const CODE_LENGTH = 6;

export function emptyCode(): string[] {
  return Array.from({ length: CODE_LENGTH }, () => '');
}

/**
 * Writes the digits of `text` into the boxes from box `at` on (one typed digit, a paste or an
 * autofilled code), and says which box takes the focus next.
 */
export function spreadDigits(boxes: readonly string[], at: number, text: string): { boxes: string[]; focus: number } {
  const digits = normaliseDigits(text).replace(/\D/g, '');
  // A whole code arriving in any box (autofill, paste) fills the boxes from the first.
  const start = digits.length >= CODE_LENGTH ? 0 : at;
  const next = [...boxes];
  let i = start;
  for (const d of digits) {
    if (i >= CODE_LENGTH) break;
    next[i++] = d;
  }
  return { boxes: next, focus: Math.min(i, CODE_LENGTH - 1) };
}

/** Whole seconds left until `endsAt`, never negative. */
export function secondsLeft(endsAt: number | null, now: number): number {
  if (endsAt === null) return 0;
  return Math.max(0, Math.ceil((endsAt - now) / 1000));
}

/** 1:05 */
export function formatCountdown(seconds: number): string {
  const s = Math.max(0, Math.floor(seconds));
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, '0')}`;
}
