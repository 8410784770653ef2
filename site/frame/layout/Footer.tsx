import { useTranslation } from 'react-i18next';
import { useShopBrand } from '../permissions';
import { PRIVACY_URL, TERMS_URL, publicSiteLink } from './links';

export function Footer() {
  const { t, i18n } = useTranslation();
  const brand = useShopBrand();
  const lang = i18n.language.startsWith('ar') ? 'ar' : 'en';
  const year = new Intl.DateTimeFormat(lang === 'ar' ? 'ar-EG' : 'en', { year: 'numeric', timeZone: 'Africa/Cairo' }).format(Date.now());
  return (
    <footer className="vm-footer">
      <span>
        © {year} {t('layout.productName')}
      </span>
      <span className="vm-footer__links">
        {brand?.ownBranding && (
          <a href={publicSiteLink(lang)} target="_blank" rel="noopener noreferrer">
            {t('layout.footer.poweredBy')}
          </a>
        )}
        <a href={PRIVACY_URL} target="_blank" rel="noopener noreferrer">
          {t('layout.footer.privacy')}
        </a>
        <a href={TERMS_URL} target="_blank" rel="noopener noreferrer">
          {t('layout.footer.terms')}
        </a>
      </span>
    </footer>
  );
}
