// The open count while it is being entered: each line's book stock, the typed figure, the
// difference and its value, a reason where the tolerance flags it; saved as typing pauses.
import { useEffect, useMemo, useRef, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { TriangleAlert } from 'lucide-react';
import { getErrorMessage, postStocktakesByStocktakeIdCancel, postStocktakesByStocktakeIdFinalize, putStocktakesByStocktakeIdItems } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatDateTime, formatMoney, formatNumber } from '../../frame/format';
import { useConfirm } from '../../frame/layout/confirm';
import { ScopeLink } from '../../frame/layout/ScopeLink';
import { useSchemaSearch } from '../../frame/routes/hooks';
import { SCHEMAS } from '../../frame/routes/schemas';
import { ComboBox } from '../../frame/ui/ComboBox';
import { Pill } from '../../frame/ui/Pill';
import { Select } from '../../frame/ui/Select';
import { EmptyBlock, ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { useUiLanguage } from '../../frame/ui/locale';
import { VARIANCE_REASONS, catalogQuery, stocktakeQuery, useInventoryRefresh, type CatalogEntry, type VarianceReason } from '../api';
import { formatQty, formatSignedQty } from '../shared/OnHand';
import { useUnitLabel } from '../shared/units';
import { CountTableHead } from './CountTableHead';
import { CountAutosave } from './autosave';
import { countedOf, filterWorked, needsReason, netDifference, panelLines, workLine, type CountFilter, type Typed, type Worked } from './lines';

export const REREAD_MS = 30_000;
const SEARCH_WAIT_MS = 250;

export function OpenCountPanel({ countId, orgId, onFinalized }: { countId: string; orgId: string; onFinalized: (id: string) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const refresh = useInventoryRefresh();
  const confirm = useConfirm();
  const list = useSchemaSearch(SCHEMAS['/inventory/counts']);
  const count = useQuery({ ...stocktakeQuery(countId), refetchInterval: REREAD_MS });
  const catalog = useQuery(catalogQuery(orgId));
  const [typed, setTyped] = useState<Record<string, Typed>>({});
  const [added, setAdded] = useState<CatalogEntry[]>([]);
  const [saving, setSaving] = useState(false);
  const [finalizing, setFinalizing] = useState(false);
  const seeded = useRef<string | null>(null);
  const typedRef = useRef(typed);
  typedRef.current = typed;

  const lines = useMemo(() => panelLines(count.data?.items ?? [], added), [count.data, added]);
  const linesRef = useRef(lines);
  linesRef.current = lines;
  const autosave = useMemo(
    () =>
      new CountAutosave({
        lineIds: () => linesRef.current.map((l) => l.org_ingredient_id),
        figureOf: (id) => ({ counted: countedOf(typedRef.current[id]?.text), reason: typedRef.current[id]?.reason ?? null }),
        put: (items) => putStocktakesByStocktakeIdItems(countId, { items }),
        onSaving: setSaving,
        onError: (error) => toasts.error(getErrorMessage(error)),
      }),
    [countId],
  );
  useEffect(() => () => autosave.stop(), [autosave]);

  // The figures are taken from the service once, when the count first loads; later re-reads
  // refresh book stock and lines but never what is being typed.
  useEffect(() => {
    if (!count.data || seeded.current === countId) return;
    seeded.current = countId;
    const initial: Record<string, Typed> = {};
    for (const item of count.data.items)
      if (item.counted_qty !== null || item.variance_reason) initial[item.org_ingredient_id] = { text: item.counted_qty === null ? '' : String(item.counted_qty), reason: item.variance_reason };
    setTyped(initial);
    autosave.seed(count.data.items.filter((i) => i.counted_qty !== null).map((i) => i.org_ingredient_id));
  }, [count.data, countId, autosave]);

  const threshold = count.data?.variance_threshold_pct ?? null;
  const worked = useMemo(() => lines.map((l) => workLine(l, typed[l.org_ingredient_id], threshold)), [lines, typed, threshold]);
  const categories = useMemo(() => {
    const seen = new Map<string, string>();
    for (const l of lines) seen.set(l.category_id, l.category_name);
    return [...seen].map(([value, label]) => ({ value, label }));
  }, [lines]);
  // A category no line has any more is no filter at all.
  useEffect(() => {
    if (list.search.ccat && categories.length > 0 && !categories.some((c) => c.value === list.search.ccat)) list.set({ ccat: '' }, { replace: true });
  }, [categories, list]);
  const shown = filterWorked(worked, list.search.cq, categories.length >= 2 ? list.search.ccat : '', list.search.cfilter);
  const done = worked.filter((w) => w.counted !== null).length;
  const missingReasons = worked.filter(needsReason).length;
  const net = netDifference(worked);

  const edit = (id: string, patch: Partial<Typed>) => {
    setTyped((prev) => {
      const next = { ...prev, [id]: { text: prev[id]?.text ?? '', reason: prev[id]?.reason ?? null, ...patch } };
      typedRef.current = next;
      return next;
    });
    autosave.changed();
  };

  const finalize = async () => {
    if (missingReasons > 0) {
      toasts.error(t('inventory.counts.panel.reasonMissing'));
      return;
    }
    setFinalizing(true);
    try {
      if (!(await autosave.flush())) return;
      await postStocktakesByStocktakeIdFinalize(countId);
      autosave.stop();
      await refresh();
      onFinalized(countId);
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setFinalizing(false);
    }
  };

  const discard = async () => {
    const yes = await confirm({ title: t('inventory.counts.discard.title'), description: t('inventory.counts.discard.text'), confirmLabel: t('inventory.counts.panel.cancel'), destructive: true });
    if (!yes) return;
    autosave.stop();
    try {
      await postStocktakesByStocktakeIdCancel(countId);
      await refresh();
    } catch (error) {
      toasts.error(getErrorMessage(error));
    }
  };

  if (!count.data) {
    return (
      <section className="vm-inv-panel" data-testid="open-count">
        {count.isError ? <ErrorBlock message={t('inventory.counts.panel.loadError')} onRetry={() => void count.refetch()} /> : <SkeletonLines count={5} />}
      </section>
    );
  }
  const catalogEmpty = catalog.data?.length === 0 && lines.length === 0;
  const newHere = lines.filter((l) => l.isNew).length;
  const pickable = (catalog.data ?? []).filter((e) => e.is_active && !lines.some((l) => l.org_ingredient_id === e.id));

  return (
    <section className="vm-inv-panel vm-count" aria-labelledby="open-count-title" data-testid="open-count">
      <div className="vm-inv-panel__head">
        <h2 className="vm-inv-panel__title" id="open-count-title">
          {t('inventory.counts.panel.title')}
          <Pill tone="accent">{t('inventory.counts.status.in_progress')}</Pill>
          <span className="vm-muted vm-inv-sub">{formatDateTime(count.data.started_at, { lang })}</span>
        </h2>
        <span className="vm-inv-actions">
          {saving && (
            <span className="vm-muted" role="status" data-testid="count-saving">
              {t('inventory.counts.panel.saving')}
            </span>
          )}
          <span className="vm-badge vm-badge--muted" data-testid="count-progress">
            {t('inventory.counts.panel.progress', { done: formatNumber(done, { lang }), total: formatNumber(lines.length, { lang }) })}
          </span>
        </span>
      </div>
      {catalogEmpty ? (
        <EmptyBlock
          title={t('inventory.counts.panel.emptyCatalog.title')}
          text={t('inventory.counts.panel.emptyCatalog.text')}
          action={
            <ScopeLink to="/inventory/ingredients" className="vm-btn">
              {t('inventory.ingredients.new')}
            </ScopeLink>
          }
        />
      ) : (
        <>
          {newHere > 0 && (
            <p className="vm-inv-note">
              <TriangleAlert size={16} aria-hidden="true" />
              {t('inventory.counts.panel.newNote', { count: newHere })}
            </p>
          )}
          <div className="vm-filterbar" role="search">
            <div className="vm-filterbar__filters">
              <SearchBox value={list.search.cq} onChange={(cq) => list.set({ cq }, { replace: true })} placeholder={t('inventory.counts.panel.search')} label={t('inventory.counts.panel.search')} debounceMs={SEARCH_WAIT_MS} />
              {categories.length >= 2 && (
                <Select label={t('inventory.counts.panel.category')} hideLabel value={list.search.ccat || '_all'} onChange={(v) => list.set({ ccat: v === '_all' ? '' : v }, { replace: true })} options={[{ value: '_all', label: t('inventory.counts.panel.allCategories') }, ...categories]} />
              )}
              <div className="vm-segments" role="group" aria-label={t('inventory.counts.panel.show')}>
                {(['all', 'uncounted', 'counted', 'flagged'] as CountFilter[]).map((f) => (
                  <button key={f} type="button" className="vm-btn vm-btn--sm" aria-pressed={list.search.cfilter === f} onClick={() => list.set({ cfilter: f }, { replace: true })}>
                    {t(`inventory.counts.panel.filter.${f}`)}
                  </button>
                ))}
              </div>
              {count.data.scope?.kind && count.data.scope.kind !== 'full' && (
                <ComboBox<string>
                  label={t('inventory.counts.panel.addItem')}
                  hideLabel
                  placeholder={t('inventory.counts.panel.addItem')}
                  emptyText={t('inventory.counts.panel.noMatch')}
                  value={null}
                  options={pickable.map((e) => ({ value: e.id, label: e.name, hint: e.category_name }))}
                  onChange={(id) => {
                    const entry = pickable.find((e) => e.id === id);
                    if (entry) setAdded((prev) => [...prev, entry]);
                  }}
                />
              )}
            </div>
          </div>
          <div className="vm-table__scroll vm-count__lines" tabIndex={0} role="region" aria-label={t('inventory.counts.panel.title')}>
            <table className="vm-count__table" aria-label={t('inventory.counts.panel.title')}>
              <CountTableHead />
              <tbody>
                {shown.length === 0 && (
                  <tr>
                    <td colSpan={6} className="vm-table__state">{t('inventory.counts.panel.noResults')}</td>
                  </tr>
                )}
                {shown.map((w) => (
                  <CountRow key={w.line.org_ingredient_id} worked={w} text={typed[w.line.org_ingredient_id]?.text ?? ''} unitLabel={unitLabel} lang={lang} onText={(text) => edit(w.line.org_ingredient_id, { text })} onReason={(reason) => edit(w.line.org_ingredient_id, { reason })} />
                ))}
              </tbody>
            </table>
          </div>
          <p className="vm-muted vm-inv-sub">{t('inventory.counts.bookNote')}</p>
        </>
      )}
      <div className="vm-count__foot">
        <div className="vm-inv-actions">
          <span>
            {t('inventory.counts.panel.net')}{' '}
            <strong className={`vm-num ${net < 0 ? 'vm-inv-minus' : net > 0 ? 'vm-inv-plus' : ''}`} data-testid="count-net">
              {formatMoney(net, { lang, signed: true })}
            </strong>
          </span>
          {missingReasons > 0 && (
            <Pill tone="warning" testId="count-need-reason">
              {t('inventory.counts.panel.needReason', { count: missingReasons })}
            </Pill>
          )}
        </div>
        <div className="vm-inv-actions">
          <button type="button" className="vm-btn" onClick={() => void discard()} disabled={finalizing}>
            {t('inventory.counts.panel.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" onClick={() => void finalize()} disabled={finalizing || missingReasons > 0 || lines.length === 0} aria-busy={finalizing || undefined}>
            {t('inventory.counts.panel.finalize')}
          </button>
        </div>
      </div>
    </section>
  );
}

interface RowProps {
  worked: Worked;
  text: string;
  unitLabel: (unit: string) => string;
  lang: 'en' | 'ar';
  onText: (text: string) => void;
  onReason: (reason: VarianceReason) => void;
}

function CountRow({ worked: w, text, unitLabel, lang, onText, onReason }: RowProps) {
  const { t } = useTranslation();
  const l = w.line;
  const unit = unitLabel(l.unit);
  const unreadable = text.trim() !== '' && w.counted === null;
  const signed = (n: number) => `${formatSignedQty(n, lang)} ${unit}`;
  return (
    <tr className={w.flagged ? 'vm-count__row--flagged' : undefined} data-testid="count-line" data-ingredient={l.ingredient_name}>
      <td>
        <div className="vm-inv-name">
          <strong>{l.ingredient_name}</strong>
          {l.isNew && <Pill tone="info">{t('inventory.counts.panel.newHere')}</Pill>}
          {w.flagged && <Pill tone="warning">{t('inventory.counts.panel.flagged')}</Pill>}
        </div>
        <div className="vm-inv-sub">{l.category_name}</div>
      </td>
      <td className="vm-table__num">
        <span className="vm-num">
          {formatQty(l.book_qty, lang)} {unit}
        </span>
        {w.moved && <div className="vm-inv-sub">{t('inventory.counts.panel.wasAtStart', { qty: `${formatQty(l.opening_qty, lang)} ${unit}` })}</div>}
      </td>
      <td>
        <input
          className="vm-input vm-count__input"
          inputMode="decimal"
          aria-label={t('inventory.counts.panel.countedOf', { name: l.ingredient_name })}
          aria-invalid={unreadable || undefined}
          value={text}
          onChange={(e) => onText(e.target.value)}
          data-testid="counted-input"
        />
      </td>
      <td className="vm-table__num vm-num">{w.difference === null ? <span className="vm-muted">{t('inventory.counts.panel.notCounted')}</span> : signed(w.difference)}</td>
      <td className="vm-table__num vm-num">{w.value === null ? '—' : formatMoney(w.value, { lang, signed: true })}</td>
      <td>
        {w.flagged ? (
          <Select<VarianceReason>
            label={t('inventory.counts.columns.reason')}
            hideLabel
            value={w.reason}
            placeholder={t('inventory.counts.panel.pickReason')}
            error={w.reason ? undefined : t('inventory.counts.panel.reasonNeeded')}
            onChange={onReason}
            options={VARIANCE_REASONS.map((r) => ({ value: r, label: t(`inventory.counts.reasons.${r}`) }))}
            testId="reason-select"
          />
        ) : (
          '—'
        )}
      </td>
    </tr>
  );
}
