import { Link } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { Compass } from 'lucide-react';

export function NotFound() {
  const { t } = useTranslation();
  return (
    <main className="vm-message" data-testid="not-found">
      <div className="vm-message__card">
        <Compass className="vm-message__icon" size={28} aria-hidden="true" />
        <h1>{t('layout.notFound.title')}</h1>
        <p>{t('layout.notFound.text')}</p>
        <Link to="/" className="vm-btn vm-btn--primary">
          {t('layout.notFound.back')}
        </Link>
      </div>
    </main>
  );
}
