// The page both doors into the dashboard share: on wide screens a dark side panel with the
// product and something to look at, beside a column with the form; the language and theme
// controls in the top corner and the legal links at the foot.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { LanguageToggle, ThemeToggle } from '../controls';
import { LegalLinks } from '../layout/LegalLinks';
import './auth.css';

export function ProductMark({ className }: { className?: string }) {
  return (
    <svg className={className ?? 'vm-auth-mark'} viewBox="0 0 32 32" aria-hidden="true" focusable="false">
      <rect width="32" height="32" rx="8" fill="currentColor" />
      <path d="M9 10l7 13 7-13" fill="none" stroke="var(--vm-auth-mark-ink, #fff)" strokeWidth="3" strokeLinecap="round" strokeLinejoin="round" />
    </svg>
  );
}

export interface AuthFrameProps {
  title: string;
  subtitle: string;
  /** What the dark panel shows under the product's name (wide screens only). */
  side: ReactNode;
  /** Links beside the language and theme controls. */
  corner?: ReactNode;
  /** Shown under the form on narrow screens, where there is no side panel. */
  narrowAside?: ReactNode;
  children: ReactNode;
}

export function AuthFrame({ title, subtitle, side, corner, narrowAside, children }: AuthFrameProps) {
  const { t } = useTranslation();
  return (
    <main className="vm-auth vm-auth--split">
      <aside className="vm-auth__side" aria-label={t('auth.productName')}>
        <div className="vm-auth__product">
          <ProductMark />
          <span>
            <span className="vm-auth__product-name">{t('auth.productName')}</span>
            <span className="vm-auth__tagline">{t('auth.tagline')}</span>
          </span>
        </div>
        <div className="vm-auth__side-body">{side}</div>
      </aside>
      <div className="vm-auth__main">
        <div className="vm-auth__corner">
          {corner && <div className="vm-auth__corner-links">{corner}</div>}
          <div className="vm-auth__tools" role="group" aria-label={t('auth.tools')}>
            <LanguageToggle />
            <ThemeToggle />
          </div>
        </div>
        <div className="vm-auth__column">
          <div className="vm-auth__wordmark">
            <ProductMark />
            <span>{t('auth.productName')}</span>
          </div>
          <h1 className="vm-auth__title">{title}</h1>
          <p className="vm-auth__subtitle">{subtitle}</p>
          {children}
          {narrowAside && <div className="vm-auth__narrow">{narrowAside}</div>}
        </div>
        <nav className="vm-auth__legal" aria-label={t('auth.legal.label')}>
          <LegalLinks privacy={t('auth.legal.privacy')} terms={t('auth.legal.terms')} />
        </nav>
      </div>
    </main>
  );
}
