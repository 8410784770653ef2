// One transfer beside the list: its route, lines (and what arrived), its events, and the steps
// the person may take on it now.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { ArrowRight, Warehouse } from 'lucide-react';
import { postInventoryTransfersByTransferIdDispatch } from '../../frame/api';
import { formatDateTime, formatMoney } from '../../frame/format';
import { useConfirm } from '../../frame/layout/confirm';
import { useBranches } from '../../frame/layout/data';
import { usePermissions } from '../../frame/permissions';
import { Pill, type Tone } from '../../frame/ui/Pill';
import { Sheet } from '../../frame/ui/Sheet';
import { useUiLanguage } from '../../frame/ui/locale';
import type { LocationKind, Transfer, TransferStatus } from '../api';
import { formatQty, formatSignedQty } from '../shared/OnHand';
import { useInventoryWrite } from '../shared/useInventoryWrite';
import { useUnitLabel } from '../shared/units';
import { EndTransferDialog } from './EndTransferDialog';
import { ReceiveTransferDialog } from './ReceiveTransferDialog';
import { TransferDialog } from './TransferDialog';
import { allowedActions, differenceValue, differs, type TransferActionName } from './transfer-rules';

export const TRANSFER_TONE: Record<TransferStatus, Tone> = { requested: 'info', draft: 'neutral', dispatched: 'accent', received: 'success', cancelled: 'danger' };

export function Place({ name, kind }: { name: string; kind: LocationKind }) {
  return (
    <span className="vm-inv-name">
      {kind === 'warehouse' && <Warehouse size={14} aria-hidden="true" />}
      {name}
    </span>
  );
}

export function Route({ t }: { t: Pick<Transfer, 'source_branch_name' | 'source_kind' | 'destination_branch_name' | 'destination_kind'> }) {
  return (
    <span className="vm-inv-name">
      <Place name={t.source_branch_name} kind={t.source_kind} />
      <ArrowRight size={14} aria-hidden="true" className="vm-inv-arrow" />
      <Place name={t.destination_branch_name} kind={t.destination_kind} />
    </span>
  );
}

export function TransferDetail({ orgId, transfer, onClose, onChanged }: { orgId: string; transfer: Transfer; onClose: () => void; onChanged: (t: Transfer) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const confirm = useConfirm();
  const { run } = useInventoryWrite();
  const { branches } = useBranches(orgId);
  const atSource = usePermissions(transfer.source_branch_id);
  const atDestination = usePermissions(transfer.destination_branch_id);
  const [open, setOpen] = useState<TransferActionName | null>(null);
  const actions = allowedActions(transfer, {
    worksAt: (id) => branches.some((b) => b.id === id),
    can: (key, id) => (id === transfer.source_branch_id ? atSource : atDestination).can(key),
  });
  const value = transfer.status === 'received' ? differenceValue(transfer.lines) : 0;
  const labels: Record<TransferActionName, string> = {
    edit: t('inventory.transfers.detail.edit'),
    accept: t('inventory.transfers.detail.accept'),
    decline: t('inventory.transfers.detail.decline'),
    dispatch: t('inventory.transfers.detail.sendNow'),
    receive: t('inventory.transfers.detail.receive'),
    cancel: transfer.status === 'requested' ? t('inventory.transfers.detail.withdraw') : t('inventory.transfers.detail.cancel'),
  };

  const dispatch = async () => {
    const yes = await confirm({
      title: t('inventory.transfers.detail.sendTitle', { ref: transfer.reference }),
      description: t('inventory.transfers.detail.sendText', { from: transfer.source_branch_name }),
      confirmLabel: t('inventory.transfers.detail.sendNow'),
    });
    if (yes) await run(() => postInventoryTransfersByTransferIdDispatch<Transfer>(transfer.id), t('inventory.transfers.toasts.sent'), onChanged);
  };

  const events = [
    transfer.requested ? ['requested', transfer.requested] : transfer.created ? ['created', transfer.created] : null,
    transfer.dispatched ? ['dispatched', transfer.dispatched] : null,
    transfer.received ? ['received', transfer.received] : null,
    transfer.cancelled ? ['cancelled', transfer.cancelled] : null,
  ].filter((e): e is [string, NonNullable<Transfer['created']>] => e !== null);

  return (
    <Sheet
      isOpen
      onOpenChange={(o) => !o && onClose()}
      testId="transfer-detail"
      width="lg"
      title={
        <span className="vm-inv-name">
          {transfer.reference}
          <Pill tone={TRANSFER_TONE[transfer.status]}>{t(`inventory.transfers.statuses.${transfer.status}`)}</Pill>
        </span>
      }
      description={<Route t={transfer} />}
      footer={() => (
        <div className="vm-inv-actions">
          {actions.map((a) => (
            <button key={a} type="button" className={`vm-btn${a === 'dispatch' || a === 'receive' || a === 'accept' ? ' vm-btn--primary' : a === 'cancel' || a === 'decline' ? ' vm-btn--danger' : ''}`} onClick={() => (a === 'dispatch' ? void dispatch() : setOpen(a))}>
              {labels[a]}
            </button>
          ))}
        </div>
      )}
    >
      <table className="vm-count__table" aria-label={t('inventory.transfers.detail.lines')}>
        <thead>
          <tr>
            <th scope="col">{t('inventory.counts.columns.ingredient')}</th>
            <th scope="col" className="vm-table__num">{transfer.status === 'requested' ? t('inventory.transfers.detail.asked') : t('inventory.transfers.detail.sent')}</th>
            {transfer.status === 'received' && <th scope="col" className="vm-table__num">{t('inventory.transfers.detail.received')}</th>}
          </tr>
        </thead>
        <tbody>
          {transfer.lines.map((l) => (
            <tr key={l.id} data-testid="transfer-detail-line">
              <td>
                {l.ingredient_name}
                {l.note && <div className="vm-inv-sub">{l.note}</div>}
              </td>
              <td className="vm-table__num vm-num">{formatQty(l.qty_sent, lang)} {unitLabel(l.unit)}</td>
              {transfer.status === 'received' && (
                <td className="vm-table__num vm-num">
                  {l.qty_received === null ? '—' : `${formatQty(l.qty_received, lang)} ${unitLabel(l.unit)}`}
                  {differs(l) && (
                    <div className={`vm-inv-sub ${l.qty_received! < l.qty_sent ? 'vm-inv-minus' : 'vm-inv-warn'}`} data-testid="line-difference">
                      {formatSignedQty(l.qty_received! - l.qty_sent, lang)} {unitLabel(l.unit)}
                    </div>
                  )}
                </td>
              )}
            </tr>
          ))}
        </tbody>
      </table>
      {Math.abs(value) > 0.5 && (
        <p className={value < 0 ? 'vm-inv-minus' : 'vm-inv-warn'} data-testid="transfer-value">
          {value < 0 ? t('inventory.transfers.detail.lost', { value: formatMoney(Math.abs(value), { lang }) }) : t('inventory.transfers.detail.more', { value: formatMoney(value, { lang }) })}
        </p>
      )}
      {transfer.note && <p className="vm-inv-note">{transfer.note}</p>}
      {transfer.cancel_note && <p className="vm-inv-note">{transfer.cancel_note}</p>}
      <ul className="vm-inv-list" aria-label={t('inventory.transfers.detail.events')}>
        {events.map(([kind, e]) => (
          <li key={kind}>
            <strong>{t(`inventory.transfers.events.${kind}`)}</strong>
            <span className="vm-muted">{[e.by_name, formatDateTime(e.at, { lang })].filter(Boolean).join(' · ')}</span>
          </li>
        ))}
      </ul>
      {(open === 'edit' || open === 'accept') && <TransferDialog orgId={orgId} mode={open} existing={transfer} onClose={() => setOpen(null)} onSaved={onChanged} />}
      {open === 'receive' && <ReceiveTransferDialog transfer={transfer} onClose={() => setOpen(null)} onDone={onChanged} />}
      {(open === 'decline' || open === 'cancel') && <EndTransferDialog transfer={transfer} kind={open} onClose={() => setOpen(null)} onDone={onChanged} />}
    </Sheet>
  );
}
