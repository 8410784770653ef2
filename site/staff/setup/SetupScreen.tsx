// The set-up checklist (/staff/setup): four steps before a team can clock in.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Link } from '@tanstack/react-router';
import { Check, CircleCheck } from 'lucide-react';
import { PageContainer } from '../../frame/layout/PageContainer';
import { usePermissions } from '../../frame/permissions';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { StaffRefreshButton } from '../shared/StaffRefreshButton';
import { BranchesStep } from './BranchesStep';
import { PeopleStep } from './PeopleStep';
import { useSetupProgress } from './progress';
import { RulesStep } from './RulesStep';
import { ShiftsStep } from './ShiftsStep';
import { firstOpenStep, STEPS, type StepId } from './steps';
import '../staff.css';

export function SetupScreen() {
  const { t } = useTranslation();
  const perms = usePermissions();
  const allowed = perms.can('hr.rules.edit');
  const progress = useSetupProgress(allowed);
  const [chosen, setChosen] = useState<StepId | null>(null);
  const current = chosen ?? (progress.loaded ? firstOpenStep(progress.done) : 'branches');
  const index = STEPS.indexOf(current);
  const allDone = progress.loaded && progress.doneCount === STEPS.length;

  const header = (
    <PageHeader
      title={t('staff.setup.title')}
      description={progress.loaded ? t('staff.setup.progress', { n: progress.doneCount, total: STEPS.length }) : t('staff.setup.intro')}
      actions={<StaffRefreshButton also={['/branches']} />}
    />
  );
  if (!allowed)
    return (
      <PageContainer width="reading">
        {header}
        <p className="st-note">{t('staff.setup.notYours')}</p>
      </PageContainer>
    );
  if (progress.failed)
    return (
      <PageContainer width="reading">
        {header}
        <div className="st-empty" role="alert">
          <p className="st-strong">{t('staff.setup.loadFailed')}</p>
          <button type="button" className="vm-btn" onClick={progress.retry}>
            {t('staff.common.retry')}
          </button>
        </div>
      </PageContainer>
    );
  if (!progress.loaded)
    return (
      <PageContainer width="reading">
        {header}
        <div className="vm-skeleton vm-skeleton--block" style={{ blockSize: '16rem' }} aria-busy="true" />
      </PageContainer>
    );

  return (
    <PageContainer width="reading">
      {header}
      {allDone && (
        <section className="st-done" data-testid="setup-all-set">
          <CircleCheck size={20} aria-hidden="true" />
          <p className="st-strong">{t('staff.setup.allSet')}</p>
          <Link to="/staff/schedule" search={{} as never} className="vm-btn vm-btn--sm">
            {t('staff.setup.makeSchedule')}
          </Link>
          <Link to="/staff/team" className="vm-btn vm-btn--sm">
            {t('staff.setup.seeTeam')}
          </Link>
        </section>
      )}
      <nav aria-label={t('staff.setup.stepsLabel')}>
        <ol className="st-steps">
          {STEPS.map((s, i) => (
            <li key={s}>
              <button type="button" className="st-step" aria-current={s === current ? 'step' : undefined} onClick={() => setChosen(s)} data-testid={`step-${s}`} data-done={progress.done[s]}>
                <span className="st-step__number" aria-hidden="true">
                  {progress.done[s] ? <Check size={14} /> : i + 1}
                </span>
                <span className="st-two-lines">
                  <span className="st-strong">{t(`staff.setup.steps.${s}.short`)}</span>
                  <span className="vm-muted">{progress.done[s] ? t('staff.setup.done') : t('staff.setup.toDo')}</span>
                </span>
              </button>
            </li>
          ))}
        </ol>
      </nav>
      <section className="st-card" aria-labelledby="setup-step-title">
        <p className="vm-muted">{t('staff.setup.stepOf', { n: index + 1, total: STEPS.length })}</p>
        <h2 id="setup-step-title" className="st-card__title">
          {t(`staff.setup.steps.${current}.title`)}
        </h2>
        <p className="vm-muted">{t(`staff.setup.steps.${current}.hint`)}</p>
        {current === 'branches' && <BranchesStep branches={progress.branches} />}
        {current === 'employees' && <PeopleStep employees={progress.employees} branches={progress.branches} />}
        {current === 'shifts' && <ShiftsStep shifts={progress.shifts} branches={progress.branches} />}
        {current === 'rules' && progress.rules && <RulesStep rules={progress.rules} />}
        <footer className="st-card__foot">
          {index > 0 && (
            <button type="button" className="vm-btn" onClick={() => setChosen(STEPS[index - 1]!)}>
              {t('staff.setup.back')}
            </button>
          )}
          {index < STEPS.length - 1 && (
            <>
              {!progress.done[current] && <span className="vm-muted st-push-end">{t('staff.setup.comeBack')}</span>}
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setChosen(STEPS[index + 1]!)}>
                {t('staff.setup.next', { step: t(`staff.setup.steps.${STEPS[index + 1]}.short`) })}
              </button>
            </>
          )}
        </footer>
      </section>
    </PageContainer>
  );
}
