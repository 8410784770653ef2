// The inventory area's records as the service answers them, the reads every inventory screen
// shares, and the inventory refresh that follows each write.
import { useCallback } from 'react';
import {
  getInventoryBranchesByBranchIdMovementsQuery, getInventoryBranchesByBranchIdStockQuery, getInventoryOrgsByOrgIdCatalogQuery,
  getInventoryOrgsByOrgIdCategoriesQuery, getInventoryOrgsByOrgIdSettingsQuery, getPurchasingOrgsByOrgIdSuppliersQuery,
  getReportsBranchesByBranchIdInventoryValuationQuery, getReportsBranchesByBranchIdLowStockQuery, getReportsOrgsByOrgIdInventoryValuationQuery,
  getReportsOrgsByOrgIdLowStockQuery, getStocktakesBranchesByBranchIdQuery, getStocktakesByStocktakeIdQuery,
  getStocktakesByStocktakeIdVarianceReportQuery, useRefresh,
  getPurchasingBranchesByBranchIdOrdersQuery, getPurchasingOrgsByOrgIdOrdersQuery, getPurchasingOrdersByOrderIdQuery,
  getPurchasingOrdersByOrderIdReceiptsQuery, getPurchasingBranchesByBranchIdReorderSuggestionsQuery,
  getInventoryBranchesByBranchIdTransfersQuery, getInventoryOrgsByOrgIdTransferLocationsQuery,
  getInventoryOrgsByOrgIdTransferDifferencesQuery, getInventoryWarehousesByWarehouseIdReplenishmentQuery,
  getInventoryBranchesByBranchIdWasteQuery, getReportsBranchesByBranchIdWasteReportQuery, getReportsOrgsByOrgIdWasteReportQuery,
} from '../frame/api';

export type Unit = 'g' | 'kg' | 'ml' | 'l' | 'pcs';
export const UNITS: readonly Unit[] = ['g', 'kg', 'ml', 'l', 'pcs'];

export interface CatalogEntry {
  id: string;
  name: string;
  category_id: string;
  category_name: string;
  unit: Unit;
  cost_per_unit: number | null;
  supplier_id: string | null;
  supplier_name: string | null;
  description: string | null;
  pack_unit: string | null;
  pack_size: number | null;
  yield_pct: number | null;
  density_g_per_ml: number | null;
  is_active: boolean;
}

export interface IngredientCategory {
  id: string;
  name: string;
  slug: string;
  ingredient_count: number;
  /** Choice groups that swap within the category. */
  swap_group_count?: number;
  is_packaging: boolean | null;
  sort_order: number;
}

export interface InventorySettings {
  stocktake_variance_threshold_pct: number;
}

export interface Supplier {
  id: string;
  name: string;
  contact_name: string | null;
  email: string | null;
  phone: string | null;
  is_active: boolean;
}

export interface StockRow {
  branch_id: string;
  org_ingredient_id: string;
  ingredient_name: string;
  category_id: string;
  category_name: string;
  unit: Unit;
  on_hand: number;
  par_min: number | null;
  par_max: number | null;
  below_par: boolean;
  last_counted_at: string | null;
  cost_per_unit: number | null;
  has_activity: boolean;
}

export type MovementType =
  | 'sale' | 'void_restock' | 'adjustment_add' | 'adjustment_remove' | 'waste' | 'transfer_out' | 'transfer_in' | 'purchase_in' | 'stock_count';

export interface Movement {
  id: string;
  org_ingredient_id: string;
  movement_type: MovementType;
  quantity: number;
  unit: Unit;
  balance_after: number;
  note: string | null;
  created_at: string;
}

export interface Paged<T> {
  data: T[];
  total: number;
  total_pages: number;
}

export interface Valuation {
  total_value: number;
  unknown_cost_count: number;
}

export interface LowStockRow {
  branch_id: string;
  branch_name: string;
  org_ingredient_id: string;
  ingredient_name: string;
  on_hand: number;
  unit: Unit;
  par_min: number;
  suggested_qty: number;
  supplier_id: string | null;
  supplier_name: string | null;
}

export type StocktakeStatus = 'draft' | 'in_progress' | 'finalized' | 'cancelled';
export const VARIANCE_REASONS = ['theft', 'spoilage', 'breakage', 'miscount', 'supplier_short', 'transfer_error', 'other'] as const;
export type VarianceReason = (typeof VARIANCE_REASONS)[number];

export interface Stocktake {
  id: string;
  status: StocktakeStatus;
  branch_id: string;
  branch_name: string;
  scope: { kind?: 'full' | 'category' | 'items'; category_id?: string | null; category_name?: string | null } | null;
  total_items: number | null;
  counted_items: number | null;
  started_at: string | null;
  finalized_at: string | null;
  started_by_name: string | null;
  note: string | null;
}

export interface CountLine {
  org_ingredient_id: string;
  ingredient_name: string;
  unit: Unit;
  category_id: string;
  category_name: string;
  opening_qty: number;
  book_qty: number;
  unit_cost: number | null;
  counted_qty: number | null;
  variance_reason: VarianceReason | null;
}

export interface StocktakeDetail extends Stocktake {
  variance_threshold_pct: number | null;
  items: CountLine[];
}

export interface VarianceRow {
  org_ingredient_id: string;
  ingredient_name: string;
  category_name: string;
  unit: Unit;
  opening_qty: number;
  book_qty: number;
  counted_qty: number | null;
  variance: number | null;
  variance_value: number | null;
  variance_reason: VarianceReason | null;
  is_flagged: boolean;
}

export interface VarianceReport {
  unknown_cost_count: number;
  total_shrinkage_value: number;
  total_overage_value: number;
  net_variance_value: number;
  rows: VarianceRow[];
}

// ---- purchasing ----------------------------------------------------------------------------

export type OrderStatus = 'draft' | 'ordered' | 'partially_received' | 'received' | 'cancelled';
export const ORDER_STATUSES: readonly OrderStatus[] = ['draft', 'ordered', 'partially_received', 'received', 'cancelled'];

export interface PurchaseOrder {
  id: string;
  reference: string | null;
  branch_id: string;
  branch_name: string;
  supplier_id: string | null;
  supplier_name: string | null;
  status: OrderStatus;
  expected_at: string | null;
  created_at: string;
  total: number;
}

export interface OrderLineDetail {
  id: string;
  org_ingredient_id: string;
  ingredient_name: string;
  unit: Unit;
  cost_per_unit: number | null;
  purchase_unit: Unit;
  quantity_ordered: number;
  quantity_received: number;
  line_cost: number;
}

export interface PurchaseOrderDetail extends PurchaseOrder {
  lines: OrderLineDetail[];
}

export interface Receipt {
  id: string;
  received_at: string;
  received_by_name: string | null;
  received_by: string | null;
  is_return: boolean;
  lines: { id: string; ingredient_name: string; quantity: number; unit: Unit; line_cost: number | null; unit_cost_exact: number | null }[];
}

export interface ReorderGroup {
  supplier_id: string | null;
  supplier_name: string | null;
  lines: { org_ingredient_id: string; ingredient_name: string; on_hand: number; unit: Unit; suggested_qty: number }[];
}

/** A PO's name on screen: its reference, else "#" and the first 8 characters of its id. */
export const orderRef = (o: Pick<PurchaseOrder, 'id' | 'reference'>) => o.reference || `#${o.id.slice(0, 8)}`;

// ---- transfers -------------------------------------------------------------------------------

export type TransferStatus = 'requested' | 'draft' | 'dispatched' | 'received' | 'cancelled';
export const TRANSFER_STATUSES: readonly TransferStatus[] = ['requested', 'draft', 'dispatched', 'received', 'cancelled'];
export type LocationKind = 'branch' | 'warehouse';

export interface TransferEvent {
  by_name: string | null;
  at: string;
}

export interface TransferLine {
  id: string;
  org_ingredient_id: string;
  ingredient_name: string;
  unit: Unit;
  qty_sent: number;
  qty_received: number | null;
  unit_cost: number | null;
  note: string | null;
}

export interface Transfer {
  id: string;
  reference: string;
  status: TransferStatus;
  source_branch_id: string;
  source_branch_name: string;
  source_kind: LocationKind;
  destination_branch_id: string;
  destination_branch_name: string;
  destination_kind: LocationKind;
  note: string | null;
  cancel_note?: string | null;
  requested: TransferEvent | null;
  created: TransferEvent | null;
  dispatched: TransferEvent | null;
  received: TransferEvent | null;
  cancelled: TransferEvent | null;
  lines: TransferLine[];
}

export interface TransferLocation {
  id: string;
  name: string;
  kind: LocationKind;
}

export interface TransferDifference {
  transfer_id: string;
  reference: string;
  received_at: string;
  source_branch_name: string;
  destination_branch_name: string;
  org_ingredient_id: string;
  ingredient_name: string;
  difference: number;
  unit: Unit;
  value_difference: number | null;
  note: string | null;
}

export interface ReplenishRow {
  org_ingredient_id: string;
  ingredient_name: string;
  unit: Unit;
  par_min: number;
  par_max: number | null;
  on_hand: number;
  in_transit: number;
  open_inbound: number;
  available: number;
  suggested: number;
}

// ---- waste -----------------------------------------------------------------------------------

export const WASTE_REASONS = ['expired', 'spoiled', 'damaged', 'overproduction', 'theft', 'other'] as const;
export type WasteReason = (typeof WASTE_REASONS)[number] | 'refund' | 'order_cancelled';

export interface WasteEntry {
  id: string;
  branch_id: string;
  branch_name: string;
  org_ingredient_id: string;
  ingredient_name: string;
  quantity: number;
  unit: Unit;
  reason: WasteReason | null;
  note: string | null;
  occurred_at: string | null;
  received_at: string | null;
  created_at: string;
  created_by_name: string | null;
  approved_by_name: string | null;
  waste_source: string | null;
  source_type: string | null;
  device_name: string | null;
  order_display_number: string | null;
  waste_subject_kind: string | null;
  waste_subject_name: string | null;
  waste_size_label: string | null;
  waste_quantity: number | null;
  waste_value: number | null;
}

export interface WasteReport {
  rows: { reason: WasteReason; entries: number; waste_value: number | null }[];
  total_value: number;
}

/** A list the service pages by limit and offset. */
export interface Windowed<T> {
  data: T[];
  total: number;
}

export const isOpenCount = (s: Pick<Stocktake, 'status'>) => s.status === 'draft' || s.status === 'in_progress';

// ---- reads ----------------------------------------------------------------------------------

export const catalogQuery = (orgId: string) => getInventoryOrgsByOrgIdCatalogQuery<CatalogEntry[]>(orgId);
export const categoriesQuery = (orgId: string) => getInventoryOrgsByOrgIdCategoriesQuery<IngredientCategory[]>(orgId);
export const settingsQuery = (orgId: string) => getInventoryOrgsByOrgIdSettingsQuery<InventorySettings>(orgId);
export const suppliersQuery = (orgId: string) => getPurchasingOrgsByOrgIdSuppliersQuery<Supplier[]>(orgId);
export const stockQuery = (branchId: string) => getInventoryBranchesByBranchIdStockQuery<StockRow[]>(branchId);
export const HISTORY_PAGE = 50;
export const movementsQuery = (branchId: string, ingredientId: string) =>
  getInventoryBranchesByBranchIdMovementsQuery<Paged<Movement>>(branchId, { org_ingredient_id: ingredientId, per_page: HISTORY_PAGE });
/** A branch's counts, or every branch's with the all-branches id. */
export const stocktakesQuery = (scopeBranchId: string) => getStocktakesBranchesByBranchIdQuery<Stocktake[]>(scopeBranchId);
export const stocktakeQuery = (id: string) => getStocktakesByStocktakeIdQuery<StocktakeDetail>(id);
export const varianceReportQuery = (id: string) => getStocktakesByStocktakeIdVarianceReportQuery<VarianceReport>(id);
export const valuationQuery = (branchId: string | null, orgId: string) =>
  branchId ? getReportsBranchesByBranchIdInventoryValuationQuery<Valuation>(branchId) : getReportsOrgsByOrgIdInventoryValuationQuery<Valuation>(orgId);
export const lowStockQuery = (branchId: string | null, orgId: string) =>
  branchId ? getReportsBranchesByBranchIdLowStockQuery<LowStockRow[]>(branchId) : getReportsOrgsByOrgIdLowStockQuery<LowStockRow[]>(orgId);

export const branchOrdersQuery = (scopeBranchId: string, status: OrderStatus | null) =>
  getPurchasingBranchesByBranchIdOrdersQuery<PurchaseOrder[]>(scopeBranchId, status ? { status } : undefined);
/** Orders expected by an instant (ISO text): the Today screen's deliveries. */
export const expectedOrdersQuery = (orgId: string, before: string) => getPurchasingOrgsByOrgIdOrdersQuery<PurchaseOrder[]>(orgId, { expected_before: before });
export const orderQuery = (id: string) => getPurchasingOrdersByOrderIdQuery<PurchaseOrderDetail>(id);
export const receiptsQuery = (id: string) => getPurchasingOrdersByOrderIdReceiptsQuery<Receipt[]>(id);
export const reorderQuery = (branchId: string) => getPurchasingBranchesByBranchIdReorderSuggestionsQuery<ReorderGroup[]>(branchId);
export const TRANSFERS_PAGE = 20;
export const transfersQuery = (scopeBranchId: string, params: { direction?: string; status?: string; limit: number; offset: number }) =>
  getInventoryBranchesByBranchIdTransfersQuery<Windowed<Transfer>>(scopeBranchId, params);
export const locationsQuery = (orgId: string) => getInventoryOrgsByOrgIdTransferLocationsQuery<TransferLocation[]>(orgId);
export const differencesQuery = (orgId: string, from: string, to: string) =>
  getInventoryOrgsByOrgIdTransferDifferencesQuery<TransferDifference[]>(orgId, { from, to });
export const replenishmentQuery = (warehouseId: string, branchId: string) =>
  getInventoryWarehousesByWarehouseIdReplenishmentQuery<ReplenishRow[]>(warehouseId, { branch_id: branchId });
export const WASTE_PAGE = 20;
export const wasteQuery = (scopeBranchId: string, params: { limit: number; offset: number }) =>
  getInventoryBranchesByBranchIdWasteQuery<Windowed<WasteEntry>>(scopeBranchId, params);
export const wasteReportQuery = (branchId: string | null, orgId: string, from: string, to: string) =>
  branchId
    ? getReportsBranchesByBranchIdWasteReportQuery<WasteReport>(branchId, { from, to })
    : getReportsOrgsByOrgIdWasteReportQuery<WasteReport>(orgId, { from, to });

/** Categories by their order, then by name in the interface language's order. */
export function sortCategories(list: readonly IngredientCategory[], lang: string): IngredientCategory[] {
  const collator = new Intl.Collator(lang === 'ar' ? 'ar' : 'en', { sensitivity: 'base', numeric: true });
  return [...list].sort((a, b) => a.sort_order - b.sort_order || collator.compare(a.name, b.name));
}

// ---- the refresh after a write ---------------------------------------------------------------

/** Every cached answer these paths begin with goes stale after an inventory write. */
export const INVENTORY_REFRESH = ['/inventory', '/stocktakes', '/purchasing', '/reports'] as const;

export function useInventoryRefresh(): () => Promise<void> {
  const refresh = useRefresh();
  return useCallback(() => refresh(INVENTORY_REFRESH), [refresh]);
}
