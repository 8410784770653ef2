import { beforeAll, describe, expect, it } from 'vitest';
import { fieldMessage, getErrorMessage, isRateLimited, isStaleRefusal, needsVelmora, setSupportPhone, velmoraActionFor } from './errors';
import { HttpClientError } from './http';
import { createI18n } from '../i18n/i18n';
import { installBusinessTime } from '../format';
import { intlBusinessTime } from '../format/testing/intl-business-time';
import { wrapErrorToast } from './toast';

const en = createI18n('en', { react: false });
const ar = createI18n('ar', { react: false });
const request = { url: '/x', method: 'GET', params: undefined, headers: {}, fullUrl: '/x' };

function failure(status: number | null, data?: unknown): HttpClientError {
  return status === null
    ? new HttpClientError('Network Error', 'ERR_NETWORK', request)
    : new HttpClientError(`Request failed with status code ${status}`, status >= 500 ? 'ERR_BAD_RESPONSE' : 'ERR_BAD_REQUEST', request, {
        status,
        data,
        headers: {},
      });
}

beforeAll(() => installBusinessTime(intlBusinessTime));

describe('a refusal under its own field', () => {
  const refusal = failure(422, {
    code: 'VALIDATION_FAILED',
    error: 'Bad request: sizes[1].label must be at most 40 characters',
    error_ar: 'الحقل sizes[1].label: يجب ألا يزيد عن 40 حرفًا',
    vars: { field: 'sizes[1].label', reason: 'too_long', max: 40, problem: 'must be at most 40 characters', problem_ar: 'يجب ألا يزيد عن 40 حرفًا' },
  });
  it.each([
    ['en', refusal, 'Must be at most 40 characters.'],
    ['ar', refusal, 'يجب ألا يزيد عن 40 حرفًا.'],
    // Without the service's own words for it, the resolver's sentence.
    ['en', failure(409, { code: 'OTP_WRONG', vars: { field: 'code', attempts_left: 2 } }), 'Wrong code · 2 tries left'],
  ] as const)('in %s reads without the field name', (lang, error, text) => {
    expect(fieldMessage(error, { i18n: lang === 'ar' ? ar : en })).toBe(text);
  });
});

describe('error message resolver', () => {
  it.each([
    ['a plain error keeps its message', new Error('Disk full'), {}, 'Disk full', 'Disk full'],
    ['anything else is unexpected', 'oops', {}, 'An unexpected error occurred.', 'حدث خطأ غير متوقع.'],
    ['no response is a network error', failure(null), {}, 'Network error — please check your connection.', 'خطأ في الشبكة، يُرجى التحقق من اتصالك.'],
    ['a known code with values', failure(409, { code: 'OTP_WRONG', vars: { attempts_left: 2 } }), {}, 'Wrong code · 2 tries left', 'رمز خاطئ · المحاولات المتبقية: 2'],
    [
      'the above variant with the caller label',
      failure(422, { code: 'SETTING_OUT_OF_RANGE', vars: { field: 'grace_minutes', min: 0, max: 60, min_inclusive: false } }),
      { fieldLabel: (f: string) => `[${f}]` },
      '[grace_minutes] must be more than 0 and at most 60.',
      'يجب أن تكون قيمة [grace_minutes] أكبر من 0 وألا تتجاوز 60.',
    ],
    [
      'a choice among allowed values',
      failure(422, { code: 'SETTING_OUT_OF_RANGE', vars: { field: 'mode', allowed: ['a', 'b'], min_inclusive: false } }),
      {},
      "mode: that value isn't one of the allowed choices.",
      'mode: هذه القيمة ليست من الخيارات المسموح بها.',
    ],
    [
      'attendance setting labels',
      failure(422, { code: 'SHIFT_SETTING_INVALID', vars: { field: 'break_minutes' } }),
      {},
      'Check “Break (minutes)”: that number isn\'t allowed.',
      'راجع «الاستراحة (بالدقائق)»: هذا الرقم غير مسموح به.',
    ],
    ['reason variants', failure(422, { code: 'REASON_REQUIRED' }), { reasonFor: 'decline' as const }, "Say why you're declining.", 'اذكر سبب الرفض.'],
    ['reason without a caller variant', failure(422, { code: 'REASON_REQUIRED' }), {}, 'Give a reason.', 'اذكر السبب.'],
    [
      'paid month form',
      failure(409, { code: 'PERIOD_CLOSED', vars: { paid: true } }),
      { monthForm: true },
      "That month is paid, so it can't change. Pick an open month.",
      'هذا الشهر مدفوع، لذا لا يمكن تغييره. اختر شهرًا مفتوحًا.',
    ],
    ['paid day form', failure(409, { code: 'PERIOD_CLOSED', vars: { paid: true } }), {}, "That month is paid, so it can't change. Pick a day in an open month.", 'هذا الشهر مدفوع، لذا لا يمكن تغييره. اختر يومًا في شهر مفتوح.'],
    [
      'payroll phases by their labels',
      failure(409, { code: 'PERIOD_STATUS_MOVE', vars: { from: 'paid', to: 'draft' } }),
      {},
      "A month that is Paid can't be moved to Open.",
      'لا يمكن نقل شهر حالته مدفوع إلى مفتوح.',
    ],
    ['unknown status shown raw', failure(422, { code: 'STATUS_UNKNOWN', vars: { status: 'maybe' } }), {}, '“maybe” isn\'t a status this knows.', '«maybe» ليست حالة معروفة.'],
    ['open shift filled', failure(409, { code: 'OPEN_SHIFT_CLOSED', vars: { status: 'filled' } }), {}, 'Someone already took that shift. The list is up to date now.', 'أخذ شخص آخر هذه الوردية بالفعل. القائمة محدّثة الآن.'],
    ['approved cancel', failure(422, { code: 'CANCEL_REASON_REQUIRED', vars: { status: 'approved' } }), {}, 'Say why this approved request is cancelled.', 'اذكر سبب إلغاء هذا الطلب المعتمد.'],
    [
      'named roster clash with a date',
      failure(409, { code: 'ALREADY_ROSTERED', vars: { name: 'Mona', shift: 'Morning', date: '2026-12-14' } }),
      {},
      'Mona is already on Morning on 14 Dec 2026. Nothing was moved.',
      'Mona مُدرج بالفعل في Morning يوم 14 ديسمبر 2026. لم يُنقل شيء.',
    ],
    [
      'weekday lists',
      failure(409, { code: 'SHIFT_DAYS_IN_USE', vars: { name: 'Night', days: [6, 0] } }),
      {},
      'Night still has people rostered on Sat, Sun. Move them first.',
      'ما زال في Night موظفون مُدرجون أيام السبت, الأحد. انقلهم أولًا.',
    ],
    ['overlap without names', failure(409, { code: 'SHIFTS_OVERLAP', vars: {} }), {}, 'Those shifts would overlap.', 'ستتداخل هاتان الورديتان.'],
    ['advance cap for the owner', failure(422, { code: 'ADVANCE_OVER_CAP', vars: { over_cap: true } }), {}, "That's over the advance cap. Only the owner can approve it.", 'هذا يتجاوز الحد الأقصى للسلفة، ولا يعتمدها إلا المالك.'],
    ['names joined', failure(422, { code: 'SALARY_MISSING', vars: { names: ['Ali', 'Hoda'] } }), {}, 'No salary is set for Ali, Hoda. Set it, or mark them not on payroll, before approving.', 'لم يُحدَّد راتب لكل من: Ali, Hoda. حدّده، أو علّمهم خارج كشف الرواتب، قبل الاعتماد.'],
    [
      'times of day in the shop zone',
      failure(422, { code: 'CHECKIN_TOO_EARLY', vars: { shift: 'Morning', minutes: 30, opens_at: '2026-12-14T06:30:00Z' } }),
      {},
      'Morning opens for clocking in 30 minutes before it starts, at 08:30 AM.',
      'يُفتح تسجيل الحضور في Morning قبل بدئها بـ 30 دقيقة، أي عند 08:30 ص.',
    ],
    ['429 without a code', failure(429, {}), {}, 'Too many requests just now. Try again in a moment.', 'عدد كبير من الطلبات الآن. حاول مرة أخرى بعد لحظات.'],
    ['403 without a code', failure(403, { error: 'Forbidden: nope' }), {}, "You don't have permission to perform this action.", 'ليست لديك صلاحية لتنفيذ هذا الإجراء.'],
    ['the server sentence without its status word', failure(400, { error: 'Bad request: name is too long' }), {}, 'name is too long', 'يُرجى مراجعة الحقول المميّزة.'],
    ['an unknown code falls to the server sentence', failure(409, { code: 'NEW_THING', message: 'Try later' }), {}, 'Try later', 'يتعارض هذا الإجراء مع الحالة الحالية.'],
    ['an Arabic server sentence is kept in Arabic', failure(409, { error: 'Conflict: busy', error_ar: 'مشغول الآن' }), {}, 'busy', 'مشغول الآن'],
    ['by status', failure(404, {}), {}, 'Not found.', 'غير موجود.'],
    ['server faults', failure(502, 'Bad gateway'), {}, 'Server error — please try again later.', 'خطأ في الخادم، يُرجى المحاولة لاحقًا.'],
    ['expired session', failure(401, null), {}, 'Your session has expired. Please sign in again.', 'انتهت جلستك. يُرجى تسجيل الدخول مرة أخرى.'],
    ['any other status keeps the client message', failure(418, {}), {}, 'Request failed with status code 418', 'Request failed with status code 418'],
  ])('%s', (_name, error, options, english, arabic) => {
    expect(getErrorMessage(error, { ...options, i18n: en })).toBe(english);
    expect(getErrorMessage(error, { ...options, i18n: ar })).toBe(arabic);
  });

  it('classifies refusals', () => {
    expect(isRateLimited(failure(429))).toBe(true);
    expect(isRateLimited(failure(500))).toBe(false);
    expect(isStaleRefusal(failure(409, { code: 'TRANSFER_CHANGED' }))).toBe(true);
    expect(isStaleRefusal(failure(409, { code: 'PERIOD_CLOSED' }))).toBe(false);
    expect(needsVelmora(failure(403, { code: 'ORG_CURRENCY_LOCKED' }))).toBe(true);
    expect(needsVelmora(new Error('x'))).toBe(false);
  });

  it('attaches the contact action to shop settings only the maker changes', () => {
    setSupportPhone('+20 100 000 0000');
    const message = getErrorMessage(failure(403, { code: 'ORG_CURRENCY_LOCKED' }), { i18n: ar });
    expect(message).toBe('لا يمكن تغيير عملة متجرك بعد استلامه أول طلب. تواصل مع فيلمورا إذا كان التغيير ضروريًا.');
    const href = velmoraActionFor(message);
    expect(href).toBe(`https://wa.me/201000000000?text=${encodeURIComponent('مرحبًا فيلمورا، أودّ تغيير عملة متجري.')}`);

    const shown: { message: string; data: unknown }[] = [];
    const target = { error: (m: string, data?: unknown) => (shown.push({ message: m, data }), 1) };
    const opened: string[] = [];
    wrapErrorToast(target, (url) => opened.push(url), () => 'Contact Velmora');
    target.error(message);
    target.error('Something else');
    target.error(message, { action: { label: 'Mine', onClick: () => undefined } });
    const first = shown[0]!.data as { duration: number; action: { label: string; onClick: () => void } };
    expect(first.duration).toBe(12_000);
    expect(first.action.label).toBe('Contact Velmora');
    first.action.onClick();
    expect(opened).toEqual([href]);
    expect(shown[1]!.data).toBeUndefined();
    expect((shown[2]!.data as { action: { label: string } }).action.label).toBe('Mine');
    setSupportPhone(null);
  });
});
