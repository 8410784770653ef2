// A small sign-in form on the real sign-in endpoint; the full sign-in screen replaces it.
import { useState, type FormEvent } from 'react';
import { useNavigate, useSearch } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { postAuthLogin, getErrorMessage } from '../api';
import { frameStores, type SessionUser } from '../session';
import { LanguageToggle, ThemeToggle } from '../controls';
import { safeRedirect } from './redirect';
import { BrandMark } from '../layout/BrandMark';

function Shell({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <main className="vm-auth">
      <div className="vm-auth__tools">
        <LanguageToggle />
        <ThemeToggle />
      </div>
      <div className="vm-auth__card">
        <BrandMark />
        <h1 className="vm-auth__title">{title}</h1>
        {children}
      </div>
    </main>
  );
}

export function LoginScreen() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { redirect } = useSearch({ from: '/login' });
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  async function submit(event: FormEvent) {
    event.preventDefault();
    setBusy(true);
    setError(null);
    try {
      const answer = await postAuthLogin<{ token: string; user: SessionUser }>({ email: email.trim(), password });
      frameStores().signIn(answer.token, answer.user);
      await navigate({ href: safeRedirect(redirect), replace: true });
    } catch (e) {
      setError(getErrorMessage(e));
      setBusy(false);
    }
  }

  return (
    <Shell title={t('layout.login.title')}>
      <p className="vm-auth__subtitle">{t('layout.login.subtitle')}</p>
      <form className="vm-auth__form" onSubmit={(e) => void submit(e)} noValidate>
        <label className="vm-field">
          <span className="vm-field__label">{t('layout.login.email')}</span>
          <input className="vm-input vm-input--ltr" type="email" name="email" autoComplete="username" required value={email} onChange={(e) => setEmail(e.target.value)} />
        </label>
        <label className="vm-field">
          <span className="vm-field__label">{t('layout.login.password')}</span>
          <input className="vm-input vm-input--ltr" type="password" name="password" autoComplete="current-password" required value={password} onChange={(e) => setPassword(e.target.value)} />
        </label>
        {error && (
          <p className="vm-auth__error" role="alert">
            {error}
          </p>
        )}
        <button type="submit" className="vm-btn vm-btn--primary vm-btn--block" disabled={busy}>
          {busy ? t('layout.login.signingIn') : t('layout.login.submit')}
        </button>
      </form>
    </Shell>
  );
}

export function SignupPlaceholder() {
  const { t } = useTranslation();
  return (
    <Shell title={t('layout.signup.title')}>
      <p className="vm-auth__subtitle">{t('layout.signup.text')}</p>
    </Shell>
  );
}

export function OnboardingPlaceholder() {
  const { t } = useTranslation();
  return (
    <Shell title={t('layout.onboarding.title')}>
      <p className="vm-auth__subtitle">{t('layout.onboarding.text')}</p>
    </Shell>
  );
}
