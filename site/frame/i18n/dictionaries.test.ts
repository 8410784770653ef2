import { describe, expect, it, vi } from 'vitest';
import { leafKeys, placeholders, pluralForms } from './dictionaries';
import enTree from './en';
import arTree from './ar';
import { createI18n, detectLanguage, directionOf, pageLanguage } from './i18n';
import { allFeatureTexts } from './features';
import { memoryStorage } from '../session/storage';

// Every feature adds keys in both languages; these checks keep the two trees in step.

const dictionaries = {
  en: { ...enTree, ...allFeatureTexts(import.meta.glob('../../i18n/en/features/*.json', { eager: true })) },
  ar: { ...arTree, ...allFeatureTexts(import.meta.glob('../../i18n/ar/features/*.json', { eager: true })) },
};
const en = leafKeys(dictionaries.en);
const ar = leafKeys(dictionaries.ar);

const ERROR_CODES = `ABOVE_LIMIT ADJUSTMENT_KIND_INVALID ADJUSTMENT_NOT_FOUND ADVANCE_NOT_FOUND ADVANCE_OVER_CAP
ADVANCE_OVER_CAP_owner ALREADY_CHECKED_IN ALREADY_CLAIMED ALREADY_DECIDED ALREADY_EMPLOYEE ALREADY_ROSTERED
ALREADY_ROSTERED_named AMOUNT_NOT_POSITIVE AMOUNT_OR_PERCENT_REQUIRED AMOUNT_REQUIRED APPROVE_WITH_GENERATE
ASSIGNMENT_NOT_FOUND BRANCH_NOT_FOUND BRANCH_NO_LOCATION BRANCH_OTHER_ORG BRANCH_STILL_SELLING CANCEL_REASON_REQUIRED
CANCEL_REASON_REQUIRED_approved CATEGORY_IS_DEFAULT CHECKIN_TOO_EARLY CHECK_OUT_BEFORE_CHECK_IN CLAIM_ALREADY_DECIDED CLOCK_OUT_FIRST
COMBO_CHOICE_NOT_ALLOWED COMBO_ITEM_UNAVAILABLE COMBO_KIND_LOCKED COMBO_NESTED COMBO_NO_RECIPE COMBO_PICKS_REQUIRED
COMBO_SLOTS_REQUIRED COMBO_SLOT_INVALID COMBO_SLOT_TOO_FEW COMBO_SLOT_TOO_MANY COMBO_UNAVAILABLE COMBO_WHOLE_ONLY
COORDINATES_OUT_OF_RANGE CORRECTION_APPLIED CORRECTION_TARGET_REQUIRED CORRECTION_TIME_REQUIRED CORRECTION_WAITING
DATE_IN_FUTURE DAY_OFF_NO_TIMES DAY_OF_WEEK_INVALID DEAL_INVALID DEAL_NOT_ELIGIBLE DEAL_UNITS_OVERLAP
DEDUCTION_IS_AN_AMOUNT DEVICE_REVOKED EARLY_DEPARTURE_TIME_REQUIRED EMPLOYEE_INACTIVE EMPLOYEE_NOT_AT_BRANCH
EMPLOYEE_NOT_FOUND EMPLOYEE_NO_BRANCH EMPLOYEE_REQUIRED EMPLOYMENT_NOT_ACTIVE EMPTY_ALLOW_LIST END_BEFORE_START
EXCUSE_TIMES_REQUIRED EXPENSE_VIA_INVALID EXPORT_RATE_LIMITED FLAG_ACTION_UNKNOWN FLAG_COVER_CONFIRM_OR_REJECT
FLAG_HANDLED HALF_DAY_ONE_DATE HALF_DAY_WHICH_HALF HALF_ONLY_FOR_HALF_DAY LATE_ARRIVAL_TIME_REQUIRED LEAVE_PAY_REQUIRED
LOCATION_REQUIRED MANAGER_ACCOUNT_NEEDED MANAGER_REQUEST_ABOVE MEAL_TARGET_INVALID MISSION_TITLE_REQUIRED
NOT_AN_EMPLOYEE NOT_A_RUNNING_LINE NOT_CLOCKED_IN NOT_ROSTERED NOT_WAIVED NOT_YOUR_BRANCH NO_BRANCH_YET
NO_CLAIM_WAITING NO_COVER_WAITING NO_OVERTIME_WAITING NO_PENDING_CLAIM NO_SWAP_TO_CANCEL NO_SWAP_WAITING
OPEN_SHIFT_CLOSED OPEN_SHIFT_CLOSED_cancelled OPEN_SHIFT_CLOSED_filled OPEN_SHIFT_NOT_FOUND ORG_CURRENCY_LOCKED
ORG_FIELD_VELMORA_ONLY ORG_SUSPENDED OTP_NONE_ACTIVE OTP_RECENTLY_SENT OTP_TOO_MANY_TRIES OTP_WRONG OUTSIDE_FENCE
OVERLAPPING_REQUEST OVERRIDE_NOT_FOUND OVER_RECEIVE_NEEDS_NOTE OWNER_ONLY OWN_ADVANCE OWN_CLAIM OWN_COVER
OWN_DECISION OWN_OVERTIME OWN_PAY_LINE OWN_PUNCH OWN_REQUEST OWN_SWAP PAID_BY_PAYSLIPS PAYROLL_NOT_APPROVED
PAYROLL_PAID_NO_REOPEN PAYSLIP_ALREADY_PAID PAY_METHOD_INVALID PERIOD_CLOSED PERIOD_CLOSED_month PERIOD_CLOSED_paid
PERIOD_CLOSED_paid_month PERIOD_FROZEN PERIOD_NOT_DRAFT_DELETE PERIOD_NOT_FOUND PERIOD_NOT_GENERATED
PERIOD_NOT_OPENED PERIOD_OVERLAPS PERIOD_STATUS_MOVE PHONE_NOT_REGISTERED PHONE_TAKEN PICK_A_COLLEAGUE
PICK_SOMEONE_ELSE PLAN_CHANGED PREFERENCES_INVALID PRIVACY_NOT_ACCEPTED PUNCH_IN_FUTURE PUNCH_TOO_OLD
PURPOSE_REQUIRED RANGE_BACKWARDS RANGE_REQUIRED RANGE_TOO_WIDE RATE_LIMITED REASON_REQUIRED
REASON_REQUIRED_correctAdvance REASON_REQUIRED_decline REASON_REQUIRED_payLine REASON_REQUIRED_punchFor
REASON_REQUIRED_stopLine RECONCILIATION_AMOUNT_REQUIRED RECONCILIATION_NOTE_REQUIRED RECORD_EXISTS RECORD_NOT_FOUND
RECORD_OTHER_DATE REQUEST_ALREADY_DECIDED REQUEST_KIND_UNKNOWN REQUEST_NOT_FOUND REWARD_IN_COMBO RULES_NOT_SET
RULE_LINE_NOT_DELETED SALARY_MISSING SECTION_HAS_OPEN_TICKETS SETTING_OUT_OF_RANGE SETTING_OUT_OF_RANGE_above
SETTING_OUT_OF_RANGE_below SETTING_OUT_OF_RANGE_choice SHIFTS_OVERLAP SHIFTS_OVERLAP_named SHIFT_ALREADY_WORKED
SHIFT_COVERED SHIFT_DAYS_IN_USE SHIFT_DAYS_IN_USE_named SHIFT_DAYS_REQUIRED SHIFT_DAY_TIMES_INVALID
SHIFT_DAY_TIMES_OFF_DAY SHIFT_EMPTY SHIFT_ENDED SHIFT_INACTIVE SHIFT_IN_USE SHIFT_NAME_REQUIRED SHIFT_NOT_COVERABLE
SHIFT_NOT_FOR_KIND SHIFT_NOT_FOUND SHIFT_NOT_ON_DAY SHIFT_NOT_STARTED SHIFT_OTHER_BRANCH SHIFT_SETTING_INVALID
SHIFT_STARTED SIGNUP_CODE_EXPIRED SIGNUP_CODE_LOCKED SIGNUP_CODE_WRONG SIGNUP_EMAIL_TAKEN SIGNUP_OTP_COOLDOWN
SIGNUP_OTP_LIMIT SIGNUP_PHONE_TAKEN SIGNUP_TOKEN_EXPIRED STAFF_APP_ONLY STAFF_DRINK_IN_COMBO STATUS_UNKNOWN STOCKTAKE_ALREADY_OPEN STOCKTAKE_CLOSED
SUGGESTION_STALE SWAP_EXISTS SWAP_OTHER_BRANCH SWAP_STALE SWAP_STARTED TIMES_BOTH_OR_NEITHER TRANSFER_CHANGED
TRANSFER_INSUFFICIENT_STOCK TRANSFER_STEP_NOT_OPEN UNIT_CHANGE_NOT_ALLOWED VARIANCE_REASON_REQUIRED WAIVER_FINAL WAREHOUSE_CANNOT_SELL WAREHOUSE_LIMIT
WEEK_NOT_PUBLISHED WINDOW_EMPTY`.split(/\s+/);

describe('dictionaries', () => {
  it('have the same keys in both languages', () => {
    const onlyEn = [...en.keys()].filter((k) => !ar.has(k));
    const onlyAr = [...ar.keys()].filter((k) => !en.has(k));
    expect({ onlyEn, onlyAr }).toEqual({ onlyEn: [], onlyAr: [] });
  });

  it('use the same placeholders in both languages', () => {
    const mismatched: string[] = [];
    for (const [key, texts] of en) {
      const arTexts = ar.get(key) ?? [];
      // Plural forms may leave the count implicit ("دقيقتان"), so count is not compared.
      const names = (list: string[]) => [...new Set(list.flatMap(placeholders))].filter((p) => p !== 'count').sort();
      if (JSON.stringify(names(texts)) !== JSON.stringify(names(arTexts))) mismatched.push(key);
    }
    expect(mismatched).toEqual([]);
  });

  it('give every plural family its forms: one and other in English, all six in Arabic', () => {
    const six = ['few', 'many', 'one', 'other', 'two', 'zero'];
    for (const [base, forms] of pluralForms(dictionaries.ar)) expect([base, forms]).toEqual([base, six]);
    for (const [base, forms] of pluralForms(dictionaries.en)) expect([base, forms]).toEqual([base, ['one', 'other']]);
  });

  it('hold every business error code in both languages', () => {
    const codes = (tree: typeof dictionaries.en) => Object.keys((tree.errors as Record<string, Record<string, string>>).codes ?? {}).sort();
    expect(codes(dictionaries.en)).toEqual([...ERROR_CODES].sort());
    expect(codes(dictionaries.ar)).toEqual([...ERROR_CODES].sort());
    const arCodes = (dictionaries.ar.errors as Record<string, Record<string, string>>).codes ?? {};
    for (const code of ERROR_CODES) expect(arCodes[code], code).toMatch(/[\u0600-\u06ff]/);
  });

  it('chooses Arabic plural forms by count', () => {
    const t = createI18n('ar', { react: false }).t;
    expect([0, 1, 2, 3, 11, 100].map((count) => t('format.minutes', { count }))).toEqual([
      '0 دقيقة', 'دقيقة واحدة', 'دقيقتان', '3 دقائق', '11 دقيقة', '100 دقيقة',
    ]);
    expect(createI18n('en', { react: false }).t('format.minutes', { count: 1 })).toBe('1 minute');
  });

  it('inserts values as they are, for rendering as text', () => {
    const t = createI18n('en', { react: false }).t;
    expect(t('errors.codes.PHONE_TAKEN', { phone: '<b>x</b>' })).toBe('Someone here already signs in with <b>x</b>.');
    expect(t('missing.key', 'Fallback text')).toBe('Fallback text');
  });
});

describe('language detection', () => {
  it.each([
    [{ search: '?lang=ar', stored: 'en', navigatorLanguages: ['en-US'] }, 'ar'],
    [{ search: '?lang=fr', stored: 'ar' }, 'ar'],
    [{ search: '?lang=fr', stored: 'de' }, 'en'],
    [{ search: '', stored: 'ar', navigatorLanguages: ['en-US'] }, 'ar'],
    [{ stored: null, navigatorLanguages: ['ar-EG', 'en'] }, 'ar'],
    [{ stored: null, navigatorLanguages: ['de-DE', 'ar'] }, 'ar'],
    [{ stored: null, navigatorLanguages: ['de-DE', 'fr'] }, 'en'],
    [{}, 'en'],
  ])('%j → %s', (input, expected) => {
    expect(detectLanguage(input)).toBe(expected);
  });

  it('flips direction with the language', () => {
    expect([directionOf('ar'), directionOf('en'), directionOf('ar-EG')]).toEqual(['rtl', 'ltr', 'rtl']);
  });
});

describe('dictionaries on demand', () => {
  it('fetches the Arabic dictionary before switching to it', async () => {
    // A fresh set of modules: nothing but English is here, as on a page that started in English.
    vi.resetModules();
    const registry = await import('./registry');
    const { createI18n: fresh } = await import('./i18n');
    expect(registry.loadedDictionary('ar')).toBeNull();
    const instance = fresh('en', { react: false });
    expect(instance.t('layout.productName')).toBe('Velmora POS');
    await instance.changeLanguage('ar');
    expect(instance.language).toBe('ar');
    expect(instance.t('format.minutes', { count: 2 })).toBe('دقيقتان');
    expect(registry.loadedDictionary('ar')).not.toBeNull();
  });

  it.each([
    [{ app: 'ar', lang: 'en', search: '' }, 'ar'],
    // The address's ?lang= wins over every stored choice.
    [{ app: 'en', lang: 'en', search: '?lang=ar' }, 'ar'],
    [{ app: 'ar', lang: 'ar', search: '?lang=en' }, 'en'],
    [{ app: 'ar', lang: 'ar', search: '?lang=fr' }, 'ar'],
    [{ app: null, lang: 'ar', search: '' }, 'ar'],
    [{ app: null, lang: null, search: '?lang=ar' }, 'ar'],
    [{ app: null, lang: null, search: '' }, 'en'],
  ])('starts a page with %j in %s', (input, expected) => {
    const storage = memoryStorage();
    if (input.app) storage.setItem('velmora.app', JSON.stringify({ state: { language: input.app }, version: 0 }));
    if (input.lang) storage.setItem('velmora.lang', input.lang);
    expect(pageLanguage({ search: input.search, storage, navigatorLanguages: ['en-US'] })).toBe(expected);
  });
});
