// The records that cross the core's boundary, named as the core names them.

/** Piastres: whole numbers of magnitude at most 2^53 - 1. */
export type Money = number;
/** Epoch milliseconds. */
export type Instant = number;
/** YYYY-MM-DD. */
export type DateText = string;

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

// Pricing and combos. Optional fields may be left out or null; lists marked optional are
// empty when left out.
export interface SizeView {
  label: string;
  price?: Money | null;
  is_active?: boolean | null;
  branch_price?: Money | null;
}
export interface RecipeLine {
  size_label: string;
  category?: string | null;
  ingredient_id?: string | null;
}
export interface BaseCandidate {
  option_id: string;
  name: string;
  kind: string;
  price: Money;
  group_id?: string | null;
  swap_category_id?: string | null;
}
export interface BaseCandidates {
  ingredient_id: string;
  candidates?: readonly BaseCandidate[] | null;
}
export interface OptionalView {
  id: string;
  price: Money;
  size_label?: string | null;
}
export interface GroupView {
  id: string;
  min?: number | null;
  is_required?: boolean | null;
  effect?: string | null;
  legacy_type?: string | null;
  included?: readonly string[] | null;
  options?: readonly { id: string; price: Money }[] | null;
}
export interface ItemView {
  id: string;
  branch_price?: Money | null;
  sizes: readonly SizeView[];
  default_recipe_size?: string | null;
  recipe?: readonly RecipeLine[] | null;
  bases?: readonly BaseCandidates[] | null;
  optionals?: readonly OptionalView[] | null;
  groups?: readonly GroupView[] | null;
}
export interface IngredientRef {
  id: string;
  name: string;
  unit: string;
}
export interface OptionView {
  id: string;
  name: string;
  kind: string;
  price: Money;
  group_id?: string | null;
  effect?: string | null;
  swap_category_id?: string | null;
  swap_category_slug?: string | null;
  replaces?: IngredientRef | null;
  ingredients?: readonly { name: string; unit: string; id?: string | null }[] | null;
  sized?: readonly { size_label: string; id: string; name: string; unit: string }[] | null;
}
export interface CatalogView {
  item: ItemView;
  options?: readonly OptionView[] | null;
}
export interface Selection {
  size_label?: string | null;
  options?: readonly { id: string; quantity?: number | null }[] | null;
  optionals?: readonly string[] | null;
}
export interface SwapTarget {
  slug: string;
  category_id: string | null;
  family: string;
}
export interface PricedOption {
  id: string;
  quantity: number;
  unit_price: Money;
  is_swap: boolean;
  is_base: boolean;
  has_ingredients: boolean;
  target: SwapTarget | null;
  base_ingredient: string | null;
  /** The option's `replaces`, or its first ingredient line (whose id may be null). */
  replacement: { id: string | null; name: string; unit: string } | null;
  over: { id: string; name: string; price: Money } | null;
}
export type PriceNote =
  | { note: 'collapsed_family' }
  | { note: 'optional_not_found'; id: string }
  | { note: 'optional_size_mismatch'; id: string; size_label: string };
export interface PricedOptions {
  options: PricedOption[];
  optionals: { id: string; price: Money }[];
  option_total: Money;
  optional_total: Money;
  notes: PriceNote[];
}
export interface PricedLine extends PricedOptions {
  unit_price: Money;
}
export type PriceError = { error: 'no_priced_size' } | { error: 'unknown_option'; id: string };
export interface ChoiceView {
  id?: string | null;
  menu_item_id?: string | null;
  category_id?: string | null;
  surcharge?: Money | null;
  included_size_label?: string | null;
  size_surcharges?: readonly { size_label: string; surcharge: Money }[] | null;
  sort?: number | null;
}
export interface SlotView {
  id: string;
  name?: string | null;
  sort?: number | null;
  min: number;
  max: number;
  default_item_id?: string | null;
  default_size_label?: string | null;
  choices?: readonly ChoiceView[] | null;
}
export interface ComboWindow {
  branch_id?: string | null;
  weekdays?: number | null;
  starts_at?: string | null;
  ends_at?: string | null;
  valid_from?: string | null;
  valid_to?: string | null;
}
export interface ComboView {
  id: string;
  price: Money;
  is_active?: boolean | null;
  slots?: readonly SlotView[] | null;
  windows?: readonly ComboWindow[] | null;
}
export interface PickIn {
  slot_id: string;
  view: CatalogView;
  category_id?: string | null;
  selection?: Selection | null;
  quantity?: number | null;
}
export interface PartQuote {
  pick_index: number;
  slot_id: string;
  menu_item_id: string;
  size_label: string | null;
  included_size_label: string | null;
  pick_quantity: number;
  quantity: number;
  unit_price: Money;
  share_unit: Money;
  surcharge_unit: Money;
  combo_share: Money;
  combo_surcharge: Money;
  line_total: Money;
  options: PricedOptions;
  extras_unit: Money;
  addons_total: Money;
}
export interface ComboQuote {
  price: Money;
  quantity: number;
  unit_total: Money;
  list_unit: Money;
  saving_unit: Money;
  parts: PartQuote[];
}
export type ComboRefusal =
  | { refusal: 'unknown_slot' | 'bad_quantity'; slot_id: string }
  | { refusal: 'not_allowed'; slot_id: string; menu_item_id: string }
  | { refusal: 'too_few'; slot_id: string; min: number; got: number }
  | { refusal: 'too_many'; slot_id: string; max: number; got: number }
  | { refusal: 'price'; menu_item_id: string; error: PriceError };
/** The accepting choice as the core returns it: every field present. */
export interface AcceptingChoice {
  id: string | null;
  menu_item_id: string | null;
  category_id: string | null;
  surcharge: Money;
  included_size_label: string | null;
  size_surcharges: { size_label: string; surcharge: Money }[];
  sort: number;
}
export interface MenuChoice {
  surcharge?: Money | null;
  sizes?: readonly { label: string; extra: Money }[] | null;
}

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
