import { useTranslation } from 'react-i18next';
import { frameStores } from '../session';

export interface LanguageToggleProps {
  /** Switches the interface; the page's app store when not given. */
  onSwitch?: (lang: 'en' | 'ar') => void;
}

/**
 * Shows the other language's mark: "ع" while English is on, "EN" while Arabic is. The mark itself
 * is its name (so what a screen reader says is what is shown); the title describes it.
 */
export function LanguageToggle({ onSwitch }: LanguageToggleProps) {
  const { t, i18n } = useTranslation();
  const next = i18n.language?.startsWith('ar') ? 'en' : 'ar';
  return (
    <button
      type="button"
      className="vm-button"
      title={t('language.switch')}
      lang={next}
      onClick={() => (onSwitch ?? ((lang) => frameStores().setLanguage(lang)))(next)}
    >
      {t('language.otherMark')}
    </button>
  );
}
