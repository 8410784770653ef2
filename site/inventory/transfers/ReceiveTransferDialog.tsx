// "Receive": what arrived of each line. Short lines may say what happened; more than was sent
// needs a note before it can be received.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { postInventoryTransfersByTransferIdReceive } from '../../frame/api';
import { parseDecimal } from '../../frame/format';
import { Dialog } from '../../frame/ui/Dialog';
import { useUiLanguage } from '../../frame/ui/locale';
import type { Transfer } from '../api';
import { formatQty } from '../shared/OnHand';
import { useInventoryWrite } from '../shared/useInventoryWrite';
import { useUnitLabel } from '../shared/units';
import { arrival } from './transfer-rules';

export function ReceiveTransferDialog({ transfer, onClose, onDone }: { transfer: Transfer; onClose: () => void; onDone: (t: Transfer) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const { busy, run } = useInventoryWrite();
  const [typed, setTyped] = useState<Record<string, { qty: string; note: string }>>(() =>
    Object.fromEntries(transfer.lines.map((l) => [l.id, { qty: String(l.qty_sent), note: '' }])),
  );
  const checks = transfer.lines.map((l) => {
    const q = parseDecimal(typed[l.id]!.qty);
    return { line: l, qty: q, result: q === null || q < 0 ? null : arrival(l.qty_sent, q, typed[l.id]!.note.trim() || null) };
  });
  const ready = checks.every((c) => c.result !== null && c.result.kind !== 'needsNote' && c.result.kind !== 'negative');
  const receive = async () => {
    const lines = checks.map((c) => ({ line_id: c.line.id, qty_received: c.qty, note: typed[c.line.id]!.note.trim() || null }));
    if (await run(() => postInventoryTransfersByTransferIdReceive<Transfer>(transfer.id, { lines }), t('inventory.transfers.toasts.received'), onDone)) onClose();
  };
  const set = (id: string, patch: Partial<{ qty: string; note: string }>) => setTyped({ ...typed, [id]: { ...typed[id]!, ...patch } });
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="receive-transfer"
      title={t('inventory.transfers.receive.title', { ref: transfer.reference })}
      description={t('inventory.transfers.receive.description')}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={busy || !ready} onClick={() => void receive()}>
            {t('inventory.transfers.detail.receive')}
          </button>
        </>
      )}
    >
      {checks.map(({ line: l, result }) => {
        const unit = unitLabel(l.unit);
        const over = result?.kind === 'over' || result?.kind === 'needsNote';
        return (
          <fieldset key={l.id} className="vm-inv-box" data-testid="receive-transfer-line">
            <legend>{l.ingredient_name}</legend>
            <p className="vm-inv-sub">{t('inventory.transfers.receive.sent', { qty: `${formatQty(l.qty_sent, lang)} ${unit}` })}</p>
            <label className="vm-field">
              <span className="vm-field__label">{t('inventory.transfers.detail.received')}</span>
              <input className="vm-input vm-count__input" inputMode="decimal" aria-invalid={result === null || undefined} value={typed[l.id]!.qty} onChange={(e) => set(l.id, { qty: e.target.value })} data-testid="received-qty" />
            </label>
            {result?.kind === 'short' && (
              <>
                <p className="vm-inv-warn" data-testid="short-by">
                  {t('inventory.transfers.receive.short', { qty: `${formatQty(-result.difference, lang)} ${unit}` })}
                </p>
                <label className="vm-field">
                  <span className="vm-field__label">{t('inventory.transfers.receive.whatHappened')}</span>
                  <input className="vm-input" value={typed[l.id]!.note} maxLength={500} onChange={(e) => set(l.id, { note: e.target.value })} />
                </label>
              </>
            )}
            {over && (
              <label className="vm-field">
                <span className="vm-field__label">{t('inventory.transfers.receive.why')}</span>
                <input className="vm-input" value={typed[l.id]!.note} maxLength={500} aria-invalid={result?.kind === 'needsNote' || undefined} onChange={(e) => set(l.id, { note: e.target.value })} data-testid="over-note" />
              </label>
            )}
          </fieldset>
        );
      })}
    </Dialog>
  );
}
