// The menu area's records as the service answers them, the reads its screens share, and
// the named refreshes its writes run.
import {
  getAddonItemsQuery,
  getCategoriesQuery,
  getCostingAddonItemsQuery,
  getCostingCatalogQuery,
  getInventoryOrgsByOrgIdCatalogQuery,
  getMenuItemsByItemIdStudioQuery,
  getModifierGroupsQuery,
  getRecipeBasesQuery,
} from '../frame/api';
import type { Money } from '../frame/core';

export type Translations = { ar?: string | null } & Record<string, string | null | undefined>;

export interface Named {
  name: string;
  name_translations?: Translations | null;
}

export interface ImageAsset {
  status?: 'processing' | string;
  job_id?: string;
  group_id?: string;
  variants?: { thumb?: { url: string } | null; tile?: { url: string } | null; full?: { url: string } | null };
}

export interface SkuCost {
  menu_item_id: string;
  size_id?: string;
  size_label: string;
  cost: Money | null;
  price: Money;
  cost_missing: boolean;
}

export interface CatalogRow extends Named {
  id: string;
  base_price: Money;
  category_id: string | null;
  is_active: boolean;
  kind: 'item' | 'combo' | string;
  image_url: string | null;
  image: ImageAsset | null;
  sku_costs: SkuCost[];
}

export interface Paged<T> {
  data: T[];
  total: number;
  total_pages: number;
  page?: number;
  per_page?: number;
}

export interface Category extends Named {
  id: string;
  is_active: boolean;
  image_url: string | null;
  image: ImageAsset | null;
  sort: number;
}

export interface Addon extends Named {
  id: string;
  addon_type: string;
  default_price: Money;
  is_active: boolean;
  group_id: string;
}

export interface AddonCost {
  addon_item_id: string;
  cost: Money | null;
  price: Money;
  cost_missing: boolean;
}

export interface OptionLine {
  ingredient_id: string;
  quantity: number;
  usable_quantity?: number | null;
  unit: string;
  size_label?: string | null;
}

export interface GroupOption extends Named {
  id: string;
  group_id: string;
  price: Money;
  is_active: boolean;
  is_default: boolean;
  sort: number;
  replaces_ingredient_id: string | null;
  recipe: OptionLine[];
}

export type Effect = 'none' | 'adds' | 'swaps';

export interface ModifierGroup extends Named {
  id: string;
  sort: number;
  is_active: boolean;
  is_item_options?: boolean;
  legacy_addon_type: string | null;
  selection_type: 'single' | 'multi';
  min_selections: number;
  max_selections: number | null;
  is_required: boolean;
  effect?: Effect | null;
  swap_category_id: string | null;
  swap_category_slug: string | null;
  options: GroupOption[];
}

/** An entry of the organisation's ingredient catalogue, as recipes cost it. */
export interface CatalogIngredient {
  id: string;
  name: string;
  unit: string;
  cost_per_unit: number | null;
  is_active: boolean;
  category_id?: string | null;
  category_name?: string | null;
  category_slug?: string | null;
  density_g_per_ml?: string | number | null;
  yield_pct?: string | number | null;
}

export interface BaseLine {
  size_label: string | null;
  ingredient_id: string;
  quantity: number;
  usable_quantity?: number | null;
  unit: string;
  sort?: number;
}

export interface RecipeBase {
  id: string;
  name: string;
  name_ar: string | null;
  is_active: boolean;
  item_count: number;
  size_count: number;
  lines: BaseLine[];
}

export interface BaseUsage {
  item_count: number;
  size_count: number;
  sizes: { size_id: string; menu_item_id: string; menu_item_name: string; size_label: string }[];
}

export type LineSource = 'own' | 'base' | 'rule' | 'linked';

export interface StudioLine {
  ingredient_id: string;
  ingredient_name: string | null;
  quantity: number;
  usable_quantity: number | null;
  unit: string;
  source?: LineSource | string;
  size_label?: string | null;
}

export interface StudioSize {
  id: string;
  label: string;
  price: Money;
  sort: number;
  is_active: boolean;
  base_id: string | null;
  cost_piastres: Money | null;
  cost_incomplete: boolean;
  recipe: StudioLine[];
}

export interface StudioGroupOption {
  id: string;
  name: string;
  name_translations?: Translations | null;
  price: Money;
  included: boolean;
  is_active: boolean;
  is_default?: boolean;
  recipe: StudioLine[];
  replaces_ingredient_id: string | null;
  cost_piastres: Money | null;
  cost_incomplete: boolean;
}

export interface StudioGroup {
  group_id: string;
  name: string;
  name_translations?: Translations | null;
  legacy_addon_type: string | null;
  selection_type: 'single' | 'multi';
  min: number;
  max: number | null;
  is_required: boolean;
  sort: number;
  effect?: Effect;
  is_active?: boolean;
  options: StudioGroupOption[];
}

export interface StudioOption {
  id: string;
  name: string;
  price: Money;
  is_active: boolean;
  recipe: StudioLine[];
  cost_piastres?: Money | null;
  cost_incomplete?: boolean;
}

export interface BranchSizePrice {
  size_id: string;
  price: Money | null;
  is_available?: boolean | null;
}

export interface RecipeStep {
  kind: 'preset' | 'custom';
  preset_slug?: string | null;
  name?: string | null;
  name_ar?: string | null;
  title?: string | null;
  title_ar?: string | null;
  note?: string | null;
  note_ar?: string | null;
}

export interface ItemRecord extends Named {
  id: string;
  kind: 'item' | 'combo' | string;
  description: string | null;
  description_translations?: Translations | null;
  category_id: string | null;
  base_price: Money;
  is_active: boolean;
  image_url: string | null;
  image: ImageAsset | null;
  recipe_source_item_id: string | null;
  recipe_steps: RecipeStep[];
  sizes: { id: string; label: string; price: Money; sort: number; is_active: boolean; base_id: string | null }[];
  all_sizes: { id: string; label: string; price: Money; sort: number; is_active: boolean; base_id: string | null }[];
  allowed_addon_ids: string[];
  meal: { combo_id: string; slot_id: string } | null;
  linked_copy_ids: string[];
}

export interface Studio extends Omit<ItemRecord, 'sizes'> {
  sizes: StudioSize[];
  modifier_groups: StudioGroup[];
  options: StudioOption[];
  availability: { branches: { branch_id: string; sizes: BranchSizePrice[]; channels?: { channel: string; sizes: BranchSizePrice[] }[] }[] };
}

export interface BranchItemOverride {
  menu_item_id: string;
  is_available: boolean | null;
  price_override: Money | null;
}

export interface BranchAddonOverride {
  addon_item_id: string;
  is_available: boolean | null;
  price_override: Money | null;
}

export const ITEMS_PER_PAGE = 24;

// ---- reads ---------------------------------------------------------------------------------

export interface ItemsQuery {
  orgId: string;
  categoryId?: string;
  search?: string;
  hasRecipe?: boolean;
  page: number;
  perPage?: number;
}

export const catalogQuery = (q: ItemsQuery) =>
  getCostingCatalogQuery<Paged<CatalogRow>>({
    org_id: q.orgId,
    ...(q.categoryId ? { category_id: q.categoryId } : {}),
    ...(q.search ? { search: q.search } : {}),
    ...(q.hasRecipe !== undefined ? { has_recipe: String(q.hasRecipe) } : {}),
    page: q.page,
    per_page: q.perPage ?? ITEMS_PER_PAGE,
  });
export const categoriesQuery = (orgId: string) => getCategoriesQuery<Category[]>({ org_id: orgId });
export const addonsQuery = (orgId: string) => getAddonItemsQuery<Addon[]>({ org_id: orgId });
export const addonCostsQuery = (orgId: string) => ({ ...getCostingAddonItemsQuery<AddonCost[]>({ org_id: orgId }), staleTime: 60_000 });
export const groupsQuery = (orgId: string) => getModifierGroupsQuery<ModifierGroup[]>({ org_id: orgId, include_inactive: 'true' });
export const basesQuery = () => getRecipeBasesQuery<RecipeBase[]>();
export const studioQuery = (itemId: string) => getMenuItemsByItemIdStudioQuery<Studio>(itemId);
export const ingredientCatalogQuery = (orgId: string) => getInventoryOrgsByOrgIdCatalogQuery<CatalogIngredient[]>(orgId);

// ---- named refreshes ---------------------------------------------------------------------------

/** After any write to the menu: every answer the menu screens show. */
export const MENU_REFRESH = ['/menu-items', '/categories', '/addon-items', '/branch-menu-overrides', '/branch-addon-overrides', '/catalog', '/costing'] as const;
/** After recipes or ingredients change. */
export const RECIPE_REFRESH = ['/recipes', '/menu-items', '/addon-items', '/costing', '/inventory'] as const;
/** After a base changes: the bases and the whole menu. */
export const BASES_REFRESH = ['/recipe-bases', ...MENU_REFRESH] as const;
