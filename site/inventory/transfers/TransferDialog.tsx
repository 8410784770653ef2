// The transfer dialog in its three modes: a new send or request, an edit, and accepting a
// request. It remembers the transfer it created, so a retry carries on from it.
import { useMemo, useRef, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus, Trash2 } from 'lucide-react';
import {
  getErrorMessage, patchInventoryTransfersByTransferId, postInventoryTransfers, postInventoryTransfersByTransferIdAccept,
  postInventoryTransfersByTransferIdDispatch, postInventoryTransfersByTransferIdReceive,
} from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { parseDecimal } from '../../frame/format';
import { useBranches } from '../../frame/layout/data';
import { usePermissions } from '../../frame/permissions';
import { Checkbox } from '../../frame/ui/Checkbox';
import { ComboBox } from '../../frame/ui/ComboBox';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { useUiLanguage } from '../../frame/ui/locale';
import { catalogQuery, locationsQuery, stockQuery, useInventoryRefresh, type Transfer } from '../api';
import { formatQty } from '../shared/OnHand';
import { useUnitLabel } from '../shared/units';
import { arrival } from './transfer-rules';
import { saveTransfer, type DialogMode, type TransferMemory } from './transfer-save';

interface Line {
  key: string;
  ingredientId: string | null;
  qtyText: string;
}

let keys = 0;
const blank = (over: Partial<Line> = {}): Line => ({ key: `tl${++keys}`, ingredientId: null, qtyText: '', ...over });

export interface TransferDialogProps {
  orgId: string;
  mode: DialogMode;
  existing?: Transfer | null;
  /** A new transfer's starting point: where from and to, and what. */
  defaults?: { source?: string | null; destination?: string | null; lines?: { ingredientId: string; quantity: number }[] };
  onClose: () => void;
  onSaved: (t: Transfer) => void;
}

export function TransferDialog({ orgId, mode, existing = null, defaults, onClose, onSaved }: TransferDialogProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const refresh = useInventoryRefresh();
  const { branches: mine } = useBranches(orgId);
  const worksAt = (id: string | null) => !!id && mine.some((b) => b.id === id);
  const locations = useQuery(locationsQuery(orgId));
  const catalog = useQuery(catalogQuery(orgId));
  const memory = useRef<TransferMemory>({});
  const [busy, setBusy] = useState(false);
  const startsAsRequest = mode === 'new' ? !!defaults?.source && !worksAt(defaults.source) && mine.length > 0 : existing?.status === 'requested';
  const [request, setRequest] = useState<boolean>(mode === 'edit' ? existing?.status === 'requested' : mode === 'accept' ? false : startsAsRequest);
  const [source, setSource] = useState<string | null>(existing?.source_branch_id ?? defaults?.source ?? null);
  const [destination, setDestination] = useState<string | null>(existing?.destination_branch_id ?? defaults?.destination ?? null);
  const [lines, setLines] = useState<Line[]>(() =>
    existing
      ? existing.lines.map((l) => blank({ ingredientId: l.org_ingredient_id, qtyText: String(l.qty_sent) }))
      : defaults?.lines?.length
        ? defaults.lines.map((l) => blank({ ingredientId: l.ingredientId, qtyText: String(l.quantity) }))
        : [blank()],
  );
  const [note, setNote] = useState(existing?.note ?? '');
  const [receiveNow, setReceiveNow] = useState(false);
  const sourceStock = useQuery({ ...stockQuery(source ?? '_'), enabled: !!source && !request });
  const atSource = usePermissions(source);
  const atDestination = usePermissions(destination);
  const locked = mode !== 'new' || !!memory.current.transfer;

  const nameOf = (id: string | null) => locations.data?.find((l) => l.id === id)?.name ?? mine.find((b) => b.id === id)?.name ?? '';
  const allLocations = (locations.data ?? []).map((l) => ({ value: l.id, label: l.name }));
  const myLocations = mine.filter((b) => b.is_active !== false).map((b) => ({ value: b.id, label: b.name }));
  const fromOptions = request ? allLocations : myLocations;
  const toOptions = request ? myLocations : allLocations;

  const stockRows = sourceStock.data ?? [];
  const onHand = (id: string | null) => stockRows.find((r) => r.org_ingredient_id === id)?.on_hand ?? 0;
  const parsed = lines.map((l) => ({ ...l, qty: parseDecimal(l.qtyText) }));
  const chosen = parsed.filter((l) => l.ingredientId);
  const duplicates = new Set(chosen.map((l) => l.ingredientId).filter((id, i, all) => all.indexOf(id) !== i));
  const refusedStock = (l: (typeof parsed)[number]) => {
    if (request || l.qty === null || !l.ingredientId) return false;
    const a = arrival(onHand(l.ingredientId), l.qty, null);
    return a.kind === 'needsNote' || a.kind === 'negative';
  };
  const actingBranch = request ? destination : source;
  const actingPerms = request ? atDestination : atSource;
  const rightProblem =
    mode === 'new' && actingBranch && actingPerms.ready !== false && !(worksAt(actingBranch) && actingPerms.can('inventory.transfers.create'))
      ? request
        ? t('inventory.transfers.dialog.cannotRequest')
        : t('inventory.transfers.dialog.cannotSend')
      : null;
  const same = !!source && source === destination;
  const valid = !!source && !!destination && !same && chosen.length > 0 && chosen.every((l) => l.qty !== null && l.qty > 0) && duplicates.size === 0 && !rightProblem;
  const mayReceiveNow = !request && mode !== 'edit' && atSource.can('inventory.transfers.create') && worksAt(destination) && atDestination.can('inventory.transfers.edit');
  const single = request || mode === 'edit';

  const save = async (kind: 'save' | 'send') => {
    setBusy(true);
    try {
      const done = await saveTransfer(
        {
          mode, existing, request, source: source!, destination: destination!, kind, receiveNow: kind === 'send' && receiveNow && mayReceiveNow,
          lines: chosen.map((l) => ({ org_ingredient_id: l.ingredientId!, quantity: l.qty! })),
          note: mode === 'accept' ? null : note.trim() || null,
        },
        memory.current,
        {
          create: (body) => postInventoryTransfers(body),
          patch: (id, body) => patchInventoryTransfersByTransferId(id, body),
          accept: (id, body) => postInventoryTransfersByTransferIdAccept(id, body),
          dispatch: (id) => postInventoryTransfersByTransferIdDispatch(id),
          receive: (id, body) => postInventoryTransfersByTransferIdReceive(id, body),
        },
      );
      await refresh();
      const toast = { requested: 'requested', received: 'received', dispatched: 'sent' }[done.status as string] ?? 'draft';
      toasts.success(t(`inventory.transfers.toasts.${toast}`));
      onSaved(done);
      onClose();
    } catch (error) {
      // Whatever was written already shows; the dialog keeps what it created for the retry.
      void refresh();
      toasts.error(getErrorMessage(error));
    } finally {
      setBusy(false);
    }
  };

  const title = mode === 'edit' ? t('inventory.transfers.dialog.editTitle') : mode === 'accept' ? t('inventory.transfers.dialog.acceptTitle') : request ? t('inventory.transfers.dialog.requestTitle') : t('inventory.transfers.dialog.newTitle');
  const description = mode === 'accept' ? t('inventory.transfers.dialog.acceptText') : request ? t('inventory.transfers.dialog.requestText') : t('inventory.transfers.dialog.sendText');
  const pickable = useMemo(() => {
    if (request) return (catalog.data ?? []).filter((e) => e.is_active).map((e) => ({ value: e.id, label: e.name, hint: e.category_name }));
    return stockRows
      .filter((r) => r.on_hand > 0 || lines.some((l) => l.ingredientId === r.org_ingredient_id))
      .map((r) => ({ value: r.org_ingredient_id, label: r.ingredient_name, hint: `${formatQty(r.on_hand, lang)} ${unitLabel(r.unit)}` }));
  }, [request, catalog.data, stockRows, lines, lang, unitLabel]);
  const unitOf = (id: string | null) => catalog.data?.find((e) => e.id === id)?.unit ?? stockRows.find((r) => r.org_ingredient_id === id)?.unit ?? '';

  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      size="lg"
      testId="transfer-dialog"
      title={title}
      description={description}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          {single ? (
            <button type="button" className="vm-btn vm-btn--primary" disabled={busy || !valid} onClick={() => void save('save')}>
              {mode === 'edit' ? t('inventory.common.save') : t('inventory.transfers.dialog.sendRequest')}
            </button>
          ) : (
            <>
              <button type="button" className="vm-btn" disabled={busy || !valid} onClick={() => void save('save')}>
                {t('inventory.transfers.dialog.saveDraft')}
              </button>
              <button type="button" className="vm-btn vm-btn--primary" disabled={busy || !valid || parsed.some(refusedStock)} onClick={() => void save('send')}>
                {receiveNow && mayReceiveNow ? t('inventory.transfers.dialog.sendAndReceive') : t('inventory.transfers.dialog.sendNow')}
              </button>
            </>
          )}
        </>
      )}
    >
      {mode === 'new' && (
        <div className="vm-segments" role="group" aria-label={t('inventory.transfers.dialog.kind')}>
          {([false, true] as const).map((r) => (
            <button
              key={String(r)}
              type="button"
              className="vm-btn vm-btn--sm"
              aria-pressed={request === r}
              disabled={locked}
              onClick={() => {
                if (request === r) return;
                setRequest(r);
                setSource(destination);
                setDestination(source);
              }}
            >
              {r ? t('inventory.transfers.dialog.request') : t('inventory.transfers.dialog.send')}
            </button>
          ))}
        </div>
      )}
      <div className="vm-inv-fields">
        <Select label={t('inventory.transfers.dialog.from')} value={source} onChange={setSource} options={fromOptions} isDisabled={locked} testId="transfer-from" />
        <Select label={t('inventory.transfers.dialog.to')} value={destination} onChange={setDestination} options={toOptions} isDisabled={locked} testId="transfer-to" />
      </div>
      {same && <p className="vm-field__error">{t('inventory.transfers.dialog.sameLocation')}</p>}
      {rightProblem && <p className="vm-field__error" role="alert">{rightProblem}</p>}
      <h3 className="vm-inv-subhead">{t('inventory.transfers.dialog.items')}</h3>
      {!request && source && sourceStock.isSuccess && pickable.length === 0 && <p className="vm-muted">{t('inventory.transfers.dialog.nothingToSend')}</p>}
      {parsed.map((l) => (
        <fieldset key={l.key} className="vm-inv-transfer-line" data-testid="transfer-line">
          <ComboBox
            label={t('inventory.transfers.dialog.ingredient')}
            options={pickable}
            value={l.ingredientId}
            onChange={(id) => setLines(lines.map((x) => (x.key === l.key ? { ...x, ingredientId: id } : x)))}
            emptyText={t('inventory.counts.panel.noMatch')}
            error={l.ingredientId && duplicates.has(l.ingredientId) ? t('inventory.transfers.dialog.duplicate') : undefined}
          />
          <label className="vm-field">
            <span className="vm-field__label">{t('inventory.transfers.dialog.quantity')}</span>
            <input className="vm-input" inputMode="decimal" placeholder={unitLabel(unitOf(l.ingredientId))} value={l.qtyText} onChange={(e) => setLines(lines.map((x) => (x.key === l.key ? { ...x, qtyText: e.target.value } : x)))} data-testid="transfer-qty" />
          </label>
          <button type="button" className="vm-icon-btn vm-inv-line-remove" aria-label={t('inventory.purchasing.order.removeLine')} disabled={lines.length <= 1} onClick={() => setLines(lines.filter((x) => x.key !== l.key))}>
            <Trash2 size={16} aria-hidden="true" />
          </button>
          {!request && l.ingredientId && source && (
            <p className={`vm-inv-sub vm-inv-line-problem${refusedStock(l) ? ' vm-inv-minus' : ''}`} data-testid="transfer-stock">
              {t('inventory.transfers.dialog.onHandAt', { branch: nameOf(source), qty: formatQty(onHand(l.ingredientId), lang), unit: unitLabel(unitOf(l.ingredientId)) })}
            </p>
          )}
        </fieldset>
      ))}
      <button type="button" className="vm-btn vm-btn--sm" disabled={!source} onClick={() => setLines([...lines, blank()])}>
        <Plus size={14} aria-hidden="true" />
        {t('inventory.transfers.dialog.addItem')}
      </button>
      {mode !== 'accept' && (
        <label className="vm-field">
          <span className="vm-field__label">
            {t('inventory.counts.columns.note')} ({t('inventory.common.optional')})
          </span>
          <input className="vm-input" value={note} maxLength={500} onChange={(e) => setNote(e.target.value)} />
        </label>
      )}
      {!request && mode !== 'edit' && mayReceiveNow && (
        <div className="vm-inv-box">
          <Checkbox isSelected={receiveNow} onChange={setReceiveNow}>
            {t('inventory.transfers.dialog.alreadyThere')}
          </Checkbox>
          <p className="vm-inv-sub">{t('inventory.transfers.dialog.alreadyThereHint')}</p>
        </div>
      )}
    </Dialog>
  );
}
