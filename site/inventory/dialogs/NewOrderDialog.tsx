// "New purchase order" for one branch: supplier, expected day, reference and lines whose total
// is filled from the catalogue cost until it is typed.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus, Trash2 } from 'lucide-react';
import { postPurchasingBranchesByBranchIdOrders } from '../../frame/api';
import { units_of } from '../../frame/core';
import { formatMoney } from '../../frame/format';
import { useDayClock } from '../../frame/layout/useScope';
import { ComboBox } from '../../frame/ui/ComboBox';
import { DatePicker } from '../../frame/ui/DatePicker';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { Tooltip } from '../../frame/ui/Tooltip';
import { useUiLanguage } from '../../frame/ui/locale';
import { catalogQuery, suppliersQuery, type CatalogEntry, type Unit } from '../api';
import { useInventoryWrite } from '../shared/useInventoryWrite';
import { useUnitLabel } from '../shared/units';
import { canPlace, lineState, newLine, orderTotal, prefilledLine, refill, sentLines, unitCostText, type DraftLine } from './order-lines';

export interface OrderPrefill {
  supplierId?: string | null;
  lines?: { ingredientId: string; quantity: number }[];
}

export function NewOrderDialog({ orgId, branchId, prefill, onClose }: { orgId: string; branchId: string; prefill?: OrderPrefill; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const clock = useDayClock();
  const { busy, run } = useInventoryWrite();
  const catalog = useQuery(catalogQuery(orgId));
  const suppliers = useQuery(suppliersQuery(orgId));
  const entries = useMemo(() => catalog.data ?? [], [catalog.data]);
  const byId = (id: string | null) => entries.find((e) => e.id === id);
  const [supplier, setSupplier] = useState<string | null>(prefill?.supplierId ?? null);
  const [expected, setExpected] = useState<string | null>(null);
  const [reference, setReference] = useState('');
  const [lines, setLines] = useState<DraftLine[] | null>(null);
  // The prefilled lines wait for the catalogue, which their estimates need.
  const shown: DraftLine[] =
    lines ??
    (catalog.data
      ? prefill?.lines?.length
        ? prefill.lines.flatMap((l) => {
            const e = catalog.data!.find((x) => x.id === l.ingredientId);
            return e ? [prefilledLine(e, l.quantity)] : [];
          })
        : [newLine()]
      : []);
  const update = (key: string, change: (line: DraftLine, entry: CatalogEntry | undefined) => DraftLine) =>
    setLines(shown.map((l) => (l.key === key ? change(l, byId(l.ingredientId)) : l)));

  const place = async () => {
    const body = {
      supplier_id: supplier,
      expected_at: expected ? new Date(clock.bounds(expected)[1] - 1).toISOString() : null,
      reference: reference.trim() || null,
      lines: sentLines(shown, entries),
    };
    if (await run(() => postPurchasingBranchesByBranchIdOrders(branchId, body), t('inventory.purchasing.order.created'))) onClose();
  };

  const activeSuppliers = (suppliers.data ?? []).filter((s) => s.is_active || s.id === supplier);
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      size="lg"
      testId="new-order"
      title={t('inventory.purchasing.order.title')}
      description={t('inventory.purchasing.order.description')}
      actions={() => (
        <>
          <span className="vm-inv-total">
            {t('inventory.purchasing.order.total')} <strong className="vm-num">{formatMoney(orderTotal(shown), { lang })}</strong>
          </span>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={busy || !canPlace(shown)} onClick={() => void place()}>
            {t('inventory.purchasing.order.place')}
          </button>
        </>
      )}
    >
      <div className="vm-inv-fields">
        <ComboBox
          label={t('inventory.purchasing.order.supplier')}
          options={activeSuppliers.map((s) => ({ value: s.id, label: s.name }))}
          value={supplier}
          onChange={setSupplier}
          placeholder={t('inventory.purchasing.order.pickSupplier')}
          emptyText={t('inventory.editor.noSupplierMatch')}
        />
        <DatePicker
          label={t('inventory.purchasing.order.expected')}
          value={expected}
          onChange={setExpected}
          hint={expected && expected < clock.today ? t('inventory.purchasing.order.inThePast') : undefined}
        />
        <label className="vm-field">
          <span className="vm-field__label">
            {t('inventory.purchasing.order.reference')} ({t('inventory.common.optional')})
          </span>
          <input className="vm-input" value={reference} maxLength={60} onChange={(e) => setReference(e.target.value)} />
        </label>
      </div>
      <h3 className="vm-inv-subhead">{t('inventory.purchasing.order.lines')}</h3>
      <div className="vm-inv-order-lines">
        {shown.map((line, i) => {
          const entry = byId(line.ingredientId);
          const state = lineState(line);
          const unitCost = unitCostText(line);
          return (
            <fieldset key={line.key} className="vm-inv-order-line" data-testid="order-line" aria-label={t('inventory.purchasing.order.lineN', { n: i + 1 })}>
              <ComboBox
                label={t('inventory.purchasing.order.ingredient')}
                options={entries.filter((e) => e.is_active || e.id === line.ingredientId).map((e) => ({ value: e.id, label: e.name, hint: e.category_name }))}
                value={line.ingredientId}
                onChange={(id) => update(line.key, (l) => refill({ ...l, ingredientId: id, unit: byId(id)?.unit ?? null }, byId(id)))}
                placeholder={t('inventory.purchasing.order.pickIngredient')}
                emptyText={t('inventory.counts.panel.noMatch')}
              />
              <Select<Unit>
                label={t('inventory.purchasing.order.unit')}
                isDisabled={!entry}
                value={line.unit}
                onChange={(unit) => update(line.key, (l, e) => refill({ ...l, unit }, e))}
                options={(entry ? (units_of(entry.unit) as Unit[]) : []).map((u) => ({ value: u, label: unitLabel(u) }))}
              />
              <label className="vm-field">
                <span className="vm-field__label">{t('inventory.purchasing.order.ordered')}</span>
                <input className="vm-input" inputMode="decimal" value={line.qtyText} onChange={(e) => update(line.key, (l, en) => refill({ ...l, qtyText: e.target.value }, en))} />
              </label>
              <label className="vm-field">
                <span className="vm-field__label">{t('inventory.purchasing.order.lineTotal')}</span>
                <input
                  className="vm-input"
                  inputMode="decimal"
                  value={line.totalText}
                  aria-invalid={state === 'needsTotal' || undefined}
                  onChange={(e) => update(line.key, (l) => ({ ...l, totalText: e.target.value, totalTyped: true }))}
                  data-testid="line-total"
                />
              </label>
              <Tooltip content={t('inventory.purchasing.order.unitCostTip')}>
                <span className="vm-field vm-inv-readonly" tabIndex={0}>
                  <span className="vm-field__label">{t('inventory.purchasing.order.unitCost', { unit: line.unit ? unitLabel(line.unit) : t('inventory.purchasing.order.aUnit') })}</span>
                  <span className="vm-num" data-testid="unit-cost">{unitCost ?? '—'}</span>
                </span>
              </Tooltip>
              <button type="button" className="vm-icon-btn vm-inv-line-remove" aria-label={t('inventory.purchasing.order.removeLine')} onClick={() => setLines(shown.filter((l) => l.key !== line.key))}>
                <Trash2 size={16} aria-hidden="true" />
              </button>
              {state === 'needsTotal' && (
                <p className="vm-field__error vm-inv-line-problem" role="alert">
                  {t('inventory.purchasing.order.needsTotal')}
                </p>
              )}
            </fieldset>
          );
        })}
      </div>
      <button type="button" className="vm-btn vm-btn--sm" onClick={() => setLines([...shown, newLine()])}>
        <Plus size={14} aria-hidden="true" />
        {t('inventory.purchasing.order.addLine')}
      </button>
    </Dialog>
  );
}
