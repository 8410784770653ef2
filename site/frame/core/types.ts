// The records that cross the core's boundary, named as the core names them. Records of
// operations still to be built are left open until their rules land.

/** Piastres: whole numbers of magnitude at most 2^53 - 1. */
export type Money = number;
/** Epoch milliseconds. */
export type Instant = number;
/** YYYY-MM-DD. */
export type DateText = string;
type Open = Readonly<Record<string, unknown>>;

// Value types, loyalty, till, phone, cart.
export interface LoyaltyCard {
  rewards_ready: number;
  progress_to_next: number;
  points_to_next_reward: number;
  can_redeem: boolean;
}

export interface TillInput {
  method: string;
  payment_method_id?: string | null;
  is_cash: boolean;
  system_total: Money;
  order_count: number;
}

export interface TillTotal {
  method: string;
  status: string;
  declared_amount?: Money | null;
  note?: string | null;
}

export interface TillLine {
  method: string;
  payment_method_id: string | null;
  is_cash: boolean;
  system_total: Money;
  order_count: number;
  status: 'checked' | 'disagreed' | 'unreviewed';
  declared_amount: Money | null;
  note: string | null;
}

export interface TillRefusal {
  code: 'RECONCILIATION_AMOUNT_REQUIRED' | 'RECONCILIATION_NOTE_REQUIRED' | null;
  method: string;
}

export interface Addon {
  price_modifier: Money;
  quantity: number;
}
export interface LineShape {
  quantity: number;
  unit_price: Money;
  addons: readonly Addon[];
  optionals: readonly Money[];
}
export interface PickShape {
  quantity: number;
  surcharge_unit: Money;
  extras_unit: Money;
}
export interface ComboShape {
  quantity: number;
  price: Money;
  picks: readonly PickShape[];
}
export type CartLineShape = { item: LineShape; combo?: undefined } | { combo: ComboShape; item?: undefined };

export type BillDiscountKind = 'percentage' | 'fixed';

export interface Category {
  id: string;
  name: string;
  name_translations?: Readonly<Record<string, string>> | null;
  display_order?: number | null;
}

// Units.
export type UnitFamily = 'mass' | 'volume' | 'count';
export interface UnitRefusal {
  error: string;
}

// Pricing and combos.
export type ItemView = Open;
export type CatalogView = Open;
export type Selection = Open;
export type PricedOptions = Open;
export type PricedLine = Open;
export interface PriceError {
  error: string;
  id?: string;
}
export type ComboView = Open;
export type PickIn = Open;
export type ComboQuote = Open;
export interface ComboRefusal {
  refusal: string;
  [detail: string]: unknown;
}
export type SlotView = Open;
export type ChoiceView = Open;
export type MenuChoice = Open;

// Costing.
export interface CostLine {
  qty: number;
  cost_per_unit: number | null;
}
export interface RecipeCost {
  piastres: Money;
  complete: boolean;
}
export type Band = 'good' | 'fair' | 'poor';

// Inventory.
export interface ReplenishInput {
  on_hand: number;
  par_min: number;
  par_max?: number | null;
  in_transit: number;
  open_inbound: number;
  warehouse_on_hand: number;
  warehouse_drafted_out: number;
}
export interface Suggestion {
  need: number;
  available: number;
  suggested: number;
}
export type TransferStatus = 'requested' | 'draft' | 'dispatched' | 'received' | 'cancelled';
export type TransferAction = 'edit' | 'accept' | 'decline' | 'cancel' | 'dispatch' | 'receive';
export interface TransferStep {
  side: 'source' | 'destination';
  cap: string;
  next: TransferStatus;
}
export interface LineCheck {
  arrival: 'exact' | 'short' | 'over';
  difference: number;
}
export type ReceiveRefusal = 'negative' | 'over_needs_note';
export interface PurchaseRefusal {
  error: string;
}

// Business time.
export interface LocalParts {
  date: DateText;
  hour: number;
  minute: number;
}

// Payroll.
/** Exactly one of the three rates, in whole piastres. */
export type TypedRate = { monthly: Money } | { daily: Money } | { hourly: Money };
export interface SalaryRates {
  monthly: Money;
  daily: Money;
  hourly: Money;
}
export interface FirstPay {
  from: DateText;
  to: DateText;
  days: number;
  period_days: number;
  piastres: Money;
}
export interface LateTier {
  from_minutes: number;
  to_minutes?: number | null;
  kind: 'minutes' | 'piastres' | 'day_fraction';
  value: number;
}
