// Shown on the staff screens while the business's rules were never saved: until they are,
// the staff app refuses every clock-in.
import { useTranslation } from 'react-i18next';
import { Link } from '@tanstack/react-router';
import { TriangleAlert } from 'lucide-react';
import { usePermissions } from '../../frame/permissions';
import { useSetupProgress } from '../setup/progress';

export function RulesBanner() {
  const { t } = useTranslation();
  const perms = usePermissions();
  const progress = useSetupProgress(perms.can('hr.rules.view'));
  if (!progress.rules || progress.rules.rules_saved_at) return null;
  const toSetup = progress.loaded && progress.doneCount < 3;
  return (
    <aside className="st-banner" role="status" data-testid="rules-banner">
      <TriangleAlert size={18} aria-hidden="true" className="st-banner__icon" />
      <div className="st-banner__text">
        <p className="st-banner__title">{t('staff.banner.title')}</p>
        <p className="vm-muted">{t('staff.banner.text')}</p>
      </div>
      <Link className="vm-btn vm-btn--primary vm-btn--sm" to={toSetup ? '/staff/setup' : '/staff/rules'} search={{} as never}>
        {toSetup ? t('staff.banner.finishSetup') : t('staff.banner.setRules')}
      </Link>
    </aside>
  );
}
