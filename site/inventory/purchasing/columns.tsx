// The purchase orders' and suppliers' columns, on screen and in their exports.
import type { ReactNode } from 'react';
import type { TFunction } from 'i18next';
import { MinusCircle } from 'lucide-react';
import { Pill, type Tone } from '../../frame/ui/Pill';
import { column, type ColumnSpec } from '../../frame/ui/table/columns';
import { orderRef, type OrderStatus, type PurchaseOrder, type Supplier } from '../api';

export const ORDER_TONE: Record<OrderStatus, Tone> = { draft: 'neutral', ordered: 'accent', partially_received: 'warning', received: 'success', cancelled: 'danger' };

export function orderColumns(t: TFunction, allBranches: boolean, actions: (o: PurchaseOrder) => ReactNode): ColumnSpec<PurchaseOrder>[] {
  return [
    column<PurchaseOrder>({ id: 'reference', header: t('inventory.purchasing.columns.reference'), value: orderRef, sortable: true, alwaysShown: true }),
    ...(allBranches ? [column<PurchaseOrder>({ id: 'branch', header: t('inventory.counts.columns.branch'), value: (o) => o.branch_name, sortable: true })] : []),
    column<PurchaseOrder>({ id: 'supplier', header: t('inventory.today.low.supplier'), value: (o) => o.supplier_name, sortable: true }),
    column<PurchaseOrder>({
      id: 'status', header: t('inventory.counts.columns.status'), value: (o) => t(`inventory.purchasing.statuses.${o.status}`), sortable: true,
      cell: (o) => <Pill tone={ORDER_TONE[o.status]}>{t(`inventory.purchasing.statuses.${o.status}`)}</Pill>,
    }),
    column<PurchaseOrder>({ id: 'expected_at', header: t('inventory.purchasing.columns.expected'), kind: 'date', value: (o) => o.expected_at, sortable: true }),
    column<PurchaseOrder>({ id: 'created_at', header: t('inventory.purchasing.columns.created'), kind: 'date', value: (o) => o.created_at, sortable: true }),
    column<PurchaseOrder>({ id: 'actions', header: t('inventory.common.actions'), value: () => null, alwaysShown: true, cell: actions, width: 250 }),
  ];
}

export function orderExportColumns(t: TFunction): ColumnSpec<PurchaseOrder>[] {
  return [
    column<PurchaseOrder>({ id: 'reference', header: t('inventory.purchasing.columns.reference'), value: orderRef, width: 160 }),
    column<PurchaseOrder>({ id: 'supplier', header: t('inventory.today.low.supplier'), value: (o) => o.supplier_name ?? '', width: 176 }),
    column<PurchaseOrder>({ id: 'status', header: t('inventory.counts.columns.status'), value: (o) => t(`inventory.purchasing.statuses.${o.status}`), width: 128 }),
    column<PurchaseOrder>({ id: 'expected_at', header: t('inventory.purchasing.columns.expected'), kind: 'date', value: (o) => o.expected_at, width: 128 }),
    column<PurchaseOrder>({ id: 'created_at', header: t('inventory.purchasing.columns.created'), kind: 'date', value: (o) => o.created_at, width: 128 }),
  ];
}

const status = (t: TFunction, s: Supplier) => (s.is_active ? t('inventory.purchasing.suppliers.active') : t('inventory.purchasing.suppliers.inactive'));

export function supplierColumns(t: TFunction, actions: (s: Supplier) => ReactNode): ColumnSpec<Supplier>[] {
  return [
    column<Supplier>({ id: 'name', header: t('inventory.purchasing.suppliers.name'), value: (s) => s.name, sortable: true, alwaysShown: true }),
    column<Supplier>({ id: 'contact', header: t('inventory.purchasing.suppliers.contact'), value: (s) => s.contact_name, sortable: true }),
    column<Supplier>({ id: 'email', header: t('inventory.purchasing.suppliers.email'), value: (s) => s.email, sortable: true }),
    column<Supplier>({ id: 'phone', header: t('inventory.purchasing.suppliers.phone'), value: (s) => s.phone }),
    column<Supplier>({
      id: 'status', header: t('inventory.counts.columns.status'), value: (s) => status(t, s), sortable: true,
      cell: (s) => (s.is_active ? <Pill tone="success">{status(t, s)}</Pill> : <Pill tone="neutral" icon={<MinusCircle size={12} aria-hidden="true" />}>{status(t, s)}</Pill>),
    }),
    column<Supplier>({ id: 'actions', header: t('inventory.common.actions'), value: () => null, alwaysShown: true, cell: actions, width: 80 }),
  ];
}

export function supplierExportColumns(t: TFunction): ColumnSpec<Supplier>[] {
  return [
    column<Supplier>({ id: 'name', header: t('inventory.purchasing.suppliers.name'), value: (s) => s.name, width: 208 }),
    column<Supplier>({ id: 'contact', header: t('inventory.purchasing.suppliers.contact'), value: (s) => s.contact_name ?? '', width: 176 }),
    column<Supplier>({ id: 'email', header: t('inventory.purchasing.suppliers.email'), value: (s) => s.email ?? '', width: 208 }),
    column<Supplier>({ id: 'phone', header: t('inventory.purchasing.suppliers.phone'), value: (s) => s.phone ?? '', width: 144 }),
    column<Supplier>({ id: 'status', header: t('inventory.counts.columns.status'), value: (s) => status(t, s), width: 96 }),
  ];
}
