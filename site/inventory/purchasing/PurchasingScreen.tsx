// Purchasing: the branch's purchase orders, the organisation's suppliers, and what to reorder.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { MoreHorizontal, Plus, ShoppingCart } from 'lucide-react';
import { deletePurchasingSuppliersBySupplierId, postPurchasingOrdersByOrderIdCancel, postPurchasingOrdersByOrderIdSubmit } from '../../frame/api';
import { useConfirm } from '../../frame/layout/confirm';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useScope } from '../../frame/layout/useScope';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { DropdownMenu } from '../../frame/ui/Menu';
import { Select } from '../../frame/ui/Select';
import { EmptyBlock, ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column, sortRows } from '../../frame/ui/table/columns';
import { useUiLanguage } from '../../frame/ui/locale';
import { ORDER_STATUSES, branchOrdersQuery, orderRef, reorderQuery, suppliersQuery, type OrderStatus, type PurchaseOrder, type ReorderGroup, type Supplier } from '../api';
import { NewOrderDialog, type OrderPrefill } from '../dialogs/NewOrderDialog';
import { ReceiveOrderDialog } from '../dialogs/ReceiveOrderDialog';
import { NoOrganisation } from '../shared/ScopeNotice';
import { useInventoryWrite } from '../shared/useInventoryWrite';
import { useUnitLabel } from '../shared/units';
import { orderColumns, orderExportColumns, supplierColumns, supplierExportColumns } from './columns';
import { SupplierDialog } from './SupplierDialog';
import '../inventory.css';

export const ORDERS_PAGE = 20;
export const SUPPLIERS_PAGE = 20;

export function PurchasingScreen() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  const scope = useScope();
  const list = useListSearch('/inventory/purchasing');
  const perms = usePermissions(scope.branchId);
  const [newOrder, setNewOrder] = useState<OrderPrefill | null>(null);
  const [supplierEdit, setSupplierEdit] = useState<Supplier | 'new' | null>(null);
  const tab = list.search.tab === 'reorder' && !scope.branchId ? 'orders' : list.search.tab;
  const orders = useQuery({ ...branchOrdersQuery(scope.scopeBranchId, list.search.status === 'all' ? null : list.search.status), enabled: !!orgId && tab === 'orders' });
  const suppliers = useQuery({ ...suppliersQuery(orgId ?? '_'), enabled: !!orgId });
  const filteredSuppliers = useMemo(() => {
    const q = list.search.sq.trim().toLocaleLowerCase();
    return (suppliers.data ?? []).filter((s) => !q || [s.name, s.contact_name, s.email, s.phone].some((v) => v?.toLocaleLowerCase().includes(q)));
  }, [suppliers.data, list.search.sq]);

  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('inventory.purchasing.title')} />
        <NoOrganisation />
      </PageContainer>
    );

  const exportButton =
    tab === 'orders' ? (
      <ExportButton filename="Velmora-PurchaseOrders" isDisabled={!orders.data?.length} sheets={() => [sheetFromColumns(orderExportColumns(t), orders.data ?? [], { name: t('inventory.purchasing.export.orders'), title: t('inventory.purchasing.export.orders') })]} />
    ) : tab === 'suppliers' ? (
      <ExportButton filename="Velmora-Suppliers" isDisabled={!filteredSuppliers.length} sheets={() => [sheetFromColumns(supplierExportColumns(t), filteredSuppliers, { name: t('inventory.purchasing.export.suppliers'), title: t('inventory.purchasing.export.suppliers') })]} />
    ) : null;

  return (
    <PageContainer>
      <PageHeader
        title={t('inventory.purchasing.title')}
        actions={
          <>
            {exportButton}
            {tab === 'orders' && perms.can('purchasing.orders.create') && (
              <button type="button" className="vm-btn vm-btn--primary" disabled={!scope.branchId} onClick={() => setNewOrder({})}>
                <Plus size={16} aria-hidden="true" />
                {t('inventory.purchasing.newOrder')}
              </button>
            )}
            {tab === 'suppliers' && perms.can('purchasing.suppliers.create') && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setSupplierEdit('new')}>
                <Plus size={16} aria-hidden="true" />
                {t('inventory.purchasing.newSupplier')}
              </button>
            )}
          </>
        }
        tabs={{
          label: t('inventory.purchasing.title'),
          selected: tab,
          onSelect: (next) => list.set({ tab: next }),
          items: [
            { id: 'orders', label: t('inventory.purchasing.tabs.orders') },
            { id: 'suppliers', label: t('inventory.purchasing.tabs.suppliers') },
            { id: 'reorder', label: t('inventory.purchasing.tabs.reorder'), disabled: !scope.branchId },
          ],
        }}
      >
        {tab === 'orders' && <OrdersTab orders={orders} allBranches={!scope.branchId} />}
        {tab === 'suppliers' && <SuppliersTab suppliers={suppliers} rows={filteredSuppliers} onEdit={setSupplierEdit} />}
        {tab === 'reorder' && scope.branchId && <ReorderTab branchId={scope.branchId} onCreate={setNewOrder} />}
      </PageHeader>
      {newOrder && scope.branchId && <NewOrderDialog orgId={orgId} branchId={scope.branchId} prefill={newOrder} onClose={() => setNewOrder(null)} />}
      {supplierEdit && <SupplierDialog orgId={orgId} supplier={supplierEdit === 'new' ? null : supplierEdit} onClose={() => setSupplierEdit(null)} />}
    </PageContainer>
  );
}

function OrdersTab({ orders, allBranches }: { orders: ReturnType<typeof useQuery<PurchaseOrder[]>>; allBranches: boolean }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const confirm = useConfirm();
  const list = useListSearch('/inventory/purchasing');
  const { busy, run } = useInventoryWrite();
  const [receiving, setReceiving] = useState<string | null>(null);
  const actions = (o: PurchaseOrder) => (
    <span className="vm-inv-actions" onClick={(e) => e.stopPropagation()}>
      {o.status === 'draft' && (
        <button type="button" className="vm-btn vm-btn--sm" disabled={busy} onClick={() => void run(() => postPurchasingOrdersByOrderIdSubmit(o.id), t('inventory.purchasing.placed'))}>
          {t('inventory.purchasing.place')}
        </button>
      )}
      {['draft', 'ordered', 'partially_received'].includes(o.status) && (
        <button type="button" className="vm-btn vm-btn--sm" onClick={() => setReceiving(o.id)}>
          {o.status === 'partially_received' ? t('inventory.purchasing.receiveRemaining') : t('inventory.purchasing.receive.submit')}
        </button>
      )}
      <DropdownMenu
        label={<MoreHorizontal size={16} aria-hidden="true" />}
        triggerLabel={t('inventory.common.actions')}
        triggerClass="vm-icon-btn"
        align="end"
        items={[
          { id: 'view', label: t('inventory.purchasing.view') },
          ...(o.status === 'draft' || o.status === 'ordered' ? [{ id: 'cancel', label: t('inventory.purchasing.cancelOrder'), destructive: true, separated: true }] : []),
        ]}
        onAction={async (id) => {
          if (id === 'view') return setReceiving(o.id);
          const yes = await confirm({ title: t('inventory.purchasing.cancelTitle', { ref: orderRef(o) }), description: t('inventory.purchasing.cancelText'), confirmLabel: t('inventory.purchasing.cancelOrder'), destructive: true });
          if (yes) await run(() => postPurchasingOrdersByOrderIdCancel(o.id), t('inventory.common.done'));
        }}
      />
    </span>
  );
  const columns = useMemo(() => orderColumns(t, allBranches, actions), [t, allBranches, busy]);
  const sorted = useMemo(() => (orders.data ? sortRows(orders.data, columns, list.search.sort, lang) : undefined), [orders.data, columns, list.search.sort, lang]);
  const page = list.search.page;
  return (
    <>
      <FilterBar filtered={list.filtered} onClear={list.clear}>
        <Select<'all' | OrderStatus>
          label={t('inventory.purchasing.status')}
          hideLabel
          value={list.search.status}
          onChange={(status) => list.set({ status })}
          options={[{ value: 'all', label: t('inventory.purchasing.allStatuses') }, ...ORDER_STATUSES.map((s) => ({ value: s, label: t(`inventory.purchasing.statuses.${s}`) }))]}
        />
      </FilterBar>
      <DataTable<PurchaseOrder>
        label={t('inventory.purchasing.tabs.orders')}
        testId="orders-table"
        tableId="inventory-orders"
        columns={columns}
        rows={sorted?.slice((page - 1) * ORDERS_PAGE, page * ORDERS_PAGE)}
        rowId={(o) => o.id}
        loading={orders.isPending}
        error={orders.error}
        onRetry={() => void orders.refetch()}
        sort={list.search.sort}
        onSort={(sort) => list.set({ sort })}
        sortOn="service"
        paging={{ kind: 'pages', page, pageSize: ORDERS_PAGE, total: sorted?.length, onPage: (n) => list.set({ page: n }) }}
        empty={{ title: t('inventory.purchasing.emptyOrders') }}
        onOpen={(o) => setReceiving(o.id)}
      />
      {receiving && <ReceiveOrderDialog orderId={receiving} onClose={() => setReceiving(null)} />}
    </>
  );
}

function SuppliersTab({ suppliers, rows, onEdit }: { suppliers: ReturnType<typeof useQuery<Supplier[]>>; rows: Supplier[]; onEdit: (s: Supplier) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const confirm = useConfirm();
  const list = useListSearch('/inventory/purchasing');
  const { run } = useInventoryWrite();
  const columns = useMemo(
    () =>
      supplierColumns(t, (s) => (
        <span onClick={(e) => e.stopPropagation()}>
          <DropdownMenu
            label={<MoreHorizontal size={16} aria-hidden="true" />}
            triggerLabel={t('inventory.common.actions')}
            triggerClass="vm-icon-btn"
            align="end"
            items={[
              { id: 'edit', label: t('inventory.drawer.edit') },
              { id: 'delete', label: t('inventory.settings.delete.confirm'), destructive: true, separated: true },
            ]}
            onAction={async (id) => {
              if (id === 'edit') return onEdit(s);
              const yes = await confirm({ title: t('inventory.purchasing.suppliers.deleteTitle', { name: s.name }), description: t('inventory.purchasing.suppliers.deleteText'), confirmLabel: t('inventory.settings.delete.confirm'), destructive: true });
              if (yes) await run(() => deletePurchasingSuppliersBySupplierId(s.id), t('inventory.common.done'));
            }}
          />
        </span>
      )),
    [t],
  );
  const sorted = useMemo(() => sortRows(rows, columns, list.search.ssort, lang), [rows, columns, list.search.ssort, lang]);
  const page = list.search.spage;
  return (
    <>
      <FilterBar filtered={list.search.sq !== ''} onClear={() => list.set({ sq: '' })}>
        <SearchBox value={list.search.sq} onChange={(sq) => list.set({ sq }, { replace: true })} placeholder={t('inventory.counts.panel.search')} />
      </FilterBar>
      <DataTable<Supplier>
        label={t('inventory.purchasing.tabs.suppliers')}
        testId="suppliers-table"
        tableId="inventory-suppliers"
        columns={columns}
        rows={suppliers.data ? sorted.slice((page - 1) * SUPPLIERS_PAGE, page * SUPPLIERS_PAGE) : undefined}
        rowId={(s) => s.id}
        loading={suppliers.isPending}
        error={suppliers.error}
        onRetry={() => void suppliers.refetch()}
        sort={list.search.ssort}
        onSort={(ssort) => list.set({ ssort })}
        sortOn="service"
        paging={{ kind: 'pages', page, pageSize: SUPPLIERS_PAGE, total: sorted.length, onPage: (n) => list.set({ spage: n }) }}
        empty={{ title: t('inventory.purchasing.suppliers.empty') }}
        onOpen={onEdit}
      />
    </>
  );
}

function ReorderTab({ branchId, onCreate }: { branchId: string; onCreate: (prefill: OrderPrefill) => void }) {
  const { t } = useTranslation();
  const unitLabel = useUnitLabel();
  const groups = useQuery(reorderQuery(branchId));
  if (groups.isPending) return <SkeletonLines count={6} />;
  if (groups.isError) return <ErrorBlock message={t('inventory.purchasing.reorder.loadError')} onRetry={() => void groups.refetch()} />;
  if (!groups.data.length) return <EmptyBlock icon={<ShoppingCart size={28} aria-hidden="true" />} title={t('inventory.purchasing.reorder.emptyTitle')} text={t('inventory.purchasing.reorder.emptyText')} />;
  type Line = ReorderGroup['lines'][number];
  const columns = [
    column<Line>({ id: 'name', header: t('inventory.today.low.name'), value: (l) => l.ingredient_name, alwaysShown: true }),
    column<Line>({ id: 'on_hand', header: t('inventory.today.low.onHand'), kind: 'quantity', value: (l) => l.on_hand, unit: (l) => unitLabel(l.unit), alwaysShown: true }),
    column<Line>({ id: 'suggested', header: t('inventory.purchasing.reorder.suggested'), kind: 'quantity', value: (l) => l.suggested_qty, unit: (l) => unitLabel(l.unit), alwaysShown: true }),
  ];
  return (
    <>
      {groups.data.map((g) => (
        <section key={g.supplier_id ?? 'none'} className="vm-inv-panel" data-testid="reorder-group">
          <div className="vm-inv-panel__head">
            <h2 className="vm-inv-panel__title">
              {g.supplier_name ?? t('inventory.purchasing.reorder.noSupplier')}
              <span className="vm-badge vm-badge--muted">{g.lines.length}</span>
            </h2>
            <button type="button" className="vm-btn vm-btn--sm" onClick={() => onCreate({ supplierId: g.supplier_id, lines: g.lines.map((l) => ({ ingredientId: l.org_ingredient_id, quantity: l.suggested_qty })) })}>
              {t('inventory.purchasing.reorder.create')}
            </button>
          </div>
          <DataTable<Line> label={g.supplier_name ?? t('inventory.purchasing.reorder.noSupplier')} columns={columns} rows={g.lines.slice(0, 50)} rowId={(l) => l.org_ingredient_id} empty={{ title: '' }} maxHeight="24rem" />
        </section>
      ))}
    </>
  );
}
