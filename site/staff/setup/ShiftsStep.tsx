// When people work: the active shifts, their times, days and branch.
import { useTranslation } from 'react-i18next';
import { Link } from '@tanstack/react-router';
import { formatDuration, formatTimeText, formatWeekday } from '../../frame/format';
import { usePermissions } from '../../frame/permissions';
import { useUiLanguage } from '../../frame/ui/locale';
import type { Branch, WorkShift } from '../api';

// Weekdays in the order the dashboard shows them: Saturday first.
const WEEK = [6, 0, 1, 2, 3, 4, 5];

function minutes(time: string): number {
  const [h, m] = time.split(':').map(Number);
  return (h ?? 0) * 60 + (m ?? 0);
}

export function ShiftsStep({ shifts, branches }: { shifts: readonly WorkShift[]; branches: readonly Branch[] }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const active = shifts.filter((s) => s.is_active);
  const days = (s: WorkShift) =>
    s.valid_days.length === 7
      ? t('staff.setup.shifts.everyDay')
      : s.valid_days.length === 0
        ? t('staff.setup.shifts.noDays')
        : WEEK.filter((d) => s.valid_days.includes(d)).map((d) => formatWeekday(d, { lang })).join(t('staff.common.listSeparator'));
  return (
    <>
      {active.length === 0 ? (
        <div className="st-empty">
          <p className="st-strong">{t('staff.setup.shifts.noneTitle')}</p>
          <p className="vm-muted">{t('staff.setup.shifts.noneText')}</p>
        </div>
      ) : (
        <ul className="st-list">
          {active.map((s) => {
            const length = ((minutes(s.end_time) - minutes(s.start_time) + 1440) % 1440 || 1440) * 60_000;
            return (
              <li key={s.id} className="st-list__item">
                <span className="st-two-lines">
                  <span className="st-strong">{s.name}</span>
                  <span className="vm-muted">
                    {formatTimeText(s.start_time.slice(0, 5), { lang })} – {formatTimeText(s.end_time.slice(0, 5), { lang })} ({formatDuration(length, { lang })})
                    {s.crosses_midnight ? ` · ${t('staff.setup.shifts.nextDay')}` : ''} · {days(s)} ·{' '}
                    {s.branch_id ? (branches.find((b) => b.id === s.branch_id)?.name ?? '') : t('staff.setup.shifts.everyBranch')}
                  </span>
                </span>
              </li>
            );
          })}
        </ul>
      )}
      <div className="st-actions">
        {perms.can('hr.schedule.create') ? (
          <Link to="/staff/shifts" className="vm-btn vm-btn--primary">
            {t('staff.setup.shifts.new')}
          </Link>
        ) : (
          <p className="vm-muted">{t('staff.setup.shifts.noRight')}</p>
        )}
        <Link to="/staff/shifts" className="st-link">
          {t('staff.setup.shifts.open')}
        </Link>
      </div>
    </>
  );
}
