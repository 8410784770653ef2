import { useTranslation } from 'react-i18next';

/**
 * The product's logo: the word mark in the interface's language (`/velmora.svg`,
 * `/velmora_ar.svg`), its light letters on the dark theme (the files' `#on-dark` view), or the
 * square mark alone when space is short.
 */
export function BrandMark({ compact = false }: { compact?: boolean }) {
  const { t, i18n } = useTranslation();
  const name = t('layout.productName');
  if (compact) return <img className="vm-brand__mark" src="/dashboard-icon.svg" alt={name} width={28} height={28} />;
  const file = i18n.language?.startsWith('ar') ? '/velmora_ar.svg' : '/velmora.svg';
  return (
    <span className="vm-brand">
      <img className="vm-brand__logo vm-brand__logo--light" src={file} alt={name} height={32} />
      <img className="vm-brand__logo vm-brand__logo--dark" src={`${file}#on-dark`} alt={name} height={32} />
    </span>
  );
}
