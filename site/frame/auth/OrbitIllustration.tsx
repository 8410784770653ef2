// The sign-in page's picture: the dashboard at the centre of the shop's other screens, with
// a slow orbit that stands still for people who ask for less motion.
import { useTranslation } from 'react-i18next';
import { ProductMark } from './AuthFrame';

const LABELS = ['till', 'kitchen', 'dashboard', 'ordering', 'rewards', 'tembra'] as const;

export function OrbitIllustration() {
  const { t } = useTranslation();
  return (
    <figure className="vm-orbit" aria-label={t('auth.orbit.label')}>
      <svg className="vm-orbit__rings" viewBox="0 0 200 200" aria-hidden="true" focusable="false">
        <circle cx="100" cy="100" r="88" className="vm-orbit__ring" />
        <circle cx="100" cy="100" r="56" className="vm-orbit__ring vm-orbit__ring--inner" />
        <g className="vm-orbit__spin">
          <circle cx="100" cy="12" r="3.5" className="vm-orbit__dot" />
          <circle cx="188" cy="100" r="2.5" className="vm-orbit__dot" />
          <circle cx="37.8" cy="162.2" r="3" className="vm-orbit__dot" />
        </g>
        <g className="vm-orbit__spin vm-orbit__spin--back">
          <circle cx="100" cy="44" r="2.5" className="vm-orbit__dot vm-orbit__dot--soft" />
          <circle cx="100" cy="156" r="2.5" className="vm-orbit__dot vm-orbit__dot--soft" />
        </g>
      </svg>
      <div className="vm-orbit__core">
        <ProductMark />
      </div>
      <ul className="vm-orbit__labels">
        {LABELS.map((key, i) => (
          <li key={key} className="vm-orbit__label" style={{ ['--vm-orbit-i' as string]: i }}>
            {t(`auth.orbit.${key}`)}
          </li>
        ))}
      </ul>
    </figure>
  );
}
