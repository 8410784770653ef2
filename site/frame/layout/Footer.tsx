import { useTranslation } from 'react-i18next';
import { useShopBrand } from '../permissions';
import { businessDate } from '../format';
import { publicSiteLink } from './links';
import { LegalLinks } from './LegalLinks';

const ARABIC_INDIC = '٠١٢٣٤٥٦٧٨٩';

export function footerYear(latin: string, lang: 'en' | 'ar'): string {
  return lang === 'ar' ? latin.replace(/[0-9]/g, (d) => ARABIC_INDIC[Number(d)] ?? d) : latin;
}

export function Footer() {
  const { t, i18n } = useTranslation();
  const brand = useShopBrand();
  const lang = i18n.language.startsWith('ar') ? 'ar' : 'en';
  // The core's zone tables give the year; a zone-aware date format would load the browser's
  // own zone data on the first render just for four digits. The year alone is written in the
  // interface's own digits (Arabic-Indic in Arabic); every other figure keeps Latin digits.
  const year = footerYear((businessDate(Date.now(), 'Africa/Cairo') ?? new Date().toISOString()).slice(0, 4), lang);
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
        <LegalLinks privacy={t('layout.footer.privacy')} terms={t('layout.footer.terms')} />
      </span>
    </footer>
  );
}
