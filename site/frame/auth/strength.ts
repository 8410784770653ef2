// How strong a new password looks, from 0 (too short) to 4 (strong). Length counts most; a
// mix of kinds of character helps shorter ones; well-known openings and one repeated
// character count as weak whatever their length.

export type Strength = 0 | 1 | 2 | 3 | 4;

export const MIN_PASSWORD_LENGTH = 8;
const WEAK_OPENINGS = ['password', '12345678', 'qwertyui'];

export function passwordStrength(password: string): Strength {
  const chars = [...password];
  const length = chars.length;
  if (length < MIN_PASSWORD_LENGTH) return 0;
  const kinds = [/[a-z]/, /[A-Z]/, /[0-9]/].filter((re) => re.test(password)).length + (/[^a-zA-Z0-9]/.test(password) ? 1 : 0);
  let score: Strength = 1;
  if ((length >= 10 && kinds >= 2) || length >= 12) score = 2;
  if ((length >= 12 && kinds >= 3) || length >= 16) score = 3;
  if ((length >= 14 && kinds >= 3) || length >= 20) score = 4;
  const lower = password.toLowerCase();
  if (chars.every((c) => c === chars[0]) || WEAK_OPENINGS.some((w) => lower.startsWith(w))) score = 1;
  return score;
}

/** Red for weak, amber for fair, green from good up. */
export function strengthTone(score: Strength): 'weak' | 'fair' | 'strong' {
  return score <= 1 ? 'weak' : score === 2 ? 'fair' : 'strong';
}
