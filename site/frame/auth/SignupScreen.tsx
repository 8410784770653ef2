// Creating a shop in three steps: the owner's mobile number, the code sent to it on
// WhatsApp, then the shop and the owner's login. The steps keep what was typed when the
// person goes back, and the resend timer runs from its end time whichever step is shown.
import { useEffect, useMemo, useRef, useState, type FormEvent, type ReactNode } from 'react';
import { Link, useNavigate } from '@tanstack/react-router';
import { Trans, useTranslation } from 'react-i18next';
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { Check } from 'lucide-react';
import { getErrorMessage, postPublicSignup, postPublicSignupOtp, postPublicSignupVerify } from '../api';
import { phone_canonical } from '../core';
import { frameStores, type SessionUser } from '../session';
import { PRIVACY_URL, TERMS_URL } from '../layout/links';
import { AuthFrame } from './AuthFrame';
import { CodeBoxes, type CodeBoxesHandle } from './CodeBoxes';
import { PasswordInput } from './PasswordField';
import { FormField } from '../controls/FormField';
import { StrengthMeter } from './StrengthMeter';
import { CODE_LENGTH, emptyCode, formatCountdown, secondsLeft } from './code';
import { groupPhone, normalisePhoneInput, phoneProblem, signupPhone } from './phone';
import { signupProblemOf, type SignupProblem } from './problems';
import { MIN_PASSWORD_LENGTH } from './strength';

type Step = 'phone' | 'code' | 'details';
const STEPS: Step[] = ['phone', 'code', 'details'];
const COOLDOWN_SECONDS = 60;
const TERMS_VERSION = '1.0';

interface Problem {
  step: Step;
  kind: SignupProblem;
  text: string;
}

const characters = (s: string) => [...s].length;

export function detailsSchema(t: (key: string) => string) {
  const required = t('auth.login.required');
  return z.object({
    shop_name: z
      .string()
      .trim()
      .refine((s) => characters(s) >= 2, t('signup.details.shopNameShort'))
      .refine((s) => characters(s) <= 80, t('signup.details.tooLong')),
    template: z.enum(['cafe', 'restaurant']),
    owner_name: z
      .string()
      .trim()
      .min(1, required)
      .refine((s) => characters(s) <= 80, t('signup.details.tooLong')),
    email: z.string().trim().min(1, required).pipe(z.email(t('auth.login.invalidEmail'))),
    password: z.string().refine((s) => characters(s) >= MIN_PASSWORD_LENGTH, t('signup.details.passwordShort')),
    consent: z.boolean().refine((v) => v, t('signup.details.consentRequired')),
  });
}
type Details = z.infer<ReturnType<typeof detailsSchema>>;

interface SignupAnswer {
  token: string;
  user: SessionUser;
  branch_id: string;
}

export function SignupScreen() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const [step, setStep] = useState<Step>('phone');
  const [digits, setDigits] = useState('');
  const [phoneLeft, setPhoneLeft] = useState(false);
  const [sentPhone, setSentPhone] = useState<string | null>(null);
  const [boxes, setBoxes] = useState<string[]>(emptyCode);
  const [verified, setVerified] = useState<{ phone: string; code: string; token: string } | null>(null);
  const [busy, setBusy] = useState<'send' | 'verify' | null>(null);
  const [problem, setProblem] = useState<Problem | null>(null);
  const [cooldownNotice, setCooldownNotice] = useState(false);
  const [resendEndsAt, setResendEndsAt] = useState<number | null>(null);
  const [now, setNow] = useState(() => Date.now());
  const codeBoxes = useRef<CodeBoxesHandle>(null);
  const phoneInput = useRef<HTMLInputElement>(null);
  const firstStep = useRef(true);

  const schema = useMemo(() => detailsSchema(t), [t]);
  const form = useForm<Details>({
    resolver: zodResolver(schema),
    defaultValues: { shop_name: '', template: 'cafe', owner_name: '', email: '', password: '', consent: false },
  });

  const wait = secondsLeft(resendEndsAt, now);
  useEffect(() => {
    if (resendEndsAt === null || resendEndsAt <= Date.now()) return;
    const timer = window.setInterval(() => setNow(Date.now()), 1000);
    return () => window.clearInterval(timer);
  }, [resendEndsAt]);

  // Each step starts at its first field; the very first one is left to the person.
  useEffect(() => {
    if (firstStep.current) {
      firstStep.current = false;
      return;
    }
    if (step === 'phone') phoneInput.current?.focus();
    else if (step === 'code') codeBoxes.current?.focus(0);
    else form.setFocus('shop_name');
  }, [step, form]);

  function show(stepOf: Step, kind: SignupProblem, error?: unknown) {
    const text = kind === 'other' ? getErrorMessage(error) : t(`signup.problems.${kind}`);
    setProblem({ step: stepOf, kind, text });
  }

  const canonical = signupPhone(digits, phone_canonical);
  const shownPhoneProblem = phoneProblem(digits, phoneLeft);

  async function sendCode(from: Step) {
    const phone = signupPhone(digits, phone_canonical);
    if (!phone || busy) return;
    setBusy('send');
    setProblem(null);
    setCooldownNotice(false);
    try {
      const answer = await postPublicSignupOtp<{ resend_after_seconds?: number }>({ phone });
      const after = Number(answer?.resend_after_seconds);
      setSentPhone(phone);
      setBoxes(emptyCode());
      setResendEndsAt(Date.now() + Math.max(1, Number.isFinite(after) ? after : 0) * 1000);
      setNow(Date.now());
      setStep('code');
      if (from === 'code') codeBoxes.current?.focus(0);
    } catch (error) {
      const kind = signupProblemOf(error);
      if (kind === 'cooldown') {
        setSentPhone(phone);
        setResendEndsAt(Date.now() + COOLDOWN_SECONDS * 1000);
        setNow(Date.now());
        setCooldownNotice(true);
        setStep('code');
      } else {
        show(from, kind, error);
      }
    } finally {
      setBusy(null);
    }
  }

  async function verify(code: string) {
    if (!sentPhone || busy) return;
    setProblem(null);
    if (verified && verified.phone === sentPhone && verified.code === code) {
      setStep('details');
      return;
    }
    setBusy('verify');
    try {
      const answer = await postPublicSignupVerify<{ signup_token: string }>({ phone: sentPhone, code });
      setVerified({ phone: sentPhone, code, token: answer.signup_token });
      setCooldownNotice(false);
      setStep('details');
    } catch (error) {
      const kind = signupProblemOf(error);
      setBoxes(emptyCode());
      if (kind === 'codeExpired' || kind === 'codeLocked') setResendEndsAt(null);
      show('code', kind, error);
      codeBoxes.current?.focus(0);
    } finally {
      setBusy(null);
    }
  }

  async function createShop(values: Details) {
    if (!verified) {
      setStep('phone');
      return;
    }
    setProblem(null);
    try {
      const answer = await postPublicSignup<SignupAnswer>({
        shop_name: values.shop_name,
        owner_name: values.owner_name,
        email: values.email,
        password: values.password,
        template: values.template,
        signup_token: verified.token,
        terms_version: TERMS_VERSION,
      });
      const stores = frameStores();
      stores.signIn(answer.token, answer.user);
      stores.setSelectedBranch(answer.branch_id);
      await navigate({ to: '/onboarding', replace: true });
    } catch (error) {
      const kind = signupProblemOf(error);
      if (kind === 'tokenExpired') {
        setVerified(null);
        setBoxes(emptyCode());
        setStep('phone');
      }
      show(kind === 'tokenExpired' ? 'phone' : 'details', kind, error);
    }
  }

  const problemHere = problem && problem.step === step ? problem : null;
  const problemBox = problemHere && (
    <div className={`vm-auth__problem${problemHere.kind === 'tokenExpired' ? ' vm-auth__problem--notice' : ''}`} role="alert" data-problem={problemHere.kind}>
      <p>{problemHere.text}</p>
      {problemHere.kind === 'phoneTaken' && (
        <p className="vm-auth__problem-links">
          <Link to="/login" className="vm-auth__link">
            {t('signup.problems.signInInstead')}
          </Link>
          {step === 'details' && (
            <button type="button" className="vm-auth__link-btn" onClick={() => changePhone()}>
              {t('signup.code.change')}
            </button>
          )}
        </p>
      )}
    </div>
  );

  function changePhone() {
    setProblem(null);
    setCooldownNotice(false);
    setStep('phone');
  }

  const stepNumber = STEPS.indexOf(step) + 1;
  const titles: Record<Step, [string, string]> = {
    phone: [t('signup.phone.title'), t('signup.phone.subtitle')],
    code: [t('signup.code.title'), t('signup.code.subtitle')],
    details: [t('signup.details.title'), t('signup.details.subtitle')],
  };

  return (
    <AuthFrame
      title={titles[step][0]}
      subtitle={titles[step][1]}
      side={<SignupSide />}
      narrowAside={<SignupSide compact />}
      corner={
        <>
          <span className="vm-auth__corner-text">{t('signup.haveAccount')}</span>{' '}
          <Link to="/login" className="vm-auth__link">
            {t('signup.signIn')}
          </Link>
        </>
      }
    >
      <StepIndicator step={step} number={stepNumber} onBack={(to) => (to === 'phone' ? changePhone() : (setProblem(null), setStep(to)))} />
      {step === 'phone' && (
        <form
          className="vm-auth__form"
          noValidate
          onSubmit={(e: FormEvent) => {
            e.preventDefault();
            void sendCode('phone');
          }}
        >
          {problemBox}
          <div className="vm-field">
            <label className="vm-field__label" htmlFor="signup-phone">
              {t('signup.phone.label')}
            </label>
            <div className="vm-phone" dir="ltr">
              <span className="vm-phone__prefix" aria-hidden="true">
                +20
              </span>
              <input
                ref={phoneInput}
                id="signup-phone"
                name="phone"
                className="vm-input vm-phone__input"
                type="tel"
                inputMode="tel"
                autoComplete="tel-national"
                placeholder={t('signup.phone.placeholder')}
                value={groupPhone(digits)}
                aria-invalid={shownPhoneProblem ? true : undefined}
                aria-describedby={`${shownPhoneProblem ? 'signup-phone-problem ' : ''}signup-phone-hint`}
                onChange={(e) => {
                  setDigits(normalisePhoneInput(e.target.value));
                  setPhoneLeft(false);
                  setProblem(null);
                }}
                onBlur={() => setPhoneLeft(true)}
              />
            </div>
            {shownPhoneProblem && (
              <p className="vm-field__error" id="signup-phone-problem">
                {t(shownPhoneProblem === 'prefix' ? 'signup.phone.prefixProblem' : 'signup.phone.lengthProblem')}
              </p>
            )}
            <p className="vm-field__hint" id="signup-phone-hint">
              {t('signup.phone.hint')}
            </p>
          </div>
          <button type="submit" className="vm-btn vm-btn--primary vm-btn--block" disabled={!canonical || busy !== null}>
            {busy === 'send' ? t('signup.phone.sending') : t('signup.phone.submit')}
          </button>
        </form>
      )}
      {step === 'code' && sentPhone && (
        <form
          className="vm-auth__form"
          noValidate
          onSubmit={(e: FormEvent) => {
            e.preventDefault();
            const code = boxes.join('');
            if (code.length === CODE_LENGTH) void verify(code);
          }}
        >
          <p className="vm-auth__sent">
            <Trans i18nKey="signup.code.sentTo" values={{ phone: `+20 ${groupPhone(sentPhone.slice(2))}` }} components={{ ph: <bdi dir="ltr" className="vm-auth__phone" /> }} />{' '}
            <button type="button" className="vm-auth__link-btn" onClick={changePhone}>
              {t('signup.code.change')}
            </button>
          </p>
          {cooldownNotice && (
            <p className="vm-auth__notice" role="status" data-problem="cooldown">
              {t('signup.problems.cooldown')}
            </p>
          )}
          {problemBox}
          <CodeBoxes
            ref={codeBoxes}
            boxes={boxes}
            invalid={problemHere !== null && problemHere.kind === 'badCode'}
            describedBy="signup-code-note"
            onChange={(next, complete) => {
              setBoxes(next);
              if (problem) setProblem(null);
              if (complete && busy === null) void verify(next.join(''));
            }}
          />
          <button type="submit" className="vm-btn vm-btn--primary vm-btn--block" disabled={boxes.join('').length !== CODE_LENGTH || busy !== null}>
            {busy === 'verify' ? t('signup.code.checking') : t('signup.code.submit')}
          </button>
          <p className="vm-auth__resend">
            {wait > 0 ? (
              <span aria-live="off">{t('signup.code.resendIn', { time: formatCountdown(wait) })}</span>
            ) : (
              <button type="button" className="vm-auth__link-btn" disabled={busy !== null} onClick={() => void sendCode('code')}>
                {t('signup.code.resend')}
              </button>
            )}
          </p>
          <p className="vm-field__hint" id="signup-code-note">
            {t('signup.code.note')}
          </p>
        </form>
      )}
      {step === 'details' && <DetailsForm form={form} problem={problemBox} onSubmit={createShop} />}
    </AuthFrame>
  );
}

/** The steps so far; a finished one can be opened again (the code step keeps its digits). */
function StepIndicator({ step, number, onBack }: { step: Step; number: number; onBack: (to: Step) => void }) {
  const { t } = useTranslation();
  return (
    <div className="vm-steps">
      <ol className="vm-steps__list" aria-label={t('signup.steps.label')}>
        {STEPS.map((s, i) => (
          <li key={s} className={`vm-steps__item${s === step ? ' is-current' : ''}${i < number - 1 ? ' is-done' : ''}`} aria-current={s === step ? 'step' : undefined}>
            {i < number - 1 ? (
              <button type="button" className="vm-steps__back" onClick={() => onBack(s)}>
                <span className="vm-steps__dot" aria-hidden="true">
                  <Check size={12} />
                </span>
                <span className="vm-steps__name">{t(`signup.steps.${s}`)}</span>
              </button>
            ) : (
              <>
                <span className="vm-steps__dot" aria-hidden="true">
                  {i + 1}
                </span>
                <span className="vm-steps__name">{t(`signup.steps.${s}`)}</span>
              </>
            )}
          </li>
        ))}
      </ol>
      <p className="vm-steps__count" aria-live="polite">
        {t('signup.stepOf', { step: number, total: STEPS.length })}
      </p>
    </div>
  );
}

function DetailsForm({ form, problem, onSubmit }: { form: ReturnType<typeof useForm<Details>>; problem: ReactNode; onSubmit: (values: Details) => Promise<void> }) {
  const { t } = useTranslation();
  const {
    register,
    handleSubmit,
    watch,
    formState: { errors, isSubmitting },
  } = form;
  const password = watch('password');
  const template = watch('template');
  const err = (name: keyof Details) =>
    errors[name] ? { 'aria-invalid': true as const, 'aria-describedby': `signup-${name}-error` } : {};
  const message = (name: keyof Details) =>
    errors[name] && (
      <p className="vm-field__error" id={`signup-${name}-error`}>
        {errors[name]?.message}
      </p>
    );

  return (
    <form className="vm-auth__form" noValidate onSubmit={(e) => void handleSubmit(onSubmit)(e)}>
      {problem}
      <FormField id="signup-shop_name" label={t('signup.details.shopName')} error={errors.shop_name?.message}>
        {(described) => (
          <input id="signup-shop_name" className="vm-input" autoComplete="organization" placeholder={t('signup.details.shopNamePlaceholder')} {...described} {...register('shop_name')} />
        )}
      </FormField>
      <fieldset className="vm-kind">
        <legend className="vm-field__label">{t('signup.details.kind')}</legend>
        <div className="vm-kind__cards">
          {(['cafe', 'restaurant'] as const).map((kind) => (
            <label key={kind} className={`vm-kind__card${template === kind ? ' is-selected' : ''}`}>
              <input type="radio" value={kind} className="vm-kind__radio" {...register('template')} />
              <span className="vm-kind__name">{t(`signup.details.${kind}`)}</span>
              <span className="vm-kind__text">{t(`signup.details.${kind}Text`)}</span>
            </label>
          ))}
        </div>
      </fieldset>
      <FormField id="signup-owner_name" label={t('signup.details.ownerName')} error={errors.owner_name?.message}>
        {(described) => (
          <input id="signup-owner_name" className="vm-input" autoComplete="name" placeholder={t('signup.details.ownerNamePlaceholder')} {...described} {...register('owner_name')} />
        )}
      </FormField>
      <FormField id="signup-email" label={t('signup.details.email')} error={errors.email?.message} hint={t('signup.details.emailHint')}>
        {(described) => (
          <input
            id="signup-email"
            className="vm-input vm-input--ltr"
            type="email"
            inputMode="email"
            autoComplete="email"
            placeholder={t('auth.login.emailPlaceholder')}
            {...described}
            {...register('email')}
          />
        )}
      </FormField>
      <FormField
        id="signup-password"
        label={t('signup.details.password')}
        error={errors.password?.message}
        describedBy="signup-strength"
        after={<StrengthMeter password={password} id="signup-strength" />}
      >
        {(described) => <PasswordInput id="signup-password" autoComplete="new-password" {...described} {...register('password')} />}
      </FormField>
      <div className="vm-field">
        <label className="vm-consent">
          <input type="checkbox" {...err('consent')} {...register('consent')} />
          <span>
            <Trans
              i18nKey="signup.details.consent"
              components={{
                terms: <a href={TERMS_URL} target="_blank" rel="noopener noreferrer" className="vm-auth__link" />,
                privacy: <a href={PRIVACY_URL} target="_blank" rel="noopener noreferrer" className="vm-auth__link" />,
              }}
            />
          </span>
        </label>
        {message('consent')}
      </div>
      <button type="submit" className="vm-btn vm-btn--primary vm-btn--block" disabled={isSubmitting}>
        {isSubmitting ? t('signup.details.submitting') : t('signup.details.submit')}
      </button>
    </form>
  );
}

function SignupSide({ compact = false }: { compact?: boolean }) {
  const { t } = useTranslation();
  const trust = t('signup.side.trust', { returnObjects: true }) as unknown;
  const lines = Array.isArray(trust) ? (trust as string[]) : [];
  return (
    <section className={compact ? 'vm-signup-side vm-signup-side--compact' : 'vm-signup-side'}>
      <p className="vm-auth__side-title">{t('signup.side.title')}</p>
      {!compact && <p className="vm-auth__side-text">{t('signup.side.text')}</p>}
      <ul className="vm-signup-side__trust">
        {lines.map((line) => (
          <li key={line}>
            <Check size={16} aria-hidden="true" />
            <span>{line}</span>
          </li>
        ))}
      </ul>
      <p className="vm-signup-side__closing">{t('signup.side.closing')}</p>
    </section>
  );
}
