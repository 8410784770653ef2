// Signing in with e-mail and password, then on to where the person was going.
import { useMemo } from 'react';
import { Link, useNavigate, useSearch } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { getErrorMessage, isHttpClientError, postAuthLogin } from '../api';
import { frameStores, type SessionUser } from '../session';
import { toasts } from '../api/toast';
import { safeRedirect } from '../routes/redirect';
import { AuthFrame } from './AuthFrame';
import { OrbitIllustration } from './OrbitIllustration';
import { PasswordInput } from './PasswordField';
import { FormField } from '../controls/FormField';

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
      if (isHttpClientError(error) && error.response?.status === 401) toasts.error(t('auth.login.invalidCredentials'));
      else toasts.error(getErrorMessage(error));
    }
  }

  return (
    <AuthFrame
      title={t('auth.login.title')}
      subtitle={t('auth.login.subtitle')}
      side={
        <>
          {/* The page's title and subtitle, again for the panel (the heading proper is the form column's). */}
          <p className="vm-auth__side-title" aria-hidden="true">{t('auth.login.title')}</p>
          <p className="vm-auth__side-text" aria-hidden="true">{t('auth.login.subtitle')}</p>
          <OrbitIllustration />
        </>
      }
    >
      <form className="vm-auth__form" onSubmit={(e) => void handleSubmit(signIn)(e)} noValidate>
        <FormField id="login-email" label={t('auth.login.email')} error={errors.email?.message}>
          {(described) => (
            <input
              id="login-email"
              className="vm-input vm-input--ltr"
              type="email"
              autoComplete="username"
              inputMode="email"
              placeholder={t('auth.login.emailPlaceholder')}
              {...described}
              {...register('email')}
            />
          )}
        </FormField>
        <FormField id="login-password" label={t('auth.login.password')} error={errors.password?.message}>
          {(described) => <PasswordInput id="login-password" autoComplete="current-password" {...described} {...register('password')} />}
        </FormField>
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
