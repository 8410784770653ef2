// "Try the ladder": what a lateness would dock on an example salary and shift.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { NumberInput } from '../../frame/controls/NumberInput';
import { formatMoney } from '../../frame/format';
import { useUiLanguage } from '../../frame/ui/locale';
import type { Rung } from '../api';
import { rungCost, tryLadder } from './ladder';

const PRESETS = [5, 20, 45, 90];

export interface TryLadderProps {
  rungs: readonly Rung[];
  workingDays: number;
  salary: number;
  onSalary: (piastres: number) => void;
  shiftHours: number;
  onShiftHours: (hours: number) => void;
}

export function TryLadder({ rungs, workingDays, salary, onSalary, shiftHours, onShiftHours }: TryLadderProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const [late, setLate] = useState<number | null>(20);
  const example = { salary, workingDays, shiftMinutes: Math.round(shiftHours * 60) };
  const minutes = late ?? 0;
  const result = tryLadder(rungs, minutes, example);
  return (
    <section className="st-card" aria-labelledby="try-title" data-testid="try-ladder">
      <h2 id="try-title" className="st-card__title">
        {t('staff.rules.try.title')}
      </h2>
      <p className="vm-muted">{t('staff.rules.try.hint')}</p>
      <div className="vm-form__row">
        <div>
          <NumberInput label={t('staff.rules.try.minutesLate')} value={late} onChange={setLate} min={0} max={1440} step={1} decimals={0} id="try-minutes" />
          <div className="st-quick">
            {PRESETS.map((p) => (
              <button key={p} type="button" className="vm-btn vm-btn--sm vm-btn--ghost" aria-pressed={late === p} onClick={() => setLate(p)}>
                {p}
              </button>
            ))}
          </div>
        </div>
        <NumberInput label={t('staff.rules.try.salary')} value={salary / 100} onChange={(v) => v !== null && v >= 0 && onSalary(Math.round(v * 100))} min={0} step={500} decimals={2} id="try-salary" />
        <NumberInput label={t('staff.rules.try.shift')} value={shiftHours} onChange={(v) => v !== null && v >= 1 && v <= 24 && onShiftHours(v)} min={1} max={24} step={1} decimals={2} id="try-shift" />
      </div>
      <p className="st-strong" role="status" data-testid="try-result">
        {t('staff.rules.try.late', { n: minutes })}{' '}
        {result.kind === 'onTime'
          ? t('staff.rules.try.onTime')
          : result.kind === 'noRung'
            ? t('staff.rules.try.noRung')
            : `${t('staff.rules.try.rung', { n: result.index + 1 })}: ${t('staff.rules.try.docks', { amount: formatMoney(result.docks, { lang }) })}`}
      </p>
      {rungs.length > 0 && (
        <ul className="st-facts">
          {rungs.map((r, i) => (
            <li key={i}>
              {t('staff.rules.try.firstMinute', { n: i + 1, minute: Math.max(1, r.from_minutes), amount: formatMoney(rungCost(r, example), { lang }) })}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
