import { useTranslation } from 'react-i18next';

/** The product's mark and name; the Arabic interface shows the Arabic name. */
export function BrandMark({ compact = false }: { compact?: boolean }) {
  const { t } = useTranslation();
  return (
    <span className="vm-brand">
      <svg className="vm-brand__mark" viewBox="0 0 32 32" aria-hidden="true" focusable="false">
        <rect width="32" height="32" rx="8" fill="currentColor" />
        <path d="M9 10l7 13 7-13" fill="none" stroke="var(--vm-surface)" strokeWidth="3" strokeLinecap="round" strokeLinejoin="round" />
      </svg>
      {!compact && <span className="vm-brand__name">{t('layout.productName')}</span>}
    </span>
  );
}
