// "Record waste" at one branch: an ingredient it holds, how much (never more than is on hand),
// why, and a note.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { postInventoryBranchesByBranchIdWaste } from '../../frame/api';
import { parseDecimal } from '../../frame/format';
import { ScopeLink } from '../../frame/layout/ScopeLink';
import { ComboBox } from '../../frame/ui/ComboBox';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { useUiLanguage } from '../../frame/ui/locale';
import { WASTE_REASONS, stockQuery, type StockRow } from '../api';
import { formatQty } from '../shared/OnHand';
import { useInventoryWrite } from '../shared/useInventoryWrite';
import { useUnitLabel } from '../shared/units';

type Reason = (typeof WASTE_REASONS)[number];

/** A wasted quantity is taken only above 0 and up to what is on hand, compared in ten-thousandths. */
export function wasteProblem(text: string, onHand: number | null): 'unreadable' | 'aboveOnHand' | null {
  const q = parseDecimal(text);
  if (q === null || q <= 0) return 'unreadable';
  if (onHand === null || Math.round(q * 10_000) > Math.round(onHand * 10_000)) return 'aboveOnHand';
  return null;
}

export function WasteDialog({ branchId, ingredientId, onClose }: { branchId: string; ingredientId?: string; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const { busy, run } = useInventoryWrite();
  const stock = useQuery(stockQuery(branchId));
  const [chosen, setChosen] = useState<string | null>(ingredientId ?? null);
  const [qty, setQty] = useState('');
  const [reason, setReason] = useState<Reason>('expired');
  const [note, setNote] = useState('');
  const rows = stock.data ?? [];
  const row: StockRow | undefined = rows.find((r) => r.org_ingredient_id === chosen);
  const problem = qty.trim() === '' ? null : wasteProblem(qty, row?.on_hand ?? null);
  const ready = !!row && qty.trim() !== '' && problem === null;
  const hint = (r: StockRow) =>
    r.on_hand > 0
      ? `${formatQty(r.on_hand, lang)} ${unitLabel(r.unit)}`
      : r.on_hand < 0
        ? t('inventory.waste.dialog.belowZero', { qty: formatQty(r.on_hand, lang) })
        : t('inventory.waste.dialog.nothing');

  const record = async () => {
    const body = { org_ingredient_id: chosen, quantity: parseDecimal(qty), reason, note: note.trim() || null };
    if (await run(() => postInventoryBranchesByBranchIdWaste(branchId, body), t('inventory.waste.dialog.done'))) onClose();
  };

  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="waste-dialog"
      title={t('inventory.waste.dialog.title')}
      description={t('inventory.waste.dialog.description')}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={busy || !ready} onClick={() => void record()}>
            {t('inventory.waste.dialog.submit')}
          </button>
        </>
      )}
    >
      {stock.isSuccess && !rows.some((r) => r.has_activity) && (
        <p className="vm-inv-note">
          {t('inventory.waste.dialog.noStock')}{' '}
          <ScopeLink to="/inventory/counts">{t('inventory.waste.dialog.countFirst')}</ScopeLink>
        </p>
      )}
      <ComboBox
        label={t('inventory.waste.dialog.ingredient')}
        options={rows.map((r) => ({ value: r.org_ingredient_id, label: r.ingredient_name, hint: hint(r) }))}
        value={chosen}
        onChange={setChosen}
        emptyText={t('inventory.counts.panel.noMatch')}
        hint={row ? t('inventory.waste.dialog.onHand', { qty: formatQty(row.on_hand, lang), unit: unitLabel(row.unit) }) : undefined}
        testId="waste-ingredient"
      />
      <label className="vm-field">
        <span className="vm-field__label">{t('inventory.waste.dialog.quantity')}</span>
        <input
          className="vm-input"
          inputMode="decimal"
          value={qty}
          onChange={(e) => setQty(e.target.value)}
          aria-invalid={problem !== null || undefined}
          aria-describedby={problem ? 'waste-qty-problem' : undefined}
          data-testid="waste-quantity"
        />
        {problem && (
          <span className="vm-field__error" id="waste-qty-problem" role="alert">
            {problem === 'aboveOnHand' ? t('inventory.waste.dialog.aboveOnHand') : t('inventory.waste.dialog.unreadable')}
          </span>
        )}
      </label>
      <Select<Reason> label={t('inventory.waste.dialog.reason')} value={reason} onChange={setReason} options={WASTE_REASONS.map((r) => ({ value: r, label: t(`inventory.waste.reasons.${r}`) }))} />
      <label className="vm-field">
        <span className="vm-field__label">
          {t('inventory.waste.dialog.note')} ({t('inventory.common.optional')})
        </span>
        <input className="vm-input" value={note} maxLength={500} onChange={(e) => setNote(e.target.value)} />
      </label>
    </Dialog>
  );
}
