// The ingredient drawer: the branch's on-hand figure and last count, its reorder levels, and
// its stock history, newest first.
import { useEffect, useState, type ReactNode } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { getErrorMessage, postStocktakesBranchesByBranchId, putInventoryBranchesByBranchIdStockByIngredientIdPar } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatDateTime, formatMoney } from '../../frame/format';
import { ScopeLink, useScopeNavigate } from '../../frame/layout/ScopeLink';
import { NumberInput } from '../../frame/controls/NumberInput';
import { Sheet } from '../../frame/ui/Sheet';
import { EmptyBlock, ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { useUiLanguage } from '../../frame/ui/locale';
import { isOpenCount, movementsQuery, stocktakesQuery, useInventoryRefresh, type CatalogEntry, type Movement, type StockRow } from '../api';
import { OnHand, formatQty, formatSignedQty } from '../shared/OnHand';
import { useUnitLabel } from '../shared/units';

export interface IngredientDrawerProps {
  entry: CatalogEntry;
  branchId: string | null;
  stock: StockRow | null;
  /** The branch's stock rows are still on their way. */
  stockLoading?: boolean;
  onClose: () => void;
  onEdit: () => void;
  /** Footer buttons that other parts of inventory add (waste). */
  extraActions?: ReactNode;
}

export function IngredientDrawer({ entry, branchId, stock, stockLoading = false, onClose, onEdit, extraActions }: IngredientDrawerProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const branchCost = !!stock?.has_activity && stock.cost_per_unit !== null;
  const cost = branchCost ? stock!.cost_per_unit : entry.cost_per_unit;
  return (
    <Sheet
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="ingredient-drawer"
      title={entry.name}
      description={
        <span className="vm-inv-name">
          <span className="vm-badge vm-badge--muted">{entry.category_name}</span>
          <span>
            {branchCost ? t('inventory.drawer.branchCost') : t('inventory.drawer.standardCost')}: {formatMoney(cost, { lang })}
            {entry.supplier_name ? ` · ${entry.supplier_name}` : ''}
          </span>
        </span>
      }
      footer={() => (
        <div className="vm-inv-actions">
          <button type="button" className="vm-btn" onClick={onEdit}>
            {t('inventory.drawer.edit')}
          </button>
          {extraActions}
          <ScopeLink to="/menu/recipes" className="vm-btn vm-btn--ghost">
            {t('inventory.drawer.viewRecipes')}
          </ScopeLink>
        </div>
      )}
    >
      {!branchId ? (
        <p className="vm-muted">{t('inventory.common.noBranch')}</p>
      ) : stockLoading ? (
        <SkeletonLines count={4} />
      ) : (
        <BranchStock entry={entry} branchId={branchId} stock={stock} onLeave={onClose} />
      )}
    </Sheet>
  );
}

function BranchStock({ entry, branchId, stock, onLeave }: { entry: CatalogEntry; branchId: string; stock: StockRow | null; onLeave: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const refresh = useInventoryRefresh();
  const goTo = useScopeNavigate();
  const counts = useQuery(stocktakesQuery(branchId));
  const [starting, setStarting] = useState(false);

  const countThis = async () => {
    setStarting(true);
    try {
      const open = (counts.data ?? []).some(isOpenCount);
      if (!open) {
        await postStocktakesBranchesByBranchId(branchId, { note: null, category_id: null, org_ingredient_ids: [entry.id] });
        await refresh();
      }
      onLeave();
      goTo('/inventory/counts');
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setStarting(false);
    }
  };

  return (
    <>
      <section className="vm-inv-box" aria-labelledby="drawer-onhand">
        <h3 id="drawer-onhand">{t('inventory.drawer.onHand')}</h3>
        <OnHand qty={stock?.on_hand ?? 0} unit={entry.unit} size="lg" />
        <p className="vm-muted">
          {stock?.last_counted_at ? t('inventory.drawer.lastCounted', { when: formatDateTime(stock.last_counted_at, { lang }) }) : t('inventory.drawer.neverCounted')}
        </p>
        <button type="button" className="vm-btn" onClick={() => void countThis()} disabled={starting || counts.isPending} aria-busy={starting || undefined}>
          {t('inventory.drawer.countThis')}
        </button>
      </section>
      <ReorderLevels key={`${branchId}:${entry.id}:${stock?.par_min}:${stock?.par_max}`} entry={entry} branchId={branchId} stock={stock} />
      <History entry={entry} branchId={branchId} />
    </>
  );
}

function ReorderLevels({ entry, branchId, stock }: { entry: CatalogEntry; branchId: string; stock: StockRow | null }) {
  const { t } = useTranslation();
  const unitLabel = useUnitLabel();
  const refresh = useInventoryRefresh();
  const [min, setMin] = useState<number | null>(stock?.par_min ?? null);
  const [max, setMax] = useState<number | null>(stock?.par_max ?? null);
  const [problem, setProblem] = useState(false);
  const [saving, setSaving] = useState(false);
  useEffect(() => {
    setMin(stock?.par_min ?? null);
    setMax(stock?.par_max ?? null);
  }, [stock?.par_min, stock?.par_max]);
  const save = async () => {
    setSaving(true);
    try {
      await putInventoryBranchesByBranchIdStockByIngredientIdPar(branchId, entry.id, { par_min: min, par_max: max });
      await refresh();
      toasts.success(t('inventory.common.saved'));
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setSaving(false);
    }
  };
  return (
    <section className="vm-inv-box" aria-labelledby="drawer-levels">
      <h3 id="drawer-levels">{t('inventory.drawer.reorderLevels')}</h3>
      <div className="vm-inv-fields">
        <NumberInput label={`${t('inventory.editor.reorderPoint')} (${unitLabel(entry.unit)})`} value={min} onChange={setMin} min={0} decimals={4} allowEmpty onProblem={(m) => setProblem(m !== null)} />
        <NumberInput label={t('inventory.editor.orderUpTo')} value={max} onChange={setMax} min={0} decimals={4} allowEmpty onProblem={(m) => setProblem(m !== null)} />
      </div>
      <button type="button" className="vm-btn vm-btn--primary" onClick={() => void save()} disabled={saving || problem} aria-busy={saving || undefined}>
        {t('inventory.common.save')}
      </button>
    </section>
  );
}

function History({ entry, branchId }: { entry: CatalogEntry; branchId: string }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const history = useQuery(movementsQuery(branchId, entry.id));
  const moves: Movement[] = history.data?.data ?? [];
  return (
    <section className="vm-inv-box" aria-labelledby="drawer-history" data-testid="stock-history">
      <h3 id="drawer-history">{t('inventory.drawer.history')}</h3>
      {history.isPending ? (
        <SkeletonLines count={4} />
      ) : history.isError ? (
        <ErrorBlock message={t('inventory.drawer.historyError')} onRetry={() => void history.refetch()} />
      ) : moves.length === 0 ? (
        <EmptyBlock title={t('inventory.drawer.noMovements')} />
      ) : (
        <ul className="vm-inv-list">
          {moves.map((m) => (
            <li key={m.id} data-testid="movement">
              <div>
                <strong>{t(`inventory.movement.${m.movement_type}`)}</strong>
                <div className="vm-inv-sub">{formatDateTime(m.created_at, { lang })}</div>
                {m.note && <div className="vm-inv-sub">{m.note}</div>}
              </div>
              <div style={{ textAlign: 'end' }}>
                <div className={`vm-num ${m.quantity > 0 ? 'vm-inv-plus' : m.quantity < 0 ? 'vm-inv-minus' : ''}`} data-testid="movement-qty">
                  {formatSignedQty(m.quantity, lang)} {unitLabel(m.unit)}
                </div>
                <div className="vm-inv-sub vm-num" data-testid="movement-balance">
                  {t('inventory.drawer.balance', { qty: `${formatQty(m.balance_after, lang)} ${unitLabel(m.unit)}` })}
                </div>
              </div>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
