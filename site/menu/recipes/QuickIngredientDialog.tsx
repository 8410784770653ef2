// "Create ingredient": a new catalogue entry without leaving the recipe.
import { useQuery } from '@tanstack/react-query';
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { useTranslation } from 'react-i18next';
import type { TFunction } from 'i18next';
import { getInventoryOrgsByOrgIdCategoriesQuery, postInventoryOrgsByOrgIdCatalog } from '../../frame/api';
import { Dialog } from '../../frame/ui/Dialog';
import { Form } from '../../frame/ui/form/Form';
import { TextField } from '../../frame/ui/form/FormField';
import { NumberField, SelectField } from '../../frame/ui/form/fields';
import { RECIPE_REFRESH, type CatalogIngredient } from '../api';
import { useMenuWrite } from '../shared/writes';
import { FormActions } from '../shared/FormActions';

export const UNITS = ['g', 'kg', 'ml', 'l', 'pcs'] as const;

interface InventoryCategory {
  id: string;
  name: string;
  slug?: string | null;
}

const schema = (t: TFunction) =>
  z.object({
    name: z.string().trim().min(1, t('menu.required')).max(120),
    category_id: z.string(),
    unit: z.enum(UNITS),
    cost: z.number().min(0).nullable(),
  });
type Values = z.infer<ReturnType<typeof schema>>;

export function QuickIngredientDialog({ orgId, onClose, onCreated }: { orgId: string; onClose: () => void; onCreated: (i: CatalogIngredient) => void }) {
  const { t } = useTranslation();
  const write = useMenuWrite();
  const categories = useQuery(getInventoryOrgsByOrgIdCategoriesQuery<InventoryCategory[] | { data: InventoryCategory[] }>(orgId)).data;
  const list = Array.isArray(categories) ? categories : (categories?.data ?? []);
  const general = list.find((c) => c.slug === 'general') ?? list[0];
  const form = useForm<Values>({ resolver: zodResolver(schema(t)), values: { name: '', category_id: general?.id ?? '', unit: 'g', cost: null } });
  const save = async (v: Values) => {
    const created = await write(
      () =>
        postInventoryOrgsByOrgIdCatalog<CatalogIngredient>(orgId, {
          name: v.name.trim(),
          category_id: v.category_id || null,
          unit: v.unit,
          cost_per_unit: v.cost === null ? null : Math.round(v.cost * 100),
        }),
      { prefixes: RECIPE_REFRESH },
    );
    onCreated(created);
    onClose();
  };
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} title={t('menu.quickIngredient.title')} description={t('menu.quickIngredient.text')} testId="quick-ingredient">
      <Form form={form} onSubmit={save} guardLeaving={false}>
        <TextField name="name" label={t('menu.fields.name')} />
        <SelectField name="category_id" label={t('menu.quickIngredient.category')} options={list.map((c) => ({ value: c.id, label: c.name }))} />
        <SelectField name="unit" label={t('menu.quickIngredient.unit')} options={UNITS.map((u) => ({ value: u, label: t(`menu.units.${u}`) }))} />
        <NumberField name="cost" label={t('menu.quickIngredient.cost')} decimals={4} step={0.0001} min={0} allowEmpty />
        <FormActions onCancel={onClose} />
      </Form>
    </Dialog>
  );
}
