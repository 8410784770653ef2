import { useTranslation } from 'react-i18next';
import { frameStores } from '../session';

export interface LanguageToggleProps {
  /** Switches the interface; the page's app store when not given. */
  onSwitch?: (lang: 'en' | 'ar') => void;
}

/**
 * Shows the other language's mark: "ع" while English is on, "EN" while Arabic is. Its name is
 * "Switch language" in either language, so someone who cannot read the current one can still
 * find the way to theirs; the mark is shown, and the title says the same in the current language.
 */
export const SWITCH_LANGUAGE = 'Switch language';

export function LanguageToggle({ onSwitch }: LanguageToggleProps) {
  const { t, i18n } = useTranslation();
  const next = i18n.language?.startsWith('ar') ? 'en' : 'ar';
  return (
    <button
      type="button"
      className="vm-button"
      title={t('language.switch')}
      aria-label={SWITCH_LANGUAGE}
      onClick={() => (onSwitch ?? ((lang) => frameStores().setLanguage(lang)))(next)}
    >
      {/* Drawn by the style sheet from the attribute, so the button's only words are its name. */}
      <span className="vm-lang-mark" lang={next} data-mark={t('language.otherMark')} aria-hidden="true" />
    </button>
  );
}
