import { useTranslation } from 'react-i18next';
import { passwordStrength, strengthTone } from './strength';

/** Four bars and a word for how strong the typed password looks. */
export function StrengthMeter({ password, id }: { password: string; id?: string }) {
  const { t } = useTranslation();
  const score = passwordStrength(password);
  const tone = strengthTone(score);
  const level = t(`signup.strength.level${score}`);
  return (
    <div className="vm-strength" id={id} data-score={score}>
      <div className="vm-strength__bars" role="meter" aria-valuemin={0} aria-valuemax={4} aria-valuenow={score} aria-valuetext={level} aria-label={t('signup.strength.label', { level })}>
        {[1, 2, 3, 4].map((bar) => (
          <span key={bar} className={`vm-strength__bar${bar <= score ? ` vm-strength__bar--${tone}` : ''}`} />
        ))}
      </div>
      <p className="vm-strength__text">
        <span className={`vm-strength__level vm-strength__level--${tone}`}>{level}</span>
        <span className="vm-field__hint">{t('signup.strength.hint')}</span>
      </p>
    </div>
  );
}
