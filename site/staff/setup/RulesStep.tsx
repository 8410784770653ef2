// What lateness costs: the rules that would be saved (the stored ones, or the suggested ladder
// before the first save), priced on an example salary of EGP 12,000 with the rules' working days.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Link } from '@tanstack/react-router';
import { getErrorMessage, putStaffAttendanceSettings } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatMoney, formatNumber } from '../../frame/format';
import { usePermissions } from '../../frame/permissions';
import { useUiLanguage } from '../../frame/ui/locale';
import { useStaffRefresh, type RulesAnswer } from '../api';
import { rungCost } from '../rules/ladder';
import { RungWords } from '../rules/RungWords';
import { saveBody } from '../rules/changes';
import { payBasis } from '../shared/salary';

export const EXAMPLE_SALARY = 1_200_000;
export const EXAMPLE_SHIFT_MINUTES = 480;

/** The rules a first save would store: the suggested ladder until any is saved. */
export function rulesToShow(rules: RulesAnswer): RulesAnswer {
  return rules.rules_saved_at || rules.late_deduction_tiers.length ? rules : { ...rules, late_deduction_tiers: rules.suggested_tiers };
}

export function RulesStep({ rules }: { rules: RulesAnswer }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const refresh = useStaffRefresh();
  const [saving, setSaving] = useState(false);
  const shown = rulesToShow(rules);
  const example = { salary: EXAMPLE_SALARY, workingDays: payBasis(shown).workingDays, shiftMinutes: EXAMPLE_SHIFT_MINUTES };
  const saved = !!rules.rules_saved_at;

  const saveThese = async () => {
    setSaving(true);
    try {
      await putStaffAttendanceSettings(saveBody({ loaded: shown, edited: shown, branchId: null, inherit: [], chosen: [], overridden: [], mayChangeGender: perms.canEverywhere('hr.roster.settings') }));
      toasts.success(t('staff.setup.rules.savedToast'));
      await refresh();
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setSaving(false);
    }
  };

  return (
    <>
      {shown.late_deduction_tiers.length === 0 ? (
        <p>{t('staff.rules.noPenalties')}</p>
      ) : (
        <table className="st-table" data-testid="rules-preview">
          <caption className="st-caption">{t('staff.rules.ladder')}</caption>
          <thead>
            <tr>
              <th scope="col">{t('staff.setup.rules.lateBy')}</th>
              <th scope="col">{t('staff.setup.rules.deduct')}</th>
              <th scope="col">{t('staff.setup.rules.onExample')}</th>
            </tr>
          </thead>
          <tbody>
            {shown.late_deduction_tiers.map((r, i) => (
              <tr key={i}>
                <td>{r.to_minutes === null || r.to_minutes === undefined ? t('staff.rules.rungOpen', { from: r.from_minutes }) : t('staff.rules.rungRange', { from: r.from_minutes, to: r.to_minutes })}</td>
                <td>
                  <RungWords rung={r} />
                </td>
                <td className="vm-figure">{formatMoney(rungCost(r, example), { lang })}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <ul className="st-facts">
        <li>{t('staff.setup.rules.absence', { count: shown.absence_deduction_days, n: formatNumber(shown.absence_deduction_days, { lang, maximumFractionDigits: 2 }) })}</li>
        <li>{shown.overtime_mode === 'off' ? t('staff.setup.rules.overtimeOff') : t('staff.setup.rules.overtimeOn')}</li>
        <li>{t('staff.setup.rules.periodStarts', { n: shown.period_start_day })}</li>
        <li>{t('staff.setup.rules.graceFirst')}</li>
      </ul>
      {saved ? (
        <>
          <p>{t('staff.setup.rules.savedText')}</p>
          <Link to="/staff/rules" search={{} as never} className="vm-btn">
            {t('staff.setup.rules.open')}
          </Link>
        </>
      ) : (
        <>
          <p>{t('staff.setup.rules.unsavedText')}</p>
          <div className="st-actions">
            {perms.canEverywhere('hr.rules.edit') && (
              <button type="button" className="vm-btn vm-btn--primary" disabled={saving} aria-busy={saving || undefined} onClick={() => void saveThese()} data-testid="save-these-rules">
                {t('staff.setup.rules.saveThese')}
              </button>
            )}
            <Link to="/staff/rules" search={{} as never} className="st-link">
              {t('staff.setup.rules.adjust')}
            </Link>
          </div>
        </>
      )}
    </>
  );
}
