import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { pingHost } from '../native/host';

// A temporary landing screen: it proves the boot chain (fonts, dictionaries, direction, the
// core, the host's command channel) until the signed-in layout replaces it.
export function StartScreen() {
  const { t, i18n } = useTranslation();
  const [inHost, setInHost] = useState<boolean | null>(null);
  useEffect(() => {
    void pingHost().then(setInHost);
  }, []);
  const other = i18n.language.startsWith('ar') ? 'en' : 'ar';
  return (
    <main className="start-screen" data-testid="start-screen" data-host={inHost === null ? 'pending' : String(inHost)}>
      <h1>{t('app.name')}</h1>
      <p>{t('app.tagline')}</p>
      <p className="start-screen__status">{inHost ? t('boot.desktop') : t('boot.browser')}</p>
      <button type="button" onClick={() => void i18n.changeLanguage(other)}>
        {t(`language.${other}`)}
      </button>
    </main>
  );
}
