// The late-arrival ladder: each rung's minutes, what it docks, and what that comes to on the
// example salary.
import { useTranslation } from 'react-i18next';
import { Plus, Trash2 } from 'lucide-react';
import { NumberInput } from '../../frame/controls/NumberInput';
import { formatMoney } from '../../frame/format';
import { Select } from '../../frame/ui/Select';
import { useUiLanguage } from '../../frame/ui/locale';
import type { Rung } from '../api';
import { defaultValue, ladderProblem, nextRung, rungCost, type LadderProblem, type PayExample, type RungDraft } from './ladder';
import { RungWords } from './RungWords';

export function ladderMessage(t: (k: string, o?: Record<string, unknown>) => string, p: LadderProblem): string {
  switch (p.kind) {
    case 'notANumber':
      return t('staff.rules.ladderProblem.notANumber');
    case 'negativeMinutes':
      return t('staff.rules.ladderProblem.negativeMinutes');
    case 'endsBeforeStart':
      return t('staff.rules.ladderProblem.endsBeforeStart');
    case 'negativePenalty':
      return t('staff.rules.ladderProblem.negativePenalty');
    case 'overlap':
      return t('staff.rules.ladderProblem.overlap', { n: p.at });
  }
}

export function LadderEditor({ rungs, onChange, example }: { rungs: RungDraft[]; onChange: (rungs: RungDraft[]) => void; example: PayExample }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const problem = ladderProblem(rungs);
  const set = (i: number, patch: Partial<RungDraft>) => onChange(rungs.map((r, j) => (j === i ? { ...r, ...patch } : r)));
  return (
    <section className="st-card" aria-labelledby="ladder-title">
      <h2 id="ladder-title" className="st-card__title">
        {t('staff.rules.ladder')}
      </h2>
      <p className="vm-muted">{t('staff.rules.ladderHint')}</p>
      {rungs.length === 0 && <p>{t('staff.rules.noPenalties')}</p>}
      <ol className="st-rungs">
        {rungs.map((r, i) => {
          const complete = r.from_minutes !== null && r.value !== null;
          const rung: Rung | null = complete ? { from_minutes: r.from_minutes!, to_minutes: r.to_minutes, kind: r.kind, value: r.value! } : null;
          return (
            <li key={i} className="st-rung" data-testid={`rung-${i}`} data-problem={problem && problem.index === i ? problem.kind : undefined}>
              <div className="st-rung__fields">
                <NumberInput label={t('staff.rules.from')} value={r.from_minutes} onChange={(v) => set(i, { from_minutes: v })} min={0} step={1} decimals={0} />
                <NumberInput label={t('staff.rules.to')} value={r.to_minutes} onChange={(v) => set(i, { to_minutes: v })} min={0} step={1} decimals={0} allowEmpty placeholder={t('staff.rules.noLimit')} />
                <Select
                  label={t('staff.rules.deduct')}
                  value={r.kind}
                  onChange={(kind) => set(i, { kind, value: defaultValue(kind) })}
                  options={(['minutes', 'day_fraction', 'piastres'] as const).map((k) => ({ value: k, label: t(`staff.rules.kind.${k}`) }))}
                />
                {r.kind === 'piastres' ? (
                  <NumberInput label={t('staff.rules.amount')} value={r.value === null ? null : r.value / 100} onChange={(v) => set(i, { value: v === null ? null : Math.round(v * 100) })} min={0} step={1} decimals={2} />
                ) : (
                  <NumberInput label={t('staff.rules.amount')} value={r.value} onChange={(v) => set(i, { value: v })} min={0} step={r.kind === 'minutes' ? 5 : 0.25} decimals={r.kind === 'minutes' ? 0 : 2} />
                )}
                <button type="button" className="vm-icon-btn st-rung__remove" aria-label={t('staff.rules.removeRung')} onClick={() => onChange(rungs.filter((_, j) => j !== i))}>
                  <Trash2 size={16} aria-hidden="true" />
                </button>
              </div>
              {rung && (
                <p className="vm-muted st-rung__summary">
                  {r.to_minutes === null ? t('staff.rules.rungOpen', { from: r.from_minutes }) : t('staff.rules.rungRange', { from: r.from_minutes, to: r.to_minutes })}
                  {' → '}
                  <RungWords rung={rung} />
                  {rung.kind !== 'piastres' && ` · ${t('staff.rules.aboutOnExample', { amount: formatMoney(rungCost(rung, example), { lang }) })}`}
                </p>
              )}
            </li>
          );
        })}
      </ol>
      {problem && (
        <p className="vm-field__error" role="alert" data-testid="ladder-problem">
          {ladderMessage(t, problem)}
        </p>
      )}
      <button type="button" className="vm-btn" onClick={() => onChange([...rungs, nextRung(rungs)])} data-testid="add-rung">
        <Plus size={16} aria-hidden="true" />
        {t('staff.rules.addRung')}
      </button>
    </section>
  );
}
