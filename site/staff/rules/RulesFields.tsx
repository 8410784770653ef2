// The rules beyond the ladder: pay basis, policies, overtime and pay, labour limits and the
// gender setting. Business-only rules are left out of a branch's form.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { NumberInput } from '../../frame/controls/NumberInput';
import { formatMoney, formatNumber } from '../../frame/format';
import { RadioGroup } from '../../frame/ui/RadioGroup';
import { Select } from '../../frame/ui/Select';
import { Switch } from '../../frame/ui/Switch';
import { useUiLanguage } from '../../frame/ui/locale';
import type { Rules } from '../api';
import type { RulesDraft } from './draft';
import { absenceCost } from './ladder';

type Set = <K extends keyof RulesDraft>(field: K, value: RulesDraft[K]) => void;

function Section({ id, title, hint, children }: { id: string; title: string; hint?: ReactNode; children: ReactNode }) {
  return (
    <section className="st-card" aria-labelledby={`${id}-title`}>
      <h2 id={`${id}-title`} className="st-card__title">
        {title}
      </h2>
      {hint && <p className="vm-muted">{hint}</p>}
      {children}
    </section>
  );
}

function Hint({ children }: { children: ReactNode }) {
  return <p className="vm-field__hint">{children}</p>;
}

export interface RulesFieldsProps {
  draft: RulesDraft;
  set: Set;
  forBranch: boolean;
  exampleSalary: number;
  mayChangeGender: boolean;
  /** For a branch: "Use the business setting" chosen for cover pay. */
  coverInherits: boolean;
  onCoverChoice: (choice: Rules['cover_pay_mode'] | 'business') => void;
}

export function RulesFields({ draft: d, set, forBranch, exampleSalary, mayChangeGender, coverInherits, onCoverChoice }: RulesFieldsProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const num = (v: number | null, digits = 2) => (v === null ? '—' : formatNumber(v, { lang, maximumFractionDigits: digits }));
  const rate = (field: 'overtime_day_multiplier' | 'overtime_night_multiplier' | 'holiday_multiplier', step: number, extra?: string) => (
    <div>
      <NumberInput label={t(`staff.rules.label.${field}`)} value={d[field]} onChange={(v) => set(field, v)} min={1} step={step} decimals={2} id={`rule-${field}`} />
      <Hint>
        {t('staff.rules.payHours', { n: num(d[field]) })}
        {extra}
      </Hint>
    </div>
  );
  const limit = (field: 'limit_day_hours' | 'limit_week_hours' | 'limit_presence_hours' | 'limit_rest_hours' | 'limit_overtime_day_hours') => (
    <NumberInput key={field} label={t(`staff.rules.label.${field}`)} value={d[field]} onChange={(v) => set(field, v)} min={0} max={168} step={1} decimals={2} id={`rule-${field}`} />
  );
  const absence =
    d.working_days_per_month && d.absence_deduction_days !== null ? absenceCost(exampleSalary, d.working_days_per_month, d.absence_deduction_days) : 0;
  return (
    <>
      <Section id="basis" title={t('staff.rules.basis.title')} hint={t('staff.rules.basis.hint')}>
        <div className="vm-form__row">
          <NumberInput label={t('staff.rules.label.working_days_per_month')} value={d.working_days_per_month} onChange={(v) => set('working_days_per_month', v)} min={0} step={0.5} decimals={2} id="rule-working-days" />
          <div>
            <NumberInput label={t('staff.rules.label.absence_deduction_days')} value={d.absence_deduction_days} onChange={(v) => set('absence_deduction_days', v)} min={0} step={0.25} decimals={2} id="rule-absence" />
            <Hint>{t('staff.rules.basis.absenceHint', { amount: formatMoney(absence, { lang }) })}</Hint>
          </div>
          <NumberInput label={t('staff.rules.label.auto_checkout_buffer_minutes')} value={d.auto_checkout_buffer_minutes} onChange={(v) => set('auto_checkout_buffer_minutes', v)} min={0} step={15} decimals={0} id="rule-auto-close" />
        </div>
      </Section>
      <Section id="policies" title={t('staff.rules.policies.title')}>
        <p>{t('staff.rules.policies.fence')}</p>
        <Switch isSelected={d.excused_time_paid_default} onChange={(v) => set('excused_time_paid_default', v)}>
          {t('staff.rules.label.excused_time_paid_default')}
        </Switch>
        <Hint>{t('staff.rules.policies.excusedHint')}</Hint>
      </Section>
      <Section
        id="overtime"
        title={t('staff.rules.overtime.title')}
        hint={`${d.overtime_mode === 'off' ? `${t('staff.rules.overtime.offNote')} ` : ''}${t('staff.rules.overtime.law')}`}
      >
        <Select
          label={t('staff.rules.label.overtime_mode')}
          value={d.overtime_mode}
          onChange={(v) => set('overtime_mode', v)}
          options={(['off', 'automatic', 'approval'] as const).map((m) => ({ value: m, label: t(`staff.rules.overtimeMode.${m}`) }))}
        />
        <div className="vm-form__row">
          {rate('overtime_day_multiplier', 0.05)}
          {rate('overtime_night_multiplier', 0.05, ` · ${t('staff.rules.nightWindow', { from: d.night_start, to: d.night_end })}`)}
          {rate('holiday_multiplier', 0.25)}
        </div>
        {!forBranch && (
          <div className="vm-form__row">
            <div>
              <NumberInput label={t('staff.rules.label.advance_cap_percent')} value={d.advance_cap_percent} onChange={(v) => set('advance_cap_percent', v)} min={0} max={100} step={5} decimals={2} unit=" %" id="rule-advance-cap" />
              <Hint>{t('staff.rules.advanceHint')}</Hint>
            </div>
            <div>
              <NumberInput label={t('staff.rules.label.period_start_day')} value={d.period_start_day} onChange={(v) => set('period_start_day', v)} min={1} max={28} step={1} decimals={0} id="rule-period-start" />
              <Hint>{t('staff.rules.periodHint')}</Hint>
            </div>
          </div>
        )}
        <Select
          label={t('staff.rules.label.half_day_leave_counts')}
          value={d.half_day_leave_counts}
          onChange={(v) => set('half_day_leave_counts', v)}
          options={(['half_shift', 'whole_day'] as const).map((m) => ({ value: m, label: t(`staff.rules.halfDay.${m}`) }))}
        />
        <div className="vm-form__row">
          <TimeBox label={t('staff.rules.label.night_start')} value={d.night_start} onChange={(v) => set('night_start', v)} />
          <TimeBox label={t('staff.rules.label.night_end')} value={d.night_end} onChange={(v) => set('night_end', v)} />
        </div>
        <Hint>{t('staff.rules.nightHint')}</Hint>
        <RadioGroup<string>
          label={t('staff.rules.label.cover_pay_mode')}
          value={forBranch && coverInherits ? 'business' : d.cover_pay_mode}
          onChange={(v) => onCoverChoice(v as Rules['cover_pay_mode'] | 'business')}
          options={[
            ...(forBranch ? [{ value: 'business', label: `${t('staff.rules.cover.business')} — ${t('staff.rules.cover.businessHint')}` }] : []),
            { value: 'minute_rate', label: `${t('staff.rules.cover.minute_rate')} — ${t('staff.rules.cover.minuteRateHint')}` },
            { value: 'full_block', label: `${t('staff.rules.cover.full_block')} — ${t('staff.rules.cover.fullBlockHint')}` },
          ]}
        />
      </Section>
      <Section id="limits" title={t('staff.rules.limits.title')} hint={t('staff.rules.limits.hint')}>
        <div className="vm-form__row st-wrap">
          {limit('limit_day_hours')}
          {limit('limit_week_hours')}
          {limit('limit_presence_hours')}
          {limit('limit_rest_hours')}
          {limit('limit_overtime_day_hours')}
          <div>
            <NumberInput label={t('staff.rules.label.orders_per_staff')} value={d.orders_per_staff} onChange={(v) => set('orders_per_staff', v)} min={1} step={1} decimals={0} id="rule-orders" />
            <Hint>{t('staff.rules.ordersHint')}</Hint>
          </div>
        </div>
      </Section>
      {!forBranch && (
        <Section id="gender" title={t('staff.rules.label.gender_mode')} hint={t('staff.rules.genderHint')}>
          <RadioGroup
            label={t('staff.rules.label.gender_mode')}
            orientation="horizontal"
            value={d.gender_mode}
            onChange={(v) => mayChangeGender && set('gender_mode', v)}
            options={(['off', 'soft', 'hard'] as const).map((m) => ({ value: m, label: t(`staff.rules.genderMode.${m}`), disabled: !mayChangeGender }))}
          />
        </Section>
      )}
    </>
  );
}

function TimeBox({ label, value, onChange }: { label: string; value: string; onChange: (v: string) => void }) {
  return (
    <label className="vm-field">
      <span className="vm-field__label">{label}</span>
      <input className="vm-input vm-input--ltr st-time" dir="ltr" value={value} placeholder="22:00" onChange={(e) => onChange(e.target.value.trim())} />
    </label>
  );
}
