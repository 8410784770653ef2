import { beforeAll, describe, expect, it } from 'vitest';
import { instantiateCore, phone_canonical, useCore } from '../core';
import { coreModuleBytes } from '../core/testing';
import { HttpClientError } from '../api/http';
import { groupPhone, normalisePhoneInput, phoneProblem, signupPhone } from './phone';
import { passwordStrength, strengthTone } from './strength';
import { signupProblemOf } from './problems';
import { emptyCode, formatCountdown, secondsLeft, spreadDigits } from './code';

beforeAll(async () => {
  useCore(await instantiateCore(coreModuleBytes()));
});

describe('sign-up phone field', () => {
  it.each([
    ['٠١٠٠١٢٣٤٥٦٧', '1001234567'],
    ['۰۱۰۰۱۲۳۴۵۶۷', '1001234567'],
    ['0020 100 123 4567', '1001234567'],
    ['+20 100 123 4567', '1001234567'],
    ['01001234567', '1001234567'],
    ['(010) 0123-4567 ext', '1001234567'],
    ['000100', '100'],
    ['10012345678999', '1001234567'],
    ['2', '2'],
    ['20', ''],
    ['abc', ''],
  ])('reads %j as %j', (typed, digits) => {
    expect(normalisePhoneInput(typed)).toBe(digits);
  });

  it('groups the digits 3-3-4 as they are typed', () => {
    expect(['', '1', '100', '1001', '100123', '1001234', '1001234567'].map(groupPhone)).toEqual([
      '', '1', '100', '100 1', '100 123', '100 123 4', '100 123 4567',
    ]);
  });

  it.each([
    ['', false, null],
    ['1', true, 'length'],
    ['13', false, 'prefix'],
    ['2', false, 'prefix'],
    ['100123', false, null],
    ['100123', true, 'length'],
    ['150', true, 'length'],
    ['1001234567', true, null],
    ['1301234567', true, 'prefix'],
  ] as const)('%j (left: %s) is told %s', (digits, left, problem) => {
    expect(phoneProblem(digits, left)).toBe(problem);
  });

  it('sends only ten digits the core accepts, in its canonical form', () => {
    expect(signupPhone(normalisePhoneInput('٠١٠٠١٢٣٤٥٦٧'), phone_canonical)).toBe('201001234567');
    expect(signupPhone('1001234567', phone_canonical)).toBe('201001234567');
    expect(signupPhone('100123456', phone_canonical)).toBeNull();
    expect(signupPhone('1601234567', () => null)).toBeNull();
  });
});

describe('password strength', () => {
  it.each([
    ['', 0],
    ['Ab1!xyz', 0],
    ['abcdefgh', 1],
    ['Abcdefg1', 1],
    ['Abcdefgh12', 2],
    ['abcdefghij', 1],
    ['abcdefghijkl', 2],
    ['Abcdefghij12', 3],
    ['abcdefghijklmnop', 3],
    ['Abcdefghijkl12', 4],
    ['abcdefghijklmnopqrst', 4],
    ['a'.repeat(16), 1],
    ['PassWord-with-Digits-123', 1],
    ['12345678abcdefghijklmnop', 1],
    ['QWERTYUI and more words', 1],
    ['correct horse battery staple', 4],
    ['كلمة سر طويلة جدا', 3],
  ] as const)('%j scores %i', (password, score) => {
    expect(passwordStrength(password)).toBe(score);
  });

  it('colours weak scores red, fair amber, the rest green', () => {
    expect(([0, 1, 2, 3, 4] as const).map(strengthTone)).toEqual(['weak', 'weak', 'fair', 'strong', 'strong']);
  });
});

function refusal(status: number, code?: string): HttpClientError {
  const config = { url: '/public/signup', method: 'post', params: undefined, headers: {}, fullUrl: '/api/public/signup' };
  return new HttpClientError('refused', status >= 500 ? 'ERR_BAD_RESPONSE' : 'ERR_BAD_REQUEST', config, { status, data: code ? { code } : {}, headers: {} });
}

describe('sign-up problems', () => {
  it.each([
    [refusal(409, 'SIGNUP_PHONE_TAKEN'), 'phoneTaken'],
    [refusal(409, 'SIGNUP_EMAIL_TAKEN'), 'emailTaken'],
    [refusal(429, 'SIGNUP_OTP_COOLDOWN'), 'cooldown'],
    [refusal(429, 'SIGNUP_OTP_LIMIT'), 'limit'],
    [refusal(422, 'SIGNUP_CODE_WRONG'), 'badCode'],
    [refusal(410, 'SIGNUP_CODE_EXPIRED'), 'codeExpired'],
    [refusal(429, 'SIGNUP_CODE_LOCKED'), 'codeLocked'],
    [refusal(410, 'SIGNUP_TOKEN_EXPIRED'), 'tokenExpired'],
    [refusal(429, 'RATE_LIMITED'), 'rate'],
    [refusal(429), 'rate'],
    [refusal(500, 'INTERNAL'), 'other'],
    [refusal(409, 'constructor'), 'other'],
    [new Error('offline'), 'other'],
  ])('%#: %s', (error, problem) => {
    expect(signupProblemOf(error)).toBe(problem);
  });
});

describe('code boxes', () => {
  it('types one digit and moves on', () => {
    expect(spreadDigits(emptyCode(), 0, '4')).toEqual({ boxes: ['4', '', '', '', '', ''], focus: 1 });
  });

  it('fills a partial paste from the caret and a whole code from the first box', () => {
    expect(spreadDigits(['1', '2', '', '', '', ''], 2, ' 3-4 ')).toEqual({ boxes: ['1', '2', '3', '4', '', ''], focus: 4 });
    expect(spreadDigits(['9', '', '', '', '', ''], 3, '123456')).toEqual({ boxes: ['1', '2', '3', '4', '5', '6'], focus: 5 });
    expect(spreadDigits(emptyCode(), 4, '٧٨٩')).toEqual({ boxes: ['', '', '', '', '7', '8'], focus: 5 });
    expect(spreadDigits(['1', '', '', '', '', ''], 1, 'x')).toEqual({ boxes: ['1', '', '', '', '', ''], focus: 1 });
  });

  it('counts the resend wait down from its end time', () => {
    expect(secondsLeft(null, 5_000)).toBe(0);
    expect(secondsLeft(65_000, 5_000)).toBe(60);
    expect(secondsLeft(65_000, 5_001)).toBe(60);
    expect(secondsLeft(65_000, 64_000)).toBe(1);
    expect(secondsLeft(65_000, 70_000)).toBe(0);
    expect([60, 65, 9, 0].map(formatCountdown)).toEqual(['1:00', '1:05', '0:09', '0:00']);
  });
});
