// The item dialog's form: what it starts from, what it checks, and the bodies its save sends.
import { z } from 'zod';
import type { TFunction } from 'i18next';
import { unit_price } from '../../frame/core';
import type { ItemRecord, Studio } from '../api';
import { ONE_SIZE, parseQuantity, type RecipeRow } from '../recipes/recipe-rules';

export const itemSchema = (t: TFunction) =>
  z.object({
    name: z.string().trim().min(1, t('menu.required')).max(120),
    name_ar: z.string().trim().max(120),
    description: z.string().max(2000),
    description_ar: z.string().max(2000),
    category_id: z.string().min(1, t('menu.required')),
    is_active: z.boolean(),
    sizes: z
      .array(
        z.object({
          id: z.string().optional(),
          label: z.string().trim().min(1, t('menu.required')).max(60),
          price: z.number({ error: t('menu.itemDialog.badPrice') }).int().min(0, t('menu.itemDialog.badPrice')),
        }),
      )
      .min(1, t('menu.itemDialog.needPrice')),
  });
export type ItemValues = z.infer<ReturnType<typeof itemSchema>>;

export function startValues(item: ItemRecord | null, defaultCategory: string | null): ItemValues {
  const sizes = item ? (item.all_sizes?.length ? item.all_sizes : item.sizes).filter((s) => s.is_active) : [];
  return {
    name: item?.name ?? '',
    name_ar: item?.name_translations?.ar ?? '',
    description: item?.description ?? '',
    description_ar: item?.description_translations?.ar ?? '',
    category_id: item?.category_id ?? defaultCategory ?? '',
    is_active: item?.is_active ?? true,
    sizes: sizes.length ? sizes.map((s) => ({ id: s.id, label: s.label, price: s.price })) : [{ label: ONE_SIZE, price: 0 }],
  };
}

/** The size's own recipe lines as builder rows (usable quantity first). */
export function studioRows(studio: Studio | null | undefined): RecipeRow[] {
  if (!studio) return [];
  return studio.sizes.flatMap((s) =>
    s.recipe
      .filter((l) => (l.source ?? 'own') === 'own')
      .map((l) => ({ size_label: s.label, org_ingredient_id: l.ingredient_id, ingredient_name: l.ingredient_name ?? '', ingredient_unit: l.unit, quantity_used: String(l.usable_quantity ?? l.quantity) })),
  );
}

/** The sizes the recipe builder shows: the form's labels, then labels only the loaded recipe has. */
export function recipeSizes(values: Pick<ItemValues, 'sizes'>, rows: readonly RecipeRow[]): string[] {
  const labels = values.sizes.map((s) => s.label.trim()).filter((l) => l !== '');
  const out = labels.length ? labels : [ONE_SIZE];
  for (const r of rows) if (!out.includes(r.size_label)) out.push(r.size_label);
  return out;
}

/** Each size's price as the till would charge it, by the core's unit_price. */
export function sizePrices(values: Pick<ItemValues, 'sizes'>): Record<string, number | null> {
  const view = { id: 'draft', sizes: values.sizes.map((s) => ({ label: s.label.trim(), price: Number.isInteger(s.price) && s.price >= 0 ? s.price : null, is_active: true })) };
  const out: Record<string, number | null> = {};
  for (const s of view.sizes) {
    const p = unit_price(view, s.label);
    out[s.label] = typeof p === 'number' ? p : null;
  }
  return out;
}

/** Translations to send: only when the Arabic text changed from what was loaded (so a stored one is never erased unasked). */
export function changedArabic(now: string, loaded: string): { ar: string } | undefined {
  return now.trim() === loaded.trim() ? undefined : { ar: now.trim() };
}

/** The recipe body of one size: rows of that label that name an ingredient. */
export function recipeBody(rows: readonly RecipeRow[], label: string) {
  return {
    lines: rows
      .filter((r) => r.size_label === label && r.org_ingredient_id)
      .map((r) => ({ ingredient_id: r.org_ingredient_id, quantity: parseQuantity(r.quantity_used), unit: r.ingredient_unit })),
  };
}
