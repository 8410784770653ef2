// "Receive order": what arrived against each line, with its invoice total, and the order's
// delivery history.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { postPurchasingOrdersByOrderIdReceive } from '../../frame/api';
import { delivery_cost } from '../../frame/core';
import { formatDateTime, formatMoney, parseDecimal } from '../../frame/format';
import { Dialog } from '../../frame/ui/Dialog';
import { Pill } from '../../frame/ui/Pill';
import { SkeletonLines } from '../../frame/ui/StateBlock';
import { Tabs } from '../../frame/ui/Tabs';
import { useUiLanguage } from '../../frame/ui/locale';
import { orderQuery, receiptsQuery, type OrderLineDetail } from '../api';
import { formatQty, formatSignedQty } from '../shared/OnHand';
import { useInventoryWrite } from '../shared/useInventoryWrite';
import { useUnitLabel } from '../shared/units';
import { totalPiastres } from './order-lines';

const remainingOf = (l: OrderLineDetail) => Math.max(0, Math.round((l.quantity_ordered - l.quantity_received) * 1000) / 1000);

export function ReceiveOrderDialog({ orderId, onClose }: { orderId: string; onClose: () => void }) {
  const { t } = useTranslation();
  const order = useQuery(orderQuery(orderId));
  const [tab, setTab] = useState<'receive' | 'history'>('receive');
  const o = order.data;
  const title = o?.supplier_name ? `${t('inventory.purchasing.receive.title')} · ${o.supplier_name}` : t('inventory.purchasing.receive.title');
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} size="lg" testId="receive-order" title={title} description={t('inventory.purchasing.receive.description')}>
      <Tabs
        label={t('inventory.purchasing.receive.title')}
        selected={tab}
        onSelect={setTab}
        tabs={[
          { id: 'receive', label: t('inventory.purchasing.receive.tab') },
          { id: 'history', label: t('inventory.purchasing.receive.history') },
        ]}
      >
        {tab === 'receive' ? <ReceiveTab orderId={orderId} onClose={onClose} /> : <HistoryTab orderId={orderId} />}
      </Tabs>
    </Dialog>
  );
}

function ReceiveTab({ orderId, onClose }: { orderId: string; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const { busy, run } = useInventoryWrite();
  const order = useQuery(orderQuery(orderId));
  const [typed, setTyped] = useState<Record<string, { qty?: string; total?: string }>>({});
  const o = order.data;
  if (!o) return <SkeletonLines count={3} />;
  const closed = o.status === 'received' || o.status === 'cancelled';
  const qtyText = (l: OrderLineDetail) => typed[l.id]?.qty ?? (remainingOf(l) > 0 ? String(remainingOf(l)) : '');
  const entries = o.lines.flatMap((l) => {
    const q = parseDecimal(qtyText(l));
    if (closed || remainingOf(l) <= 0 || q === null || q <= 0) return [];
    const total = totalPiastres(typed[l.id]?.total ?? '');
    return [{ line_id: l.id, quantity_received: q, line_cost: total, unit_cost: null }];
  });
  const receive = async () => {
    if (entries.length === 0) return;
    if (await run(() => postPurchasingOrdersByOrderIdReceive(orderId, { lines: entries }), t('inventory.purchasing.receive.done'))) onClose();
  };
  return (
    <>
      <div className="vm-table__scroll" tabIndex={0} role="region" aria-label={t('inventory.purchasing.receive.tab')}>
        <table className="vm-count__table">
          <thead>
            <tr>
              <th scope="col">{t('inventory.purchasing.receive.name')}</th>
              <th scope="col" className="vm-table__num">{t('inventory.purchasing.receive.ordered')}</th>
              <th scope="col" className="vm-table__num">{t('inventory.purchasing.receive.already')}</th>
              <th scope="col" className="vm-table__num">{t('inventory.purchasing.receive.remaining')}</th>
              <th scope="col">{t('inventory.purchasing.receive.receiving')}</th>
              <th scope="col">{t('inventory.purchasing.receive.invoiceTotal')}</th>
            </tr>
          </thead>
          <tbody>
            {o.lines.map((l) => {
              const disabled = closed || remainingOf(l) <= 0;
              const q = parseDecimal(qtyText(l));
              const estimate = q !== null && q >= 0 ? delivery_cost(q, null, null, l.line_cost, l.quantity_ordered) : null;
              const unit = unitLabel(l.purchase_unit);
              return (
                <tr key={l.id} data-testid="receive-line" data-ingredient={l.ingredient_name}>
                  <td>{l.ingredient_name}</td>
                  <td className="vm-table__num vm-num">{formatQty(l.quantity_ordered, lang)} {unit}</td>
                  <td className="vm-table__num vm-num">{formatQty(l.quantity_received, lang)} {unit}</td>
                  <td className="vm-table__num vm-num">{formatQty(remainingOf(l), lang)} {unit}</td>
                  <td>
                    <input
                      className="vm-input vm-count__input"
                      inputMode="decimal"
                      aria-label={t('inventory.purchasing.receive.receivingOf', { name: l.ingredient_name })}
                      disabled={disabled}
                      value={disabled ? '' : qtyText(l)}
                      onChange={(e) => setTyped({ ...typed, [l.id]: { ...typed[l.id], qty: e.target.value } })}
                    />
                  </td>
                  <td>
                    <input
                      className="vm-input vm-count__input"
                      inputMode="decimal"
                      aria-label={t('inventory.purchasing.receive.invoiceOf', { name: l.ingredient_name })}
                      disabled={disabled}
                      placeholder={typeof estimate === 'number' ? (estimate / 100).toFixed(2) : '—'}
                      value={typed[l.id]?.total ?? ''}
                      onChange={(e) => setTyped({ ...typed, [l.id]: { ...typed[l.id], total: e.target.value } })}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      {!closed && (
        <div className="vm-dialog-panel__actions">
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={busy || order.isFetching || entries.length === 0} onClick={() => void receive()}>
            {t('inventory.purchasing.receive.submit')}
          </button>
        </div>
      )}
    </>
  );
}

function HistoryTab({ orderId }: { orderId: string }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const receipts = useQuery(receiptsQuery(orderId));
  if (receipts.isPending) return <SkeletonLines count={2} />;
  const list = receipts.data ?? [];
  if (list.length === 0) return <p className="vm-muted">{t('inventory.purchasing.receive.noHistory')}</p>;
  return (
    <div className="vm-inv-receipts">
      {list.map((r) => (
        <section key={r.id} className="vm-inv-box" data-testid="receipt">
          <h3 className="vm-inv-name">
            {formatDateTime(r.received_at, { lang })}
            {r.is_return && <Pill tone="danger">{t('inventory.purchasing.receive.return')}</Pill>}
            <span className="vm-muted vm-inv-sub">{r.received_by_name ?? r.received_by ?? ''}</span>
          </h3>
          <table className="vm-count__table">
            <tbody>
              {r.lines.map((l) => (
                <tr key={l.id}>
                  <td>{l.ingredient_name}</td>
                  <td className="vm-table__num vm-num">{formatSignedQty(l.quantity, lang)} {unitLabel(l.unit)}</td>
                  <td className="vm-table__num vm-num">{l.line_cost === null ? '—' : formatMoney(l.line_cost, { lang })}</td>
                  <td className="vm-table__num vm-num">{l.unit_cost_exact === null ? '—' : (l.unit_cost_exact / 100).toFixed(6)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </section>
      ))}
    </div>
  );
}
