// Every way a sign-up request can be refused, as the kind of problem the screen shows.
import { errorCode, isRateLimited } from '../api/errors';

export type SignupProblem =
  | 'phoneTaken'
  | 'emailTaken'
  | 'cooldown'
  | 'limit'
  | 'badCode'
  | 'codeExpired'
  | 'codeLocked'
  | 'tokenExpired'
  | 'rate'
  | 'other';

const BY_CODE = new Map<string, SignupProblem>(Object.entries({
  SIGNUP_PHONE_TAKEN: 'phoneTaken',
  SIGNUP_EMAIL_TAKEN: 'emailTaken',
  SIGNUP_OTP_COOLDOWN: 'cooldown',
  SIGNUP_OTP_LIMIT: 'limit',
  SIGNUP_CODE_WRONG: 'badCode',
  SIGNUP_CODE_EXPIRED: 'codeExpired',
  SIGNUP_CODE_LOCKED: 'codeLocked',
  SIGNUP_TOKEN_EXPIRED: 'tokenExpired',
} satisfies Record<string, SignupProblem>));

export function signupProblemOf(error: unknown): SignupProblem {
  const code = errorCode(error);
  const known = code === null ? undefined : BY_CODE.get(code);
  if (known) return known;
  return isRateLimited(error) ? 'rate' : 'other';
}
