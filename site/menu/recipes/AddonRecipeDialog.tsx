// "Add-on recipe": what choosing the add-on deducts from stock, for every size.
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { getRecipesAddonsByAddonIdQuery, putModifierOptionsByOptionIdRecipe } from '../../frame/api';
import { Dialog } from '../../frame/ui/Dialog';
import { shownName } from '../../frame/format';
import { useUiLanguage } from '../../frame/ui/locale';
import { ingredientCatalogQuery, type Addon } from '../api';
import { useMenuWrite } from '../shared/writes';
import { RecipeBuilder } from './RecipeBuilder';
import { ONE_SIZE, parseQuantity, type RecipeRow } from './recipe-rules';

interface AddonLine {
  org_ingredient_id: string | null;
  ingredient_name: string | null;
  unit: string;
  quantity: number;
  usable_quantity: number | null;
}

export function AddonRecipeDialog({ orgId, addon, onClose }: { orgId: string; addon: Addon; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const write = useMenuWrite();
  const recipe = useQuery(getRecipesAddonsByAddonIdQuery<AddonLine[]>(addon.id));
  const catalog = useQuery(ingredientCatalogQuery(orgId));
  const rows: RecipeRow[] = (recipe.data ?? []).map((l) => ({
    size_label: ONE_SIZE,
    org_ingredient_id: l.org_ingredient_id,
    ingredient_name: l.ingredient_name ?? '',
    ingredient_unit: l.unit,
    quantity_used: String(l.usable_quantity ?? l.quantity),
  }));
  const save = async (valid: RecipeRow[]) => {
    await write(
      () =>
        putModifierOptionsByOptionIdRecipe(
          addon.id,
          valid.filter((r) => r.org_ingredient_id).map((r) => ({ ingredient_id: r.org_ingredient_id, quantity: parseQuantity(r.quantity_used), unit: r.ingredient_unit })),
        ),
      { success: t('menu.recipe.saved') },
    );
    onClose();
  };
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      size="lg"
      title={t('menu.addonRecipe.title')}
      description={`${shownName(addon, lang)} — ${t('menu.addonRecipe.text')}`}
      testId="addon-recipe"
    >
      {recipe.isPending || catalog.isPending ? (
        <div className="vm-skeleton vm-skeleton--block" aria-busy="true" aria-label={t('common.loading')} />
      ) : (
        <RecipeBuilder sizes={[ONE_SIZE]} rows={rows} catalog={catalog.data ?? []} prices={{ [ONE_SIZE]: addon.default_price }} onSave={save} />
      )}
    </Dialog>
  );
}
