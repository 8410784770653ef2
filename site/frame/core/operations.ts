// One typed function per core operation, all through the shared handle. A malformed
// argument throws CoreError with the core's message; refusals and null are returned.
import { core } from './module';
import type {
  AcceptingChoice,
  Band,
  BillDiscountKind,
  CartLineShape,
  CatalogView,
  Category,
  ComboQuote,
  ComboRefusal,
  ComboView,
  CostLine,
  DateText,
  FirstPay,
  Instant,
  ItemView,
  LateTier,
  LineCheck,
  LocalParts,
  LoyaltyCard,
  MenuChoice,
  Money,
  PickIn,
  PickShape,
  PriceError,
  PricedLine,
  PricedOptions,
  PurchaseRefusal,
  ReceiveRefusal,
  RecipeCost,
  ReplenishInput,
  SalaryRates,
  Selection,
  SlotView,
  Suggestion,
  TillInput,
  TillLine,
  TillRefusal,
  TillTotal,
  TransferAction,
  TransferStatus,
  TransferStep,
  TypedRate,
  UnitFamily,
  UnitRefusal,
} from './types';

const call = (operation: string, args: unknown[]): unknown => core().call(operation, args);

export function quantity_milli(quantity: number): number {
  return call('quantity_milli', [quantity]) as number;
}

export function quantity_dec(quantity: number): number {
  return call('quantity_dec', [quantity]) as number;
}

export function unit_spec(unit: string): [UnitFamily, number] | null {
  return call('unit_spec', [unit]) as [UnitFamily, number] | null;
}

export function units_of(unit: string): string[] {
  return call('units_of', [unit]) as string[];
}

export function convert(quantity: number, from: string, to: string): number | UnitRefusal {
  return call('convert', [quantity, from, to]) as number | UnitRefusal;
}

export function convert_with_density(quantity: number, from: string, to: string, density?: number | null): number | UnitRefusal {
  return call('convert_with_density', [quantity, from, to, density]) as number | UnitRefusal;
}

export function scale_qty(quantity: number, factor: number): number {
  return call('scale_qty', [quantity, factor]) as number;
}

export function usable_qty(quantity: number, yield_pct?: number | null): number {
  return call('usable_qty', [quantity, yield_pct]) as number;
}

export function unit_price(item: ItemView, size_label?: string | null): Money | PriceError {
  return call('unit_price', [item, size_label]) as Money | PriceError;
}

export function price_options(catalogue: CatalogView, selection: Selection): PricedOptions | PriceError {
  return call('price_options', [catalogue, selection]) as PricedOptions | PriceError;
}

export function price_line(catalogue: CatalogView, selection: Selection): PricedLine | PriceError {
  return call('price_line', [catalogue, selection]) as PricedLine | PriceError;
}

export function option_charge(catalogue: CatalogView, size_label: string | null | undefined, option_id: string): Money | null {
  return call('option_charge', [catalogue, size_label, option_id]) as Money | null;
}

export function combo_quote(combo: ComboView, picks: readonly PickIn[], quantity: number): ComboQuote | ComboRefusal {
  return call('combo_quote', [combo, picks, quantity]) as ComboQuote | ComboRefusal;
}

export function combo_choice_for(slot: SlotView, menu_item_id: string, category_id?: string | null): AcceptingChoice | null {
  return call('combo_choice_for', [slot, menu_item_id, category_id]) as AcceptingChoice | null;
}

export function combo_choice_extra(choice: MenuChoice, size_label?: string | null): Money {
  return call('combo_choice_extra', [choice, size_label]) as Money;
}

export function combo_extras(picks: readonly PickShape[]): Money {
  return call('combo_extras', [picks]) as Money;
}

export function recipe_base_qty(quantity: number, unit: string, ingredient_unit: string, density?: number | null, yield_pct?: number | null): number | UnitRefusal {
  return call('recipe_base_qty', [quantity, unit, ingredient_unit, density, yield_pct]) as number | UnitRefusal;
}

export function line_cost(quantity: number, unit_cost: number): Money {
  return call('line_cost', [quantity, unit_cost]) as Money;
}

export function recipe_cost(lines: readonly CostLine[]): RecipeCost {
  return call('recipe_cost', [lines]) as RecipeCost;
}

export function unit_cost_from_total(total: Money, quantity: number): number | null {
  return call('unit_cost_from_total', [total, quantity]) as number | null;
}

export function margin(price: Money, cost: Money): number | null {
  return call('margin', [price, cost]) as number | null;
}

export function food_cost_band(cost: Money, price: Money): Band | null {
  return call('food_cost_band', [cost, price]) as Band | null;
}

export function replenish_suggest(input: ReplenishInput): Suggestion {
  return call('replenish_suggest', [input]) as Suggestion;
}

export function transfer_step(status: TransferStatus, action: TransferAction): TransferStep | null {
  return call('transfer_step', [status, action]) as TransferStep | null;
}

export function check_receive_line(expected: number, arrived: number, note?: string | null): LineCheck | ReceiveRefusal {
  return call('check_receive_line', [expected, arrived, note]) as LineCheck | ReceiveRefusal;
}

export function is_variance_flagged(book: number, counted: number, threshold_pct: number): boolean {
  return call('is_variance_flagged', [book, counted, threshold_pct]) as boolean;
}

export function estimate_line_total(cost_per_unit: number | null | undefined, quantity: number, purchase_unit: string, ingredient_unit: string): Money | null {
  return call('estimate_line_total', [cost_per_unit, quantity, purchase_unit, ingredient_unit]) as Money | null;
}

export function delivery_cost(received: number, line_cost: Money | null | undefined, unit_cost: Money | null | undefined, ordered_line_cost: Money, quantity_ordered: number): number | PurchaseRefusal {
  return call('delivery_cost', [received, line_cost, unit_cost, ordered_line_cost, quantity_ordered]) as number | PurchaseRefusal;
}

export function business_date(zone: string, instant: Instant): DateText {
  return call('business_date', [zone, instant]) as DateText;
}

export function local_parts(zone: string, instant: Instant): LocalParts {
  return call('local_parts', [zone, instant]) as LocalParts;
}

export function day_bounds(zone: string, date: DateText): [Instant, Instant] {
  return call('day_bounds', [zone, date]) as [Instant, Instant];
}

export function local_instant(zone: string, date: DateText, hour: number, minute: number): Instant {
  return call('local_instant', [zone, date, hour, minute]) as Instant;
}

export function week_start(date: DateText): DateText {
  return call('week_start', [date]) as DateText;
}

export function rates(rate: TypedRate, working_days: number, day_minutes: number): SalaryRates {
  return call('rates', [rate, working_days, day_minutes]) as SalaryRates;
}

export function pay_period(date: DateText, start_day: number): [DateText, DateText] {
  return call('pay_period', [date, start_day]) as [DateText, DateText];
}

export function first_pay(monthly: Money, hire_date: DateText, start_day: number): FirstPay {
  return call('first_pay', [monthly, hire_date, start_day]) as FirstPay;
}

export function select_late_tier(tiers: readonly LateTier[], minutes_late: number): number | null {
  return call('select_late_tier', [tiers, minutes_late]) as number | null;
}

export function late_deduction_piastres(tier: LateTier, salary: Money, working_days: number, shift_minutes: number): Money {
  return call('late_deduction_piastres', [tier, salary, working_days, shift_minutes]) as Money;
}

export function absence_deduction_piastres(salary: Money, working_days: number, absences: number, days_per_absence: number): Money {
  return call('absence_deduction_piastres', [salary, working_days, absences, days_per_absence]) as Money;
}

export function loyalty_card(points: number, points_per_reward: number): LoyaltyCard {
  return call('loyalty_card', [points, points_per_reward]) as LoyaltyCard;
}

export function loyalty_stamps(stamps: number, card_size: number): number | null {
  return call('loyalty_stamps', [stamps, card_size]) as number | null;
}

export function till_plan_lines(tills: readonly TillInput[], counted_cash: Money, expected_cash: Money, cash_note: string | null | undefined, totals: readonly TillTotal[], fill_missing: boolean): TillLine[] | TillRefusal {
  return call('till_plan_lines', [tills, counted_cash, expected_cash, cash_note, totals, fill_missing]) as TillLine[] | TillRefusal;
}

export function phone_canonical(phone: string): string | null {
  return call('phone_canonical', [phone]) as string | null;
}

export function cart_line_unit(line: CartLineShape): Money {
  return call('cart_line_unit', [line]) as Money;
}

export function cart_line_total(line: CartLineShape): Money {
  return call('cart_line_total', [line]) as Money;
}

export function cart_subtotal(lines: readonly CartLineShape[]): Money {
  return call('cart_subtotal', [lines]) as Money;
}

export function bill_discount(subtotal: Money, kind: BillDiscountKind | string | null | undefined, value: string): Money {
  return call('bill_discount', [subtotal, kind, value]) as Money;
}

export function average_ticket(total: Money, count: number): Money {
  return call('average_ticket', [total, count]) as Money;
}

export function category_order(categories: readonly Category[], language: string): number[] {
  return call('category_order', [categories, language]) as number[];
}

/** Every operation of the core, in the order of its rule areas. */
export const operationNames = [
  'quantity_milli',
  'quantity_dec',
  'unit_spec',
  'units_of',
  'convert',
  'convert_with_density',
  'scale_qty',
  'usable_qty',
  'unit_price',
  'price_options',
  'price_line',
  'option_charge',
  'combo_quote',
  'combo_choice_for',
  'combo_choice_extra',
  'combo_extras',
  'recipe_base_qty',
  'line_cost',
  'recipe_cost',
  'unit_cost_from_total',
  'margin',
  'food_cost_band',
  'replenish_suggest',
  'transfer_step',
  'check_receive_line',
  'is_variance_flagged',
  'estimate_line_total',
  'delivery_cost',
  'business_date',
  'local_parts',
  'day_bounds',
  'local_instant',
  'week_start',
  'rates',
  'pay_period',
  'first_pay',
  'select_late_tier',
  'late_deduction_piastres',
  'absence_deduction_piastres',
  'loyalty_card',
  'loyalty_stamps',
  'till_plan_lines',
  'phone_canonical',
  'cart_line_unit',
  'cart_line_total',
  'cart_subtotal',
  'bill_discount',
  'average_ticket',
  'category_order',
] as const;
export type OperationName = (typeof operationNames)[number];
