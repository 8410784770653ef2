// The rules of the recipe builder, apart from any screen: which rows are saved, what was
// removed, copying from another recipe, scaling the base size, and each size's cost and
// margin by the core (the same operations the service costs with).
import { food_cost_band, line_cost, margin, recipe_base_qty, recipe_cost, scale_qty, type Band, type Money, type RecipeCost } from '../../frame/core';
import type { CatalogIngredient } from '../api';

export const ONE_SIZE = 'one_size';

export interface RecipeRow {
  size_label: string;
  org_ingredient_id: string | null;
  ingredient_name: string;
  ingredient_unit: string;
  /** Text while it is being typed. */
  quantity_used: string;
}

const identity = (r: Pick<RecipeRow, 'size_label' | 'ingredient_name'>) => `${r.size_label}\u0000${r.ingredient_name}`;

/** A decimal the user typed: commas read as points; null when it is not a finite number. */
export function parseQuantity(text: string): number | null {
  const t = text.trim().replace(',', '.');
  if (t === '' || !/^[+-]?(\d+(\.\d*)?|\.\d+)$/.test(t)) return null;
  const n = Number(t);
  return Number.isFinite(n) ? n : null;
}

/** The rows that are saved: an ingredient name and a quantity above 0. */
export function validRows(rows: readonly RecipeRow[]): RecipeRow[] {
  return rows.filter((r) => r.ingredient_name.trim() !== '' && (parseQuantity(r.quantity_used) ?? 0) > 0);
}

/** Initial rows whose size and ingredient no longer appear among the saved ones. */
export function removedRows(initial: readonly RecipeRow[], current: readonly RecipeRow[]): RecipeRow[] {
  const kept = new Set(validRows(current).map(identity));
  return initial.filter((r) => !kept.has(identity(r)));
}

/** A copy source's rows placed into these sizes: unknown sizes go to the first; repeats are dropped. */
export function copyRows(source: readonly RecipeRow[], sizes: readonly string[]): RecipeRow[] {
  const first = sizes[0] ?? ONE_SIZE;
  const seen = new Set<string>();
  const out: RecipeRow[] = [];
  for (const r of source) {
    const row = { ...r, size_label: sizes.includes(r.size_label) ? r.size_label : first };
    if (seen.has(identity(row))) continue;
    seen.add(identity(row));
    out.push(row);
  }
  return out;
}

/**
 * The factor a scale field holds: an untouched field (undefined) counts as 1; an emptied
 * field, 0, a negative number or text gives none, and its size then gets no rows.
 */
export function scaleFactor(text: string | undefined): number | null {
  if (text === undefined) return 1;
  const n = parseQuantity(text);
  return n !== null && n > 0 ? n : null;
}

/** The base size's rows kept, and every other size given the base rows times its factor. */
export function scaleRows(rows: readonly RecipeRow[], base: string, others: readonly string[], factors: Readonly<Record<string, string | undefined>>): RecipeRow[] {
  const baseRows = rows.filter((r) => r.size_label === base);
  const out = [...baseRows];
  for (const size of others) {
    const factor = scaleFactor(factors[size]);
    if (factor === null) continue;
    for (const r of baseRows) {
      const q = parseQuantity(r.quantity_used);
      out.push({ ...r, size_label: size, quantity_used: q === null ? r.quantity_used : String(scale_qty(q, factor)) });
    }
  }
  return out;
}

const decimal = (v: string | number | null | undefined): number | null => {
  if (v === null || v === undefined || v === '') return null;
  const n = typeof v === 'number' ? v : Number(v);
  return Number.isFinite(n) ? n : null;
};

/** The line in its ingredient's unit, or null when it cannot be had (no ingredient, no quantity, units that do not convert). */
export function baseQuantity(quantity: number | null, unit: string, ingredient: CatalogIngredient | undefined): number | null {
  if (!ingredient || quantity === null) return null;
  const q = recipe_base_qty(quantity, unit, ingredient.unit, decimal(ingredient.density_g_per_ml), decimal(ingredient.yield_pct));
  return typeof q === 'number' ? q : null;
}

export interface CostInput {
  ingredient_id: string | null;
  quantity: number | null;
  unit: string;
}

/** The core's recipe_cost of lines: a line without ingredient, quantity, conversion or cost leaves it incomplete. */
export function costOf(lines: readonly CostInput[], catalog: ReadonlyMap<string, CatalogIngredient>): RecipeCost {
  return recipe_cost(
    lines.map((l) => {
      const ing = l.ingredient_id ? catalog.get(l.ingredient_id) : undefined;
      const qty = baseQuantity(l.quantity, l.unit, ing);
      const cost = ing?.cost_per_unit ?? null;
      return qty === null || cost === null ? { qty: qty ?? 0, cost_per_unit: null } : { qty, cost_per_unit: cost };
    }),
  );
}

/** One line's cost by the core's line_cost, or null when it cannot be known. */
export function lineCostOf(line: CostInput, catalog: ReadonlyMap<string, CatalogIngredient>): Money | null {
  const ing = line.ingredient_id ? catalog.get(line.ingredient_id) : undefined;
  const qty = baseQuantity(line.quantity, line.unit, ing);
  if (qty === null || ing?.cost_per_unit === null || ing?.cost_per_unit === undefined) return null;
  return line_cost(qty, ing.cost_per_unit);
}

export interface Judged {
  /** The food-cost share shown on chips (1 − margin), a fraction. */
  share: number | null;
  margin: number | null;
  band: Band | null;
}

/** Margin and band of a complete cost against a price; nothing for an incomplete cost or no price. */
export function judge(cost: RecipeCost | null, price: Money | null): Judged {
  if (!cost || !cost.complete || price === null) return { share: null, margin: null, band: null };
  const m = margin(price, cost.piastres);
  const band = food_cost_band(cost.piastres, price);
  if (m === null || band === null) return { share: null, margin: null, band: null };
  return { share: 1 - m, margin: m, band };
}

/** The rows of one size as cost lines. */
export function costInputs(rows: readonly RecipeRow[]): CostInput[] {
  return rows.map((r) => ({ ingredient_id: r.org_ingredient_id, quantity: parseQuantity(r.quantity_used), unit: r.ingredient_unit }));
}
