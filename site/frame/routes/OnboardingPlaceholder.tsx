// The onboarding route's stand-in until the onboarding screens arrive.
import { useTranslation } from 'react-i18next';
import { LanguageToggle, ThemeToggle } from '../controls';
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

export function OnboardingPlaceholder() {
  const { t } = useTranslation();
  return (
    <Shell title={t('layout.onboarding.title')}>
      <p className="vm-auth__subtitle">{t('layout.onboarding.text')}</p>
    </Shell>
  );
}
