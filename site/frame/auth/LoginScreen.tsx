// Signing in with e-mail and password, then on to where the person was going.
import { useMemo } from 'react';
import { Link, useNavigate, useSearch } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { toast } from 'sonner';
import { getErrorMessage, isHttpClientError, postAuthLogin } from '../api';
import { frameStores, type SessionUser } from '../session';
import { safeRedirect } from '../routes/redirect';
import { AuthFrame } from './AuthFrame';
import { OrbitIllustration } from './OrbitIllustration';
import { PasswordInput } from './PasswordField';

export function loginSchema(t: (key: string) => string) {
  return z.object({
    email: z.string().trim().min(1, t('auth.login.required')).pipe(z.email(t('auth.login.invalidEmail'))),
    password: z.string().min(1, t('auth.login.required')),
  });
}
type LoginValues = z.infer<ReturnType<typeof loginSchema>>;

export function LoginScreen() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { redirect } = useSearch({ from: '/login' });
  const schema = useMemo(() => loginSchema(t), [t]);
  const {
    register,
    handleSubmit,
    formState: { errors, isSubmitting },
  } = useForm<LoginValues>({ resolver: zodResolver(schema), defaultValues: { email: '', password: '' } });

  async function signIn(values: LoginValues) {
    try {
      const answer = await postAuthLogin<{ token: string; user: SessionUser }>({ email: values.email, password: values.password });
      frameStores().signIn(answer.token, answer.user);
      await navigate({ href: safeRedirect(redirect), replace: true });
    } catch (error) {
      if (isHttpClientError(error) && error.response?.status === 401) toast.error(t('auth.login.invalidCredentials'));
      else toast.error(getErrorMessage(error));
    }
  }

  return (
    <AuthFrame
      title={t('auth.login.title')}
      subtitle={t('auth.login.subtitle')}
      side={
        <>
          <p className="vm-auth__side-title">{t('auth.side.title')}</p>
          <p className="vm-auth__side-text">{t('auth.side.subtitle')}</p>
          <OrbitIllustration />
        </>
      }
    >
      <form className="vm-auth__form" onSubmit={(e) => void handleSubmit(signIn)(e)} noValidate>
        <div className="vm-field">
          <label className="vm-field__label" htmlFor="login-email">
            {t('auth.login.email')}
          </label>
          <input
            id="login-email"
            className="vm-input vm-input--ltr"
            type="email"
            autoComplete="username"
            inputMode="email"
            placeholder={t('auth.login.emailPlaceholder')}
            aria-invalid={errors.email ? true : undefined}
            aria-describedby={errors.email ? 'login-email-error' : undefined}
            {...register('email')}
          />
          {errors.email && (
            <p className="vm-field__error" id="login-email-error">
              {errors.email.message}
            </p>
          )}
        </div>
        <div className="vm-field">
          <label className="vm-field__label" htmlFor="login-password">
            {t('auth.login.password')}
          </label>
          <PasswordInput
            id="login-password"
            autoComplete="current-password"
            aria-invalid={errors.password ? true : undefined}
            aria-describedby={errors.password ? 'login-password-error' : undefined}
            {...register('password')}
          />
          {errors.password && (
            <p className="vm-field__error" id="login-password-error">
              {errors.password.message}
            </p>
          )}
        </div>
        <button type="submit" className="vm-btn vm-btn--primary vm-btn--block" disabled={isSubmitting}>
          {isSubmitting ? t('auth.login.submitting') : t('auth.login.submit')}
        </button>
      </form>
      <p className="vm-auth__switch">
        {t('auth.login.noAccount')}{' '}
        <Link to="/signup" className="vm-auth__link">
          {t('auth.login.signUp')}
        </Link>
      </p>
    </AuthFrame>
  );
}
