// Attendance rules (/staff/rules): the business's rules, or one branch's own, with the ladder,
// "Try the ladder", pay basis, overtime, labour limits and gender in suggestions. Every change
// after the first save is confirmed with what it changes.
import { useEffect, useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { deleteStaffAttendanceSettingsBranchesByBranchId, getErrorMessage, putStaffAttendanceSettings } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatNumber, formatTimeText } from '../../frame/format';
import { useConfirm } from '../../frame/layout/confirm';
import { PageContainer } from '../../frame/layout/PageContainer';
import { usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { useLeaveGuard } from '../../frame/ui/form/leave-guard';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { Select } from '../../frame/ui/Select';
import { useUiLanguage } from '../../frame/ui/locale';
import { branchRulesQuery, rulesQuery, useBranchList, useStaffRefresh, type BranchRules, type RuleField, type Rules, type RulesAnswer } from '../api';
import { RulesBanner } from '../shared/RulesBanner';
import { DEFAULT_WORKING_DAYS } from '../shared/salary';
import { StaffRefreshButton } from '../shared/StaffRefreshButton';
import { changedFields, saveBody } from './changes';
import { draftOf, rulesOf, rulesProblems, type RulesDraft, type RulesProblem } from './draft';
import { ladderOf } from './ladder';
import { LadderEditor, ladderMessage } from './LadderEditor';
import { RulesFields } from './RulesFields';
import { TryLadder } from './TryLadder';
import '../staff.css';

const EXAMPLE_SALARY = 1_200_000;

export function RulesScreen() {
  const { t } = useTranslation();
  const perms = usePermissions();
  const list = useListSearch('/staff/rules');
  const branchId = list.search.for || null;
  const mayView = perms.canAny('hr.rules.view', 'hr.rules.edit');
  const branchList = useQuery({ ...branchRulesQuery(), enabled: mayView });
  const { branches } = useBranchList();
  const rules = useQuery({ ...rulesQuery(branchId), enabled: mayView });

  // A branch the rules screen cannot find is dropped from the address.
  useEffect(() => {
    if (branchId && branches.length && !branches.some((b) => b.id === branchId)) list.set({ for: '' }, { replace: true });
  }, [branchId, branches, list]);

  if (!mayView)
    return (
      <PageContainer width="reading">
        <PageHeader title={t('staff.rules.title')} description={t('staff.rules.description')} />
        <p className="st-note">{t('staff.rules.noAccess')}</p>
      </PageContainer>
    );
  const own: BranchRules[] = Array.isArray(branchList.data) ? branchList.data : [];
  return (
    <PageContainer width="reading">
      <PageHeader title={t('staff.rules.title')} description={t('staff.rules.description')} actions={<StaffRefreshButton />}>
        <RulesBanner />
        <Select
          label={t('staff.rules.rulesFor')}
          value={branchId ?? 'business'}
          onChange={(v) => list.set({ for: v === 'business' ? '' : v })}
          options={[
            { value: 'business', label: t('staff.rules.business') },
            ...branches
              .filter((b) => b.kind === 'branch')
              .map((b) => ({ value: b.id, label: own.some((o) => o.branch_id === b.id) ? t('staff.rules.ownRules', { name: b.name }) : b.name })),
          ]}
          testId="rules-for"
        />
        {rules.isError && !rules.data ? (
          <div className="st-empty" role="alert">
            <p>{getErrorMessage(rules.error)}</p>
            <button type="button" className="vm-btn" onClick={() => void rules.refetch()}>
              {t('staff.common.retry')}
            </button>
          </div>
        ) : !rules.data ? (
          <div className="vm-skeleton vm-skeleton--block" style={{ blockSize: '20rem' }} aria-busy="true" />
        ) : (
          <RulesForm key={JSON.stringify(rules.data)} loaded={rules.data} branchName={branches.find((b) => b.id === branchId)?.name ?? null} />
        )}
      </PageHeader>
    </PageContainer>
  );
}

function RulesForm({ loaded, branchName }: { loaded: RulesAnswer; branchName: string | null }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const confirm = useConfirm();
  const refresh = useStaffRefresh();
  const branchId = loaded.branch_id;
  const forBranch = branchId !== null;
  const mayEdit = forBranch ? perms.can('hr.rules.edit') : perms.canEverywhere('hr.rules.edit');
  const mayChangeGender = perms.canEverywhere('hr.roster.settings');
  const neverSaved = !loaded.rules_saved_at;
  // Before the first save an editor starts from the suggested ladder.
  const start: Rules = !forBranch && neverSaved && mayEdit && loaded.late_deduction_tiers.length === 0 ? { ...loaded, late_deduction_tiers: loaded.suggested_tiers } : loaded;
  const [draft, setDraft] = useState<RulesDraft>(() => draftOf(start));
  const [inherit, setInherit] = useState<RuleField[]>([]);
  const [chosen, setChosen] = useState<RuleField[]>([]);
  const [coverInherits, setCoverInherits] = useState(forBranch && !loaded.overridden.includes('cover_pay_mode'));
  const [salary, setSalary] = useState(EXAMPLE_SALARY);
  const [shiftHours, setShiftHours] = useState(8);
  const [saving, setSaving] = useState(false);
  const set = <K extends keyof RulesDraft>(field: K, value: RulesDraft[K]) => setDraft((d) => ({ ...d, [field]: value }));
  const problems = useMemo(() => rulesProblems(draft, forBranch), [draft, forBranch]);
  const baseline = useMemo(() => draftOf(start), [loaded]); // eslint-disable-line react-hooks/exhaustive-deps
  const dirty = JSON.stringify(draft) !== JSON.stringify(baseline) || inherit.length > 0 || chosen.length > 0;
  useLeaveGuard(dirty && !saving);
  const ladderInvalid = problems.some((p) => p.kind === 'ladder');
  const workingDays = draft.working_days_per_month && draft.working_days_per_month > 0 ? draft.working_days_per_month : DEFAULT_WORKING_DAYS;
  const example = { salary, workingDays, shiftMinutes: Math.round(shiftHours * 60) };
  const label = (f: RuleField) => t(`staff.rules.label.${f}`);

  const problemText = (p: RulesProblem) => (p.kind === 'ladder' ? ladderMessage(t, p.problem) : t(`staff.rules.problem.${p.kind}`));

  const shownValue = (f: RuleField, v: unknown, other: unknown): string => {
    if (v === null || v === undefined || v === '') return t('staff.rules.change.none');
    if (typeof v === 'boolean') return v ? t('staff.common.yes') : t('staff.common.no');
    if (Array.isArray(v)) return `${t('staff.rules.change.rungs', { count: v.length })}${Array.isArray(other) && other.length === v.length ? ` (${t('staff.rules.change.edited')})` : ''}`;
    if (f === 'night_start' || f === 'night_end') return formatTimeText(String(v).slice(0, 5), { lang });
    if (typeof v === 'number') return formatNumber(v, { lang, maximumFractionDigits: 2 });
    const key = { overtime_mode: 'overtimeMode', half_day_leave_counts: 'halfDay', cover_pay_mode: 'cover', gender_mode: 'genderMode' }[f as string];
    return key ? t(`staff.rules.${key}.${v}`) : String(v);
  };

  const onCoverChoice = (choice: Rules['cover_pay_mode'] | 'business') => {
    if (choice === 'business') {
      setCoverInherits(true);
      if (loaded.overridden.includes('cover_pay_mode')) setInherit((i) => (i.includes('cover_pay_mode') ? i : [...i, 'cover_pay_mode']));
      set('cover_pay_mode', loaded.cover_pay_mode);
      setChosen((c) => c.filter((f) => f !== 'cover_pay_mode'));
      return;
    }
    setCoverInherits(false);
    setInherit((i) => i.filter((f) => f !== 'cover_pay_mode'));
    set('cover_pay_mode', choice);
    if (!loaded.overridden.includes('cover_pay_mode')) setChosen((c) => (c.includes('cover_pay_mode') ? c : [...c, 'cover_pay_mode']));
  };

  const save = async () => {
    if (problems.length) return toasts.error(problemText(problems[0]!));
    const edited = rulesOf(draft);
    const body = saveBody({ loaded, edited, branchId, inherit, chosen, overridden: loaded.overridden, mayChangeGender });
    if (!body) return toasts.info(t('staff.rules.nothingChanged'));
    const changes = changedFields(loaded, edited, forBranch);
    if ((!neverSaved || forBranch) && (changes.length || inherit.length)) {
      const lines = [
        ...changes.map((f) => `${label(f)}: ${shownValue(f, loaded[f], edited[f])} → ${shownValue(f, edited[f], loaded[f])}`),
        ...inherit.map((f) => t('staff.rules.change.backToBusiness', { rule: label(f) })),
      ];
      const yes = await confirm({
        title: forBranch ? t('staff.rules.change.titleBranch', { name: branchName ?? '' }) : t('staff.rules.change.title'),
        description: (
          <>
            <span>{t('staff.rules.change.intro')}</span>
            <ul className="st-facts" data-testid="rules-change-list">
              {lines.map((l) => (
                <li key={l}>{l}</li>
              ))}
            </ul>
          </>
        ),
        confirmLabel: t('staff.rules.change.confirm'),
      });
      if (!yes) return;
    }
    setSaving(true);
    try {
      await putStaffAttendanceSettings(body);
      toasts.success(t('staff.rules.saved'));
      await refresh();
    } catch (error) {
      toasts.error(getErrorMessage(error, { fieldLabel: (f) => (f in loaded ? label(f as RuleField) : f) }));
    } finally {
      setSaving(false);
    }
  };

  const followBusiness = async () => {
    if (!branchId) return;
    const yes = await confirm({ title: t('staff.rules.follow.title', { name: branchName ?? '' }), description: t('staff.rules.follow.text'), confirmLabel: t('staff.rules.follow.button'), destructive: true });
    if (!yes) return;
    try {
      await deleteStaffAttendanceSettingsBranchesByBranchId(branchId);
      toasts.success(t('staff.rules.saved'));
      await refresh();
    } catch (error) {
      toasts.error(getErrorMessage(error));
    }
  };

  const status = problems.length ? t('staff.rules.footer.fix') : dirty ? t('staff.rules.footer.unsaved') : neverSaved ? t('staff.rules.footer.notSaved') : t('staff.rules.footer.saved');
  return (
    <form
      className="st-rules"
      noValidate
      onSubmit={(e) => {
        e.preventDefault();
        void save();
      }}
      aria-label={t('staff.rules.title')}
    >
      {!mayEdit && <p className="st-note">{t('staff.rules.readOnly')}</p>}
      {neverSaved && !forBranch && (
        <p className="st-warning-text st-strong" role="status">
          {t('staff.rules.saveFirst')}
          {mayEdit && loaded.late_deduction_tiers.length === 0 && <span className="vm-muted"> {t('staff.rules.suggestedFilled')}</span>}
        </p>
      )}
      {forBranch && (
        <section className="st-card" aria-labelledby="branch-card-title" data-testid="branch-card">
          <h2 id="branch-card-title" className="st-card__title">
            {t('staff.rules.branchCard.title')}
          </h2>
          <p className="vm-muted">{t('staff.rules.branchCard.text')}</p>
          {loaded.overridden.length === 0 ? (
            <p>{t('staff.rules.branchCard.none')}</p>
          ) : (
            <ul className="st-overrides">
              {loaded.overridden.map((f) => {
                const marked = inherit.includes(f);
                return (
                  <li key={f}>
                    <span className={`vm-badge${marked ? ' st-struck' : ''}`}>{label(f)}</span>
                    <button type="button" className="vm-btn vm-btn--sm vm-btn--ghost" disabled={!mayEdit} onClick={() => setInherit((i) => (marked ? i.filter((x) => x !== f) : [...i, f]))}>
                      {marked ? t('staff.rules.branchCard.keep', { rule: label(f) }) : t('staff.rules.branchCard.useBusiness', { rule: label(f) })}
                    </button>
                  </li>
                );
              })}
            </ul>
          )}
          {mayEdit && loaded.overridden.length > 0 && (
            <button type="button" className="vm-btn vm-btn--danger" onClick={() => void followBusiness()}>
              {t('staff.rules.follow.button')}
            </button>
          )}
        </section>
      )}
      <fieldset className="st-fieldset" disabled={!mayEdit}>
        <legend className="vm-visually-hidden">{t('staff.rules.title')}</legend>
        <LadderEditor rungs={draft.late_deduction_tiers} onChange={(r) => set('late_deduction_tiers', r)} example={example} />
        <TryLadder rungs={ladderOf(draft.late_deduction_tiers)} workingDays={workingDays} salary={salary} onSalary={setSalary} shiftHours={shiftHours} onShiftHours={setShiftHours} />
        <RulesFields draft={draft} set={set} forBranch={forBranch} exampleSalary={salary} mayChangeGender={mayChangeGender} coverInherits={coverInherits} onCoverChoice={onCoverChoice} />
      </fieldset>
      {problems.length > 0 && (
        <ul className="vm-field__error st-problems" role="alert">
          {problems.map((p, i) => (
            <li key={i}>{problemText(p)}</li>
          ))}
        </ul>
      )}
      {mayEdit && (
        <footer className="st-sticky-foot">
          <span className="vm-muted" role="status" data-testid="rules-status">
            {status}
          </span>
          {dirty && (
            <button
              type="button"
              className="vm-btn"
              onClick={() => {
                setDraft(baseline);
                setInherit([]);
                setChosen([]);
                setCoverInherits(forBranch && !loaded.overridden.includes('cover_pay_mode'));
              }}
            >
              {t('staff.rules.discard')}
            </button>
          )}
          <button type="submit" className="vm-btn vm-btn--primary" disabled={ladderInvalid || saving} aria-busy={saving || undefined} data-testid="rules-save">
            {t('staff.common.save')}
          </button>
        </footer>
      )}
    </form>
  );
}
