// "Replenish a branch": what the branch is low on, and what this warehouse can send to bring it
// back to its maximum level; the ticked rows become a transfer to review.
import { useEffect, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { parseDecimal } from '../../frame/format';
import { Checkbox } from '../../frame/ui/Checkbox';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { EmptyBlock, ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { useUiLanguage } from '../../frame/ui/locale';
import { replenishmentQuery, type TransferLocation } from '../api';
import { formatQty } from '../shared/OnHand';
import { useUnitLabel } from '../shared/units';

export interface ReplenishChoice {
  destination: string;
  lines: { ingredientId: string; quantity: number }[];
}

export function ReplenishDialog({ warehouse, branches, onClose, onReview }: { warehouse: TransferLocation; branches: TransferLocation[]; onClose: () => void; onReview: (c: ReplenishChoice) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const [to, setTo] = useState<string | null>(branches.length === 1 ? branches[0]!.id : null);
  const rows = useQuery({ ...replenishmentQuery(warehouse.id, to ?? '_'), enabled: !!to });
  const [picked, setPicked] = useState<Record<string, { on: boolean; qty: string }>>({});
  // Once per branch choice: every row with something suggested is ticked at that quantity.
  useEffect(() => {
    if (!rows.data) return;
    setPicked(Object.fromEntries(rows.data.map((r) => [r.org_ingredient_id, { on: r.suggested > 0, qty: r.suggested > 0 ? String(r.suggested) : '' }])));
  }, [rows.data, to]);
  const chosen = (rows.data ?? []).flatMap((r) => {
    const p = picked[r.org_ingredient_id];
    const q = p ? parseDecimal(p.qty) : null;
    return p?.on && q !== null && q > 0 ? [{ ingredientId: r.org_ingredient_id, quantity: q }] : [];
  });
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      size="lg"
      testId="replenish"
      title={t('inventory.transfers.replenish.title')}
      description={t('inventory.transfers.replenish.description', { warehouse: warehouse.name })}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={!to || chosen.length === 0} onClick={() => onReview({ destination: to!, lines: chosen })}>
            {t('inventory.transfers.replenish.review', { count: chosen.length })}
          </button>
        </>
      )}
    >
      <Select label={t('inventory.transfers.dialog.to')} value={to} onChange={setTo} placeholder={t('inventory.transfers.replenish.pickBranch')} options={branches.map((b) => ({ value: b.id, label: b.name }))} />
      {to &&
        (rows.isPending ? (
          <SkeletonLines count={4} />
        ) : rows.isError ? (
          <ErrorBlock message={t('inventory.transfers.replenish.loadError')} onRetry={() => void rows.refetch()} />
        ) : rows.data.length === 0 ? (
          <EmptyBlock title={t('inventory.transfers.replenish.emptyTitle')} text={t('inventory.transfers.replenish.emptyText')} />
        ) : (
          <div className="vm-table__scroll" tabIndex={0} role="region" aria-label={t('inventory.transfers.replenish.title')}>
            <table className="vm-count__table">
              <thead>
                <tr>
                  <th scope="col"><span className="vm-visually-hidden">{t('inventory.transfers.replenish.send')}</span></th>
                  <th scope="col">{t('inventory.counts.columns.ingredient')}</th>
                  <th scope="col" className="vm-table__num">{t('inventory.transfers.replenish.atBranch')}</th>
                  <th scope="col" className="vm-table__num">{t('inventory.transfers.replenish.coming')}</th>
                  <th scope="col" className="vm-table__num">{t('inventory.transfers.replenish.canSend')}</th>
                  <th scope="col">{t('inventory.transfers.replenish.send')}</th>
                </tr>
              </thead>
              <tbody>
                {rows.data.map((r) => {
                  const unit = unitLabel(r.unit);
                  const p = picked[r.org_ingredient_id] ?? { on: false, qty: '' };
                  return (
                    <tr key={r.org_ingredient_id} data-testid="replenish-row">
                      <td>
                        <Checkbox isSelected={p.on} onChange={(on) => setPicked({ ...picked, [r.org_ingredient_id]: { ...p, on } })} aria-label={r.ingredient_name} />
                      </td>
                      <td>
                        {r.ingredient_name}
                        <div className="vm-inv-sub">{t('inventory.transfers.replenish.level', { min: formatQty(r.par_min, lang), max: formatQty(r.par_max ?? r.par_min, lang) })}</div>
                      </td>
                      <td className="vm-table__num vm-num">{formatQty(r.on_hand, lang)} {unit}</td>
                      <td className="vm-table__num vm-num">{formatQty(r.in_transit + r.open_inbound, lang)} {unit}</td>
                      <td className="vm-table__num vm-num">{formatQty(r.available, lang)} {unit}</td>
                      <td>
                        <input className="vm-input vm-count__input" inputMode="decimal" aria-label={t('inventory.transfers.replenish.sendOf', { name: r.ingredient_name })} value={p.qty} onChange={(e) => setPicked({ ...picked, [r.org_ingredient_id]: { ...p, qty: e.target.value } })} />
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        ))}
    </Dialog>
  );
}
