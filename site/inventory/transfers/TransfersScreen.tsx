// Transfers between the organisation's locations: by status and direction, one open beside the
// list, the differences of received transfers, new transfers and a warehouse's replenishment.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { PackagePlus, Plus } from 'lucide-react';
import { operations } from '../../frame/api/catalogue.gen';
import { useBranches } from '../../frame/layout/data';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useScope } from '../../frame/layout/useScope';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { exportAll } from '../../frame/ui/export/export-all';
import { readForExport } from '../../frame/ui/export/export-header';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { Pill } from '../../frame/ui/Pill';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import { useUiLanguage } from '../../frame/ui/locale';
import { TRANSFERS_PAGE, TRANSFER_STATUSES, differencesQuery, locationsQuery, transfersQuery, type Transfer, type TransferDifference, type Windowed } from '../api';
import { formatQty, formatSignedQty } from '../shared/OnHand';
import { NoOrganisation } from '../shared/ScopeNotice';
import { useUnitLabel } from '../shared/units';
import { ReplenishDialog, type ReplenishChoice } from './ReplenishDialog';
import { Route, TRANSFER_TONE, TransferDetail } from './TransferDetail';
import { TransferDialog } from './TransferDialog';
import '../inventory.css';

const when = (t: Transfer) => t.received?.at ?? t.dispatched?.at ?? t.created?.at ?? t.requested?.at ?? null;

export function TransfersScreen() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const orgId = useOrgInContext();
  const scope = useScope();
  const list = useListSearch('/inventory/transfers');
  const perms = usePermissions(scope.branchId);
  const { branches } = useBranches(orgId);
  const mayCreate = perms.can('inventory.transfers.create');
  const locations = useQuery({ ...locationsQuery(orgId ?? '_'), enabled: !!orgId && mayCreate });
  const [open, setOpen] = useState<Transfer | null>(null);
  const [dialog, setDialog] = useState<{ defaults?: { source?: string | null; destination?: string | null; lines?: ReplenishChoice['lines'] } } | null>(null);
  const [replenishing, setReplenishing] = useState(false);
  const differencesTab = list.search.tab === 'differences';
  const params = {
    ...(list.search.dir === 'all' ? {} : { direction: list.search.dir }),
    ...(list.search.tab === 'all' || differencesTab ? {} : { status: list.search.tab }),
  };
  const page = list.search.page;
  const transfers = useQuery({ ...transfersQuery(scope.scopeBranchId, { ...params, limit: TRANSFERS_PAGE, offset: (page - 1) * TRANSFERS_PAGE }), enabled: !!orgId && !differencesTab });
  // The scope's period: its first and last instants.
  const differences = useQuery({ ...differencesQuery(orgId ?? '_', scope.from, scope.to), enabled: !!orgId && differencesTab });

  const selected = branches.find((b) => b.id === scope.branchId);
  const warehouse = selected?.kind === 'warehouse' ? (locations.data ?? []).find((l) => l.id === selected.id) : undefined;
  const branchLocations = (locations.data ?? []).filter((l) => l.kind === 'branch');

  const columns = useMemo<ColumnSpec<Transfer>[]>(
    () => [
      column<Transfer>({ id: 'reference', header: t('inventory.transfers.columns.ref'), value: (x) => x.reference, alwaysShown: true }),
      column<Transfer>({ id: 'date', header: t('inventory.transfers.columns.date'), kind: 'dateTime', value: when }),
      column<Transfer>({ id: 'direction', header: t('inventory.transfers.columns.direction'), value: (x) => `${x.source_branch_name} → ${x.destination_branch_name}`, cell: (x) => <Route t={x} /> }),
      column<Transfer>({
        id: 'items', header: t('inventory.transfers.columns.items'),
        value: (x) => (x.lines.length === 1 ? `${x.lines[0]!.ingredient_name} · ${formatQty(x.lines[0]!.qty_sent, lang)} ${unitLabel(x.lines[0]!.unit)}` : x.lines.map((l) => l.ingredient_name).join(', ')),
      }),
      column<Transfer>({ id: 'status', header: t('inventory.counts.columns.status'), value: (x) => t(`inventory.transfers.statuses.${x.status}`), cell: (x) => <Pill tone={TRANSFER_TONE[x.status]}>{t(`inventory.transfers.statuses.${x.status}`)}</Pill> }),
    ],
    [t, lang, unitLabel],
  );
  const differenceColumns = useMemo<ColumnSpec<TransferDifference>[]>(
    () => [
      column<TransferDifference>({ id: 'reference', header: t('inventory.transfers.columns.ref'), value: (d) => d.reference, alwaysShown: true }),
      column<TransferDifference>({ id: 'received', header: t('inventory.transfers.columns.received'), kind: 'dateTime', value: (d) => d.received_at }),
      column<TransferDifference>({ id: 'direction', header: t('inventory.transfers.columns.direction'), value: (d) => `${d.source_branch_name} → ${d.destination_branch_name}` }),
      column<TransferDifference>({ id: 'ingredient', header: t('inventory.counts.columns.ingredient'), value: (d) => d.ingredient_name }),
      column<TransferDifference>({ id: 'difference', header: t('inventory.counts.columns.difference'), kind: 'quantity', value: (d) => d.difference, cell: (d) => `${formatSignedQty(d.difference, lang)} ${unitLabel(d.unit)}` }),
      column<TransferDifference>({ id: 'value', header: t('inventory.counts.columns.value'), kind: 'money', value: (d) => d.value_difference }),
      column<TransferDifference>({ id: 'note', header: t('inventory.counts.columns.note'), value: (d) => d.note }),
    ],
    [t, lang, unitLabel],
  );

  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('inventory.transfers.title')} />
        <NoOrganisation />
      </PageContainer>
    );

  // Every transfer of the tab and direction, a page of 500 at a time, one row per line.
  const exportSheets = async () => {
    const all = await exportAll<Transfer>(async (offset, limit) => {
      const answer = await readForExport<Windowed<Transfer>>(operations.getInventoryBranchesByBranchIdTransfers, [scope.scopeBranchId], { ...params, offset, limit });
      return { rows: answer.data, total: answer.total };
    });
    type Row = { t: Transfer; l: Transfer['lines'][number] };
    const rows: Row[] = all.flatMap((x) => x.lines.map((l) => ({ t: x, l })));
    const cols: ColumnSpec<Row>[] = [
      column<Row>({ id: 'ref', header: t('inventory.transfers.columns.ref'), value: (r) => r.t.reference, width: 80 }),
      column<Row>({ id: 'date', header: t('inventory.transfers.columns.date'), kind: 'dateTime', value: (r) => r.t.created?.at ?? r.t.requested?.at ?? null, width: 160 }),
      column<Row>({ id: 'status', header: t('inventory.counts.columns.status'), value: (r) => t(`inventory.transfers.statuses.${r.t.status}`), width: 96 }),
      column<Row>({ id: 'from', header: t('inventory.transfers.dialog.from'), value: (r) => r.t.source_branch_name, width: 176 }),
      column<Row>({ id: 'to', header: t('inventory.transfers.dialog.to'), value: (r) => r.t.destination_branch_name, width: 176 }),
      column<Row>({ id: 'ingredient', header: t('inventory.counts.columns.ingredient'), value: (r) => r.l.ingredient_name, width: 208 }),
      column<Row>({ id: 'sent', header: t('inventory.transfers.detail.sent'), kind: 'number', value: (r) => r.l.qty_sent, width: 80 }),
      column<Row>({ id: 'received', header: t('inventory.transfers.detail.received'), kind: 'number', value: (r) => r.l.qty_received, width: 80 }),
      column<Row>({ id: 'unit', header: t('inventory.transfers.columns.unit'), value: (r) => unitLabel(r.l.unit), width: 64 }),
      column<Row>({ id: 'note', header: t('inventory.counts.columns.note'), value: (r) => r.t.note ?? '', width: 240 }),
    ];
    return [sheetFromColumns(cols, rows, { name: t('inventory.transfers.title'), title: t('inventory.transfers.title') })];
  };

  const tabs = [...TRANSFER_STATUSES.map((s) => ({ id: s, label: t(`inventory.transfers.statuses.${s}`) }))];
  return (
    <PageContainer>
      <PageHeader
        title={t('inventory.transfers.title')}
        actions={
          <>
            <ExportButton filename="Velmora-Transfers" isDisabled={differencesTab || !transfers.data?.total} sheets={exportSheets} />
            {warehouse && mayCreate && branchLocations.length > 0 && (
              <button type="button" className="vm-btn" onClick={() => setReplenishing(true)}>
                <PackagePlus size={16} aria-hidden="true" />
                {t('inventory.transfers.replenish.title')}
              </button>
            )}
            {mayCreate && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setDialog({ defaults: { source: scope.branchId } })}>
                <Plus size={16} aria-hidden="true" />
                {t('inventory.transfers.new')}
              </button>
            )}
          </>
        }
      />
      <div className="vm-filterbar" role="search">
        <div className="vm-filterbar__filters">
          <div className="vm-segments" role="group" aria-label={t('inventory.counts.columns.status')}>
            {[{ id: 'all', label: t('inventory.transfers.tabs.all') }, ...tabs, { id: 'differences', label: t('inventory.transfers.tabs.differences') }].map((s) => (
              <button key={s.id} type="button" className="vm-btn vm-btn--sm" aria-pressed={list.search.tab === s.id} onClick={() => list.set({ tab: s.id as never })}>
                {s.label}
              </button>
            ))}
          </div>
          {!differencesTab && (
            <div className="vm-segments" role="group" aria-label={t('inventory.transfers.columns.direction')}>
              {(['all', 'incoming', 'outgoing'] as const).map((d) => (
                <button key={d} type="button" className="vm-btn vm-btn--sm" aria-pressed={list.search.dir === d} onClick={() => list.set({ dir: d })}>
                  {t(`inventory.transfers.directions.${d}`)}
                </button>
              ))}
            </div>
          )}
        </div>
      </div>
      {differencesTab ? (
        <DataTable<TransferDifference>
          label={t('inventory.transfers.tabs.differences')}
          testId="differences-table"
          columns={differenceColumns}
          rows={differences.data}
          rowId={(d) => `${d.transfer_id}:${d.org_ingredient_id}`}
          loading={differences.isPending}
          error={differences.error}
          onRetry={() => void differences.refetch()}
          empty={{ title: t('inventory.transfers.differences.emptyTitle'), text: t('inventory.transfers.differences.emptyText') }}
        />
      ) : (
        <DataTable<Transfer>
          label={t('inventory.transfers.title')}
          testId="transfers-table"
          tableId="inventory-transfers"
          columns={columns}
          rows={transfers.data?.data}
          rowId={(x) => x.id}
          loading={transfers.isPending}
          error={transfers.error}
          onRetry={() => void transfers.refetch()}
          paging={{ kind: 'pages', page, pageSize: TRANSFERS_PAGE, total: transfers.data?.total, onPage: (n) => list.set({ page: n }) }}
          empty={{ title: t('inventory.transfers.empty') }}
          onOpen={setOpen}
        />
      )}
      {open && <TransferDetail orgId={orgId} transfer={open} onClose={() => setOpen(null)} onChanged={setOpen} />}
      {dialog && <TransferDialog orgId={orgId} mode="new" defaults={dialog.defaults} onClose={() => setDialog(null)} onSaved={setOpen} />}
      {replenishing && warehouse && (
        <ReplenishDialog
          warehouse={warehouse}
          branches={branchLocations}
          onClose={() => setReplenishing(false)}
          onReview={(c) => {
            setReplenishing(false);
            setDialog({ defaults: { source: warehouse.id, destination: c.destination, lines: c.lines } });
          }}
        />
      )}
    </PageContainer>
  );
}
