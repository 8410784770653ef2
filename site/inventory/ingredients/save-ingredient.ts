// Saving the ingredient editor: the category it may create, the entry, then the reorder levels
// of each branch. A save that fails part-way keeps what it already wrote in its memory, so the
// next press of Save never creates the category or the ingredient a second time: it renames the
// category or patches the entry if their fields changed, and resumes the reorder levels from
// the one that failed.
import type { CatalogEntry, IngredientCategory } from '../api';

export interface IngredientFields {
  name: string;
  category_id: string;
  unit: string;
  cost_per_unit: number | null;
  description: string | null;
  supplier_id?: string;
  pack_unit: string | null;
  pack_size: number | null;
  yield_pct: number | null;
  density_g_per_ml: number | null;
}

export interface ParLevels {
  branchId: string;
  par_min: number | null;
  par_max: number | null;
}

export interface SaveInput {
  /** The entry being edited; null for a new one. */
  existing: CatalogEntry | null;
  /** A new category's name when "New category…" is chosen. */
  newCategory: string | null;
  /** The fields without the category when a new one is to be made. */
  fields: Omit<IngredientFields, 'category_id'> & { category_id: string | null };
  /** Reorder levels of the active branches, in list order (new ingredients only). */
  pars: ParLevels[];
}

export interface IngredientWrites {
  postCategory(name: string): Promise<IngredientCategory>;
  patchCategory(id: string, body: { name: string }): Promise<IngredientCategory>;
  postIngredient(body: IngredientFields): Promise<CatalogEntry>;
  patchIngredient(id: string, body: Partial<IngredientFields>): Promise<CatalogEntry>;
  putPar(branchId: string, ingredientId: string, body: { par_min: number | null; par_max: number | null }): Promise<unknown>;
}

/** What one editor session has written so far. */
export interface SaveMemory {
  category?: { id: string; name: string };
  ingredient?: { entry: CatalogEntry; sent: IngredientFields };
  /** Reorder levels written, by branch. */
  pars: Map<string, string>;
}

export const freshMemory = (): SaveMemory => ({ pars: new Map() });

const parKey = (p: ParLevels) => JSON.stringify([p.par_min, p.par_max]);
const sameFields = (a: IngredientFields, b: IngredientFields) => JSON.stringify(a) === JSON.stringify(b);

/** Writes the editor's state; throws the first failure, with `memory` updated up to it. */
export async function saveIngredient(input: SaveInput, memory: SaveMemory, api: IngredientWrites): Promise<CatalogEntry> {
  let categoryId = input.fields.category_id;
  if (input.newCategory !== null) {
    if (!memory.category) {
      const created = await api.postCategory(input.newCategory);
      memory.category = { id: created.id, name: created.name };
    } else if (memory.category.name !== input.newCategory) {
      await api.patchCategory(memory.category.id, { name: input.newCategory });
      memory.category = { ...memory.category, name: input.newCategory };
    }
    categoryId = memory.category.id;
  }
  const fields: IngredientFields = { ...input.fields, category_id: categoryId ?? '' };
  if (fields.supplier_id === undefined) delete fields.supplier_id;

  if (input.existing) return saveExisting(input.existing, fields, api);

  if (!memory.ingredient) {
    const entry = await api.postIngredient(fields);
    memory.ingredient = { entry, sent: fields };
  } else if (!sameFields(memory.ingredient.sent, fields)) {
    const entry = await api.patchIngredient(memory.ingredient.entry.id, fields);
    memory.ingredient = { entry, sent: fields };
  }
  const id = memory.ingredient.entry.id;
  for (const par of input.pars) {
    if (par.par_min === null && par.par_max === null) continue;
    if (memory.pars.get(par.branchId) === parKey(par)) continue;
    await api.putPar(par.branchId, id, { par_min: par.par_min, par_max: par.par_max });
    memory.pars.set(par.branchId, parKey(par));
  }
  return memory.ingredient.entry;
}

/**
 * An existing entry: one PATCH, or, when the unit changes, a PATCH without the cost (the
 * service converts the cost with the unit) and then the cost alone if the one typed differs
 * from the stored one.
 */
async function saveExisting(existing: CatalogEntry, fields: IngredientFields, api: IngredientWrites): Promise<CatalogEntry> {
  if (fields.unit === existing.unit) return api.patchIngredient(existing.id, fields);
  const { cost_per_unit, ...rest } = fields;
  const converted = await api.patchIngredient(existing.id, rest);
  if (cost_per_unit === existing.cost_per_unit) return converted;
  return api.patchIngredient(existing.id, { cost_per_unit });
}
