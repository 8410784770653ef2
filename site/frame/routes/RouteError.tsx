import { Link, useRouter, type ErrorComponentProps } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { TriangleAlert } from 'lucide-react';
import { getErrorMessage } from '../api';

/** A screen that failed to load, a guard that failed, or a screen that threw while drawing. */
export function RouteError({ error, reset }: ErrorComponentProps) {
  const { t } = useTranslation();
  const router = useRouter();
  return (
    <div className="vm-message vm-message--inline" role="alert" data-testid="route-error">
      <div className="vm-message__card">
        <TriangleAlert className="vm-message__icon vm-message__icon--danger" size={28} aria-hidden="true" />
        <h1>{t('layout.routeError.title')}</h1>
        <p>{t('layout.routeError.text')}</p>
        <pre className="vm-message__detail">{getErrorMessage(error)}</pre>
        <div className="vm-message__actions">
          <button
            type="button"
            className="vm-btn vm-btn--primary"
            onClick={() => {
              reset();
              void router.invalidate();
            }}
          >
            {t('layout.routeError.retry')}
          </button>
          <Link to="/" className="vm-btn">
            {t('layout.routeError.back')}
          </Link>
        </div>
      </div>
    </div>
  );
}
