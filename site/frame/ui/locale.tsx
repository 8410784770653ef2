// The primitives' locale: the interface language with Latin digits, so calendars, number
// fields and overlays read and lay out the way the rest of the dashboard does.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { I18nProvider } from 'react-aria-components';
import './ui.css';

export type UiLanguage = 'en' | 'ar';

/** The locale the primitives format with: English (UK) or Arabic (Egypt), Latin digits in both. */
export function uiLocale(lang: UiLanguage): string {
  return lang === 'ar' ? 'ar-EG-u-nu-latn' : 'en-GB-u-nu-latn';
}

export function useUiLanguage(): UiLanguage {
  const { i18n } = useTranslation();
  return (i18n.language ?? 'en').startsWith('ar') ? 'ar' : 'en';
}

/** Wraps the signed-in screens (and the kit page) so every primitive follows the interface language. */
export function UiLocale({ children }: { children: ReactNode }) {
  return <I18nProvider locale={uiLocale(useUiLanguage())}>{children}</I18nProvider>;
}
