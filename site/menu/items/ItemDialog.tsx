// New item / Edit item: names, description, category, image, price or sizes, the recipe of
// each size and the add-ons offered. Saving runs its steps in order and stops at the first
// failure; a retry picks up the item already created.
import { useMemo, useRef, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useFieldArray, useForm, useFormContext, useWatch } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { useTranslation } from 'react-i18next';
import { Plus, Trash2, X } from 'lucide-react';
import {
  getMenuItemsByItemIdQuery,
  patchMenuItemsByItemId,
  postMenuItems,
  postUploadsMenuItemsByItemId,
  putMenuItemSizesBySizeIdRecipe,
  putMenuItemsByItemIdModifierGroups,
  putMenuItemsByItemIdSizes,
  ImageUpload,
  useRefresh,
} from '../../frame/api';
import { checkImageFile } from '../../frame/api/upload';
import { toasts } from '../../frame/api/toast';
import { shownName } from '../../frame/format';
import { usePermissions } from '../../frame/permissions';
import { useUiLanguage } from '../../frame/ui/locale';
import { Dialog } from '../../frame/ui/Dialog';
import { Form } from '../../frame/ui/form/Form';
import { FormField, type FieldControl } from '../../frame/ui/form/FormField';
import { MoneyField, SelectField, SwitchField } from '../../frame/ui/form/fields';
import { addonsQuery, categoriesQuery, groupsQuery, ingredientCatalogQuery, MENU_REFRESH, RECIPE_REFRESH, studioQuery, type Addon, type CatalogRow, type Category, type ItemRecord } from '../api';
import { BilingualFields } from '../shared/BilingualFields';
import { mediaUrl } from '../shared/writes';
import { CategoryDialog } from '../categories/CategoryDialog';
import { RecipeBuilder } from '../recipes/RecipeBuilder';
import { ONE_SIZE, type RecipeRow } from '../recipes/recipe-rules';
import { TaxHint } from './TaxHint';
import { addonGroupLinks, offeredAddons } from './addon-links';
import { changedArabic, itemSchema, recipeBody, recipeSizes, sizePrices, startValues, studioRows, type ItemValues } from './item-dialog-model';
import { searchRows } from '../search';
import { FormActions } from '../shared/FormActions';

function AddonPicker({ addons, chosen, onChange }: { addons: readonly Addon[]; chosen: readonly string[]; onChange: (ids: string[]) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const [query, setQuery] = useState('');
  const found = searchRows(addons.filter((a) => a.is_active || chosen.includes(a.id)), query, (a) => `${a.name} ${shownName(a, lang)}`);
  const types = [...new Set(found.map((a) => a.addon_type))];
  const toggle = (id: string) => onChange(chosen.includes(id) ? chosen.filter((c) => c !== id) : [...chosen, id]);
  return (
    <div className="menu-addons">
      <div className="menu-addons__chosen" aria-live="polite">
        {chosen.length === 0 ? (
          <span className="vm-muted">{t('menu.itemDialog.noAddons')}</span>
        ) : (
          chosen.map((id) => {
            const a = addons.find((x) => x.id === id);
            return (
              <span key={id} className="menu-chip menu-chip--choice">
                {a ? shownName(a, lang) : id}
                <button type="button" className="menu-chip__x" onClick={() => toggle(id)} aria-label={t('menu.itemDialog.removeAddon', { name: a ? shownName(a, lang) : id })}>
                  <X size={12} aria-hidden="true" />
                </button>
              </span>
            );
          })
        )}
      </div>
      <input className="vm-input" type="search" value={query} onChange={(e) => setQuery(e.target.value)} placeholder={t('menu.itemDialog.searchAddons')} aria-label={t('menu.itemDialog.searchAddons')} />
      {types.length === 0 && <p className="vm-muted">{t('menu.itemDialog.noAddonMatch')}</p>}
      {types.map((type) => {
        const ofType = found.filter((a) => a.addon_type === type);
        const all = ofType.every((a) => chosen.includes(a.id));
        return (
          <fieldset key={type} className="menu-addons__group">
            <legend>{type}</legend>
            <button
              type="button"
              className="vm-btn vm-btn--sm vm-btn--ghost"
              onClick={() => onChange(all ? chosen.filter((c) => !ofType.some((a) => a.id === c)) : [...chosen, ...ofType.map((a) => a.id).filter((id) => !chosen.includes(id))])}
            >
              {all ? t('menu.itemDialog.deselectAll') : t('menu.itemDialog.selectAll')}
            </button>
            <div className="menu-addons__chips">
              {ofType.map((a) => (
                <button key={a.id} type="button" className={`menu-chip menu-chip--toggle${chosen.includes(a.id) ? ' menu-chip--on' : ''}`} aria-pressed={chosen.includes(a.id)} onClick={() => toggle(a.id)}>
                  {shownName(a, lang)}
                </button>
              ))}
            </div>
          </fieldset>
        );
      })}
    </div>
  );
}

function Sizes({ single, onAdd }: { single: boolean; onAdd: () => void }) {
  const { t } = useTranslation();
  const { fields, remove } = useFieldArray<ItemValues, 'sizes'>({ name: 'sizes' });
  if (single)
    return (
      <div className="menu-sizes">
        <MoneyField name="sizes.0.price" label={t('menu.itemDialog.price')} min={0} />
        <p className="vm-field__hint">{t('menu.itemDialog.addSizeHint')}</p>
        <button type="button" className="vm-btn vm-btn--sm" onClick={onAdd}>
          <Plus size={14} aria-hidden="true" /> {t('menu.itemDialog.addSize')}
        </button>
      </div>
    );
  return (
    <fieldset className="menu-sizes">
      <legend>{t('menu.itemDialog.sizes')}</legend>
      {fields.map((f, i) => (
        <div key={f.id} className="menu-sizes__row">
          <FormField name={`sizes.${i}.label`} label={t('menu.itemDialog.label')}>
            {(control) => <SizeLabelInput index={i} control={control} />}
          </FormField>
          <MoneyField name={`sizes.${i}.price`} label={t('menu.itemDialog.price')} min={0} />
          <button type="button" className="vm-icon-btn" disabled={fields.length === 1} onClick={() => remove(i)} aria-label={t('menu.itemDialog.removeSize')}>
            <Trash2 size={14} aria-hidden="true" />
          </button>
        </div>
      ))}
      <button type="button" className="vm-btn vm-btn--sm" onClick={onAdd}>
        <Plus size={14} aria-hidden="true" /> {t('menu.itemDialog.addSize')}
      </button>
    </fieldset>
  );
}

function SizeLabelInput({ index, control }: { index: number; control: FieldControl }) {
  const { t } = useTranslation();
  const { register } = useFormContextTyped();
  return <input className="vm-input" {...control} {...register(`sizes.${index}.label`)} id={control.id} placeholder={t('menu.itemDialog.labelPlaceholder')} />;
}

const useFormContextTyped = () => useFormContext<ItemValues>();

export function ItemDialog({ orgId, item: row, defaultCategory, onClose }: { orgId: string; item: CatalogRow | null; defaultCategory: string | null; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const refresh = useRefresh();
  const { can } = usePermissions();
  const editing = row !== null;
  const record = useQuery({ ...getMenuItemsByItemIdQuery<ItemRecord>(row?.id ?? '_'), enabled: editing });
  const studio = useQuery({ ...studioQuery(row?.id ?? '_'), enabled: editing });
  const loading = editing && (record.isPending || studio.isPending);
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} size="lg" title={editing ? t('menu.itemDialog.edit') : t('menu.itemDialog.new')} description={t('menu.itemDialog.text')} testId="item-dialog">
      {loading ? (
        <div className="vm-skeleton vm-skeleton--block" aria-busy="true" aria-label={t('common.loading')} />
      ) : (
        <ItemForm orgId={orgId} item={record.data ?? null} studio={studio.data ?? null} defaultCategory={defaultCategory} onClose={onClose} refresh={refresh} canRecipes={can('recipes.edit')} lang={lang} />
      )}
    </Dialog>
  );
}

function ItemForm({ orgId, item, studio, defaultCategory, onClose, refresh, canRecipes, lang }: {
  orgId: string;
  item: ItemRecord | null;
  studio: import('../api').Studio | null;
  defaultCategory: string | null;
  onClose: () => void;
  refresh: (prefixes: readonly string[]) => Promise<void>;
  canRecipes: boolean;
  lang: string;
}) {
  const { t } = useTranslation();
  const categories = useQuery(categoriesQuery(orgId));
  const addons = useQuery(addonsQuery(orgId));
  const groups = useQuery(groupsQuery(orgId));
  const catalog = useQuery(ingredientCatalogQuery(orgId));
  const start = useMemo(() => startValues(item, defaultCategory), [item, defaultCategory]);
  const form = useForm<ItemValues>({ resolver: zodResolver(itemSchema(t)), defaultValues: start });
  const sizes = useWatch({ control: form.control, name: 'sizes' }) ?? start.sizes;
  const loadedRows = useMemo(() => studioRows(studio), [studio]);
  const [rows, setRows] = useState<RecipeRow[]>(loadedRows.filter((r) => r.org_ingredient_id));
  const loadedAddons = useMemo(() => (studio ? offeredAddons(studio.modifier_groups) : (item?.allowed_addon_ids ?? [])), [studio, item]);
  const [chosen, setChosen] = useState<string[]>(loadedAddons);
  const [picked, setPicked] = useState<{ file: File; preview: string } | null>(null);
  const [imageProblem, setImageProblem] = useState<string | null>(null);
  const [newCategory, setNewCategory] = useState(false);
  const created = useRef<string | null>(item?.id ?? null);
  const linked = !!item?.recipe_source_item_id;
  const single = sizes.length === 1 && sizes[0]?.label === ONE_SIZE;

  const addSize = () => {
    const now = form.getValues('sizes');
    if (now.length === 1 && now[0]!.label === ONE_SIZE) form.setValue('sizes.0.label', '', { shouldDirty: true });
    form.setValue('sizes', [...form.getValues('sizes'), { label: '', price: 0 }], { shouldDirty: true });
  };

  const save = async (v: ItemValues) => {
    const names = changedArabic(v.name_ar, start.name_ar);
    const descriptions = changedArabic(v.description_ar, start.description_ar);
    const base = { name: v.name.trim(), description: v.description.trim() || null, category_id: v.category_id, is_active: v.is_active };
    // 1. The item itself (created once; a retry goes on with the same item).
    let id = created.current;
    if (id === null) {
      const made = await postMenuItems<ItemRecord>({
        org_id: orgId,
        ...base,
        ...(names?.ar ? { name_translations: names } : {}),
        ...(descriptions?.ar ? { description_translations: descriptions } : {}),
        base_price: Math.min(...v.sizes.map((s) => s.price)),
      });
      id = made.id;
      created.current = id;
    } else {
      await patchMenuItemsByItemId(id, { ...base, ...(names ? { name_translations: names } : {}), ...(descriptions ? { description_translations: descriptions } : {}) });
    }
    // 2. Sizes, matched by id so a renamed size keeps its recipe, base and branch prices.
    const answer = await putMenuItemsByItemIdSizes<{ sizes: { id: string; label: string }[] }>(id, {
      sizes: v.sizes.map((s, sort) => ({ ...(s.id ? { id: s.id } : {}), label: s.label.trim(), price: s.price, sort, is_active: true })),
    });
    form.setValue(
      'sizes',
      v.sizes.map((s) => ({ ...s, id: answer.sizes.find((x) => x.label === s.label.trim())?.id ?? s.id })),
    );
    // 3. Recipes; an item that follows another item's recipe keeps following it.
    if (canRecipes && !linked) for (const s of answer.sizes) await putMenuItemSizesBySizeIdRecipe(s.id, recipeBody(rows, s.label));
    // 4. The picture picked for a new item.
    if (picked && !item) await postUploadsMenuItemsByItemId(id, { image: picked.file });
    // 5. Add-ons, when they changed.
    const same = chosen.length === loadedAddons.length && chosen.every((c) => loadedAddons.includes(c));
    if (!same) await putMenuItemsByItemIdModifierGroups(id, { groups: addonGroupLinks(studio?.modifier_groups ?? [], chosen, addons.data ?? [], groups.data ?? []) });
    toasts.success(t('menu.saved'));
    await refresh([...MENU_REFRESH, ...RECIPE_REFRESH]);
    onClose();
  };

  const categoryOptions = (categories.data ?? []).map((c: Category) => ({ value: c.id, label: shownName(c, lang) }));
  const upload = async (file: File) => {
    const answer = await postUploadsMenuItemsByItemId<{ url: string }>(item!.id, { image: file });
    await refresh(MENU_REFRESH);
    return mediaUrl(answer.url) ?? answer.url;
  };
  return (
    <>
      <Form form={form} onSubmit={save} guardLeaving={false} testId="item-form">
        <BilingualFields name="name" arabic="name_ar" label={t('menu.fields.name')} />
        <BilingualFields name="description" arabic="description_ar" label={t('menu.fields.description')} multiline />
        <div className="menu-row">
          <SelectField name="category_id" label={t('menu.items.category')} options={categoryOptions} placeholder={t('menu.itemDialog.selectCategory')} />
          <button type="button" className="vm-icon-btn menu-row__end" onClick={() => setNewCategory(true)} aria-label={t('menu.categories.new')} title={t('menu.categories.new')}>
            <Plus size={16} aria-hidden="true" />
          </button>
        </div>
        <SwitchField name="is_active" label={t('menu.fields.active')} />
        <div className="vm-field">
          <span className="vm-field__label">{t('menu.itemDialog.image')}</span>
          {item ? (
            <div className="menu-image">
              <ImageUpload label={t('menu.itemDialog.image')} value={mediaUrl(item.image_url)} upload={upload} />
              {item.image_url && (
                <button type="button" className="vm-btn vm-btn--sm" onClick={() => void patchMenuItemsByItemId(item.id, { image_url: null }).then(() => refresh(MENU_REFRESH))}>
                  {t('menu.itemDialog.removeImage')}
                </button>
              )}
            </div>
          ) : (
            <div className="menu-image">
              {picked && <img src={picked.preview} alt="" className="menu-image__preview" />}
              <input
                type="file"
                accept="image/png,image/jpeg,image/webp"
                aria-label={t('menu.itemDialog.image')}
                onChange={(e) => {
                  const file = e.target.files?.[0];
                  if (!file) return;
                  const problem = checkImageFile(file);
                  setImageProblem(problem ? t(`uploader.${problem}`) : null);
                  if (!problem) setPicked({ file, preview: URL.createObjectURL(file) });
                }}
              />
              <p className="vm-field__hint">{t('menu.itemDialog.uploadsLater')}</p>
              {imageProblem && <p className="vm-field__error" role="alert">{imageProblem}</p>}
            </div>
          )}
        </div>
        <div className="menu-tax-hint">
          <TaxHint orgId={orgId} />
        </div>
        <Sizes single={single} onAdd={addSize} />
        {form.formState.errors.sizes?.root?.message && <p className="vm-field__error">{form.formState.errors.sizes.root.message}</p>}
        {canRecipes && (
          <section className="menu-section" aria-label={t('menu.itemDialog.recipe')}>
            <h3>{t('menu.itemDialog.recipe')}</h3>
            <p className="vm-muted">{linked ? t('menu.itemDialog.linked') : t('menu.itemDialog.recipeText')}</p>
            {!linked && <RecipeBuilder sizes={recipeSizes({ sizes }, loadedRows)} rows={loadedRows} catalog={catalog.data ?? []} prices={sizePrices({ sizes })} onRowsChange={setRows} />}
          </section>
        )}
        <section className="menu-section" aria-label={t('menu.itemDialog.addons')}>
          <h3>{t('menu.itemDialog.addons')}</h3>
          <p className="vm-muted">{t('menu.itemDialog.addonsText')}</p>
          <AddonPicker addons={addons.data ?? []} chosen={chosen} onChange={setChosen} />
        </section>
        <FormActions onCancel={onClose} />
      </Form>
      {newCategory && <CategoryDialog orgId={orgId} category={null} onClose={() => setNewCategory(false)} onSaved={(c) => form.setValue('category_id', c.id, { shouldDirty: true })} />}
    </>
  );
}
