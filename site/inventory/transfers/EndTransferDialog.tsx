// Declining a request, or cancelling (withdrawing) a transfer, with a reason.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { postInventoryTransfersByTransferIdCancel, postInventoryTransfersByTransferIdDecline } from '../../frame/api';
import { Dialog } from '../../frame/ui/Dialog';
import type { Transfer } from '../api';
import { useInventoryWrite } from '../shared/useInventoryWrite';

export function EndTransferDialog({ transfer, kind, onClose, onDone }: { transfer: Transfer; kind: 'decline' | 'cancel'; onClose: () => void; onDone: (t: Transfer) => void }) {
  const { t } = useTranslation();
  const { busy, run } = useInventoryWrite();
  const [reason, setReason] = useState('');
  const decline = kind === 'decline';
  const end = async () => {
    const note = reason.trim() || null;
    const write = () =>
      decline ? postInventoryTransfersByTransferIdDecline<Transfer>(transfer.id, { note }) : postInventoryTransfersByTransferIdCancel<Transfer>(transfer.id, { note });
    const toast = decline ? t('inventory.transfers.toasts.declined') : t('inventory.transfers.toasts.cancelled');
    if (await run(write, toast, onDone)) onClose();
  };
  const text = decline
    ? t('inventory.transfers.end.declineText', { to: transfer.destination_branch_name })
    : transfer.status === 'dispatched'
      ? t('inventory.transfers.end.backText', { from: transfer.source_branch_name })
      : t('inventory.transfers.end.nothingMoved');
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      role="alertdialog"
      testId="end-transfer"
      title={decline ? t('inventory.transfers.end.declineTitle', { ref: transfer.reference }) : t('inventory.transfers.end.cancelTitle', { ref: transfer.reference })}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.transfers.end.back')}
          </button>
          <button type="button" className="vm-btn vm-btn--danger" disabled={busy || (decline && reason.trim() === '')} onClick={() => void end()}>
            {decline ? t('inventory.transfers.detail.decline') : t('inventory.transfers.detail.cancel')}
          </button>
        </>
      )}
    >
      <p>{text}</p>
      <label className="vm-field">
        <span className="vm-field__label">
          {t('inventory.transfers.end.reason')}
          {decline ? '' : ` (${t('inventory.common.optional')})`}
        </span>
        <input className="vm-input" value={reason} maxLength={500} onChange={(e) => setReason(e.target.value)} autoFocus />
      </label>
    </Dialog>
  );
}
