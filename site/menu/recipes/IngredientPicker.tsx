// Choosing an ingredient of the catalogue: active entries by name, the unit as a hint, the
// category name as a search word. Long catalogues render only the rows in view.
import { useTranslation } from 'react-i18next';
import { ComboBox } from '../../frame/ui/ComboBox';
import type { CatalogIngredient } from '../api';

export function IngredientPicker({ catalog, value, onChange, label, placeholder, exclude = [], isDisabled }: {
  catalog: readonly CatalogIngredient[];
  value: string | null;
  onChange: (ingredient: CatalogIngredient | null) => void;
  label: string;
  placeholder?: string;
  exclude?: readonly string[];
  isDisabled?: boolean;
}) {
  const { t } = useTranslation();
  const options = catalog
    .filter((i) => (i.is_active || i.id === value) && (!exclude.includes(i.id) || i.id === value))
    .map((i) => ({ value: i.id, label: i.name, hint: t(`menu.units.${i.unit}`, { defaultValue: i.unit }), keywords: i.category_name ?? undefined }));
  return (
    <ComboBox
      label={label}
      hideLabel
      options={options}
      value={value}
      placeholder={placeholder ?? t('menu.recipe.ingredient')}
      emptyText={t('menu.recipe.noIngredient')}
      isDisabled={isDisabled}
      onChange={(id) => onChange(id === null ? null : (catalog.find((i) => i.id === id) ?? null))}
    />
  );
}
