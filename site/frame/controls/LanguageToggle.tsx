import { useTranslation } from 'react-i18next';
import { frameStores } from '../session';

export interface LanguageToggleProps {
  /** Switches the interface; the page's app store when not given. */
  onSwitch?: (lang: 'en' | 'ar') => void;
}

/**
 * Shows the other language's mark: "ع" while English is on, "EN" while Arabic is. The mark is
 * part of its accessible name, so what a screen reader says contains what is shown.
 */
export function LanguageToggle({ onSwitch }: LanguageToggleProps) {
  const { t, i18n } = useTranslation();
  const next = i18n.language?.startsWith('ar') ? 'en' : 'ar';
  return (
    <button
      type="button"
      className="vm-button"
      aria-label={`${t('language.switch')} (${t('language.otherMark')})`}
      title={t('language.switch')}
      lang={next}
      onClick={() => (onSwitch ?? ((lang) => frameStores().setLanguage(lang)))(next)}
    >
      {t('language.otherMark')}
    </button>
  );
}
