// The Today screen's two short lists: the deliveries arriving today and today's waste.
import { useState, type ReactNode } from 'react';
import { useQuery, type UseQueryResult } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { ArrowUpRight, Trash2, Truck } from 'lucide-react';
import { formatDate } from '../../frame/format';
import { useDayClock } from '../../frame/layout/useScope';
import { EmptyBlock, ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { useUiLanguage } from '../../frame/ui/locale';
import { orderRef, wasteQuery, type PurchaseOrder } from '../api';
import { ReceiveOrderDialog } from '../dialogs/ReceiveOrderDialog';
import { WasteDialog } from '../dialogs/WasteDialog';
import { formatQty } from '../shared/OnHand';
import { useUnitLabel } from '../shared/units';

export const TODAY_LIST_SIZE = 8;

function Panel({ id, icon, title, action, children }: { id: string; icon: ReactNode; title: string; action?: ReactNode; children: ReactNode }) {
  return (
    <section className="vm-inv-panel" aria-labelledby={id} data-testid={id}>
      <div className="vm-inv-panel__head">
        <h2 className="vm-inv-panel__title" id={id}>
          {icon}
          {title}
        </h2>
        {action}
      </div>
      {children}
    </section>
  );
}

export function ArrivingToday({ deliveries }: { deliveries: UseQueryResult<PurchaseOrder[]> }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const [receiving, setReceiving] = useState<string | null>(null);
  const rows = (deliveries.data ?? []).slice(0, TODAY_LIST_SIZE);
  return (
    <Panel id="arriving-today" icon={<Truck size={18} aria-hidden="true" />} title={t('inventory.today.arriving.title')}>
      {deliveries.isPending ? (
        <SkeletonLines count={3} />
      ) : deliveries.isError ? (
        <ErrorBlock message={t('inventory.today.arriving.loadError')} onRetry={() => void deliveries.refetch()} />
      ) : rows.length === 0 ? (
        <EmptyBlock title={t('inventory.today.arriving.empty')} />
      ) : (
        <ul className="vm-inv-list">
          {rows.map((o) => (
            <li key={o.id} data-testid="delivery">
              <div>
                <strong>{orderRef(o)}</strong> · {o.supplier_name ?? '—'}
                <div className="vm-inv-sub">{o.expected_at ? formatDate(o.expected_at, { lang }) : '—'}</div>
              </div>
              <button type="button" className="vm-btn vm-btn--sm" onClick={() => setReceiving(o.id)}>
                {t('inventory.purchasing.receive.submit')}
              </button>
            </li>
          ))}
        </ul>
      )}
      {receiving && <ReceiveOrderDialog orderId={receiving} onClose={() => setReceiving(null)} />}
    </Panel>
  );
}

export function TodaysWaste({ branchId, mayRecord }: { branchId: string | null; mayRecord: boolean }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const clock = useDayClock();
  const [logging, setLogging] = useState(false);
  const waste = useQuery({ ...wasteQuery(branchId ?? '_', { limit: 100, offset: 0 }), enabled: !!branchId });
  const startOfToday = clock.bounds(clock.today)[0];
  const today = (waste.data?.data ?? []).filter((w) => Date.parse(w.created_at) >= startOfToday).slice(0, TODAY_LIST_SIZE);
  return (
    <Panel
      id="todays-waste"
      icon={<Trash2 size={18} aria-hidden="true" />}
      title={t('inventory.today.waste.title')}
      action={
        mayRecord && (
          <button type="button" className="vm-btn vm-btn--sm" disabled={!branchId} onClick={() => setLogging(true)}>
            {t('inventory.today.waste.log')}
          </button>
        )
      }
    >
      {!branchId ? (
        <p className="vm-muted">{t('inventory.common.noBranch')}</p>
      ) : waste.isPending ? (
        <SkeletonLines count={3} />
      ) : waste.isError ? (
        <ErrorBlock message={t('inventory.today.waste.loadError')} onRetry={() => void waste.refetch()} />
      ) : today.length === 0 ? (
        <EmptyBlock title={t('inventory.today.waste.empty')} />
      ) : (
        <ul className="vm-inv-list">
          {today.map((w) => (
            <li key={w.id} data-testid="todays-waste-entry">
              <div>
                <strong>{w.ingredient_name}</strong>
                <div className="vm-inv-sub">{w.reason ? t(`inventory.waste.reasons.${w.reason}`) : '—'}</div>
              </div>
              <span className="vm-num vm-inv-minus vm-inv-name">
                <ArrowUpRight size={14} aria-label={t('inventory.today.waste.outgoing')} />
                {formatQty(Math.abs(w.quantity), lang)} {unitLabel(w.unit)}
              </span>
            </li>
          ))}
        </ul>
      )}
      {logging && branchId && <WasteDialog branchId={branchId} onClose={() => setLogging(false)} />}
    </Panel>
  );
}
