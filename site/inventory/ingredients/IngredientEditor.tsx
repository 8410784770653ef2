// The ingredient editor: a new catalogue entry (with reorder levels for each active branch) or
// an existing one (its unit only within its own kind).
import { useMemo, useRef, useState } from 'react';
import { useForm, useWatch } from 'react-hook-form';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { TriangleAlert } from 'lucide-react';
import {
  getErrorMessage, patchInventoryOrgsByOrgIdCatalogByIngredientId, patchInventoryOrgsByOrgIdCategoriesByCategoryId,
  postInventoryOrgsByOrgIdCatalog, postInventoryOrgsByOrgIdCategories, putInventoryBranchesByBranchIdStockByIngredientIdPar,
} from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { units_of } from '../../frame/core';
import { useBranches, type BranchRecord } from '../../frame/layout/data';
import { ComboBox } from '../../frame/ui/ComboBox';
import { Dialog } from '../../frame/ui/Dialog';
import { Form, SubmitButton } from '../../frame/ui/form/Form';
import { FormField, TextField, useBoundField } from '../../frame/ui/form/FormField';
import { MoneyField, NumberField, SelectField } from '../../frame/ui/form/fields';
import { useUiLanguage } from '../../frame/ui/locale';
import { UNITS, categoriesQuery, sortCategories, suppliersQuery, useInventoryRefresh, type CatalogEntry } from '../api';
import { useUnitLabel } from '../shared/units';
import { freshMemory, saveIngredient, type IngredientWrites } from './save-ingredient';

const NEW_CATEGORY = '__new__';

interface EditorValues {
  name: string;
  category: string;
  category_name: string;
  unit: string;
  cost_per_unit: number | null;
  supplier_id: string | null;
  description: string;
  pack_unit: string;
  pack_size: number | null;
  yield_pct: number | null;
  density_g_per_ml: number | null;
  pars: Record<string, { par_min: number | null; par_max: number | null }>;
}

const blankToNull = (s: string) => (s.trim() === '' ? null : s.trim());

function writesFor(orgId: string): IngredientWrites {
  return {
    postCategory: (name) => postInventoryOrgsByOrgIdCategories(orgId, { name }),
    patchCategory: (id, body) => patchInventoryOrgsByOrgIdCategoriesByCategoryId(orgId, id, body),
    postIngredient: (body) => postInventoryOrgsByOrgIdCatalog(orgId, body),
    patchIngredient: (id, body) => patchInventoryOrgsByOrgIdCatalogByIngredientId(orgId, id, body),
    putPar: (branchId, id, body) => putInventoryBranchesByBranchIdStockByIngredientIdPar(branchId, id, body),
  };
}

export interface IngredientEditorProps {
  orgId: string;
  /** The entry to edit; none (or null) for a new one. */
  entry?: CatalogEntry | null;
  /** Active branches, in list order: a new ingredient gets a reorder-level row for each. The
   *  organisation's active branches when not given. */
  branches?: readonly BranchRecord[];
  /** Shown while true; each opening starts afresh. Screens that mount it only to show it may leave it out. */
  open?: boolean;
  onOpenChange: (open: boolean) => void;
  /** The entry as saved (the dialog closes itself after). */
  onSaved?: (entry: CatalogEntry) => void;
}

/** The ingredient editor as a dialog of its own: a screen, or a set-up step, opens it with `open`. */
export function IngredientEditor({ open = true, branches, ...props }: IngredientEditorProps) {
  const { branches: all } = useBranches(branches ? null : props.orgId);
  if (!open) return null;
  const shown = branches ?? all.filter((b) => b.is_active !== false);
  return <EditorDialog {...props} entry={props.entry ?? null} branches={shown} onClose={() => props.onOpenChange(false)} />;
}

interface EditorDialogProps extends Omit<IngredientEditorProps, 'open' | 'branches' | 'entry'> {
  entry: CatalogEntry | null;
  branches: readonly BranchRecord[];
  onClose: () => void;
}

function EditorDialog({ orgId, entry, branches, onClose, onSaved }: EditorDialogProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const refresh = useInventoryRefresh();
  const categories = useQuery(categoriesQuery(orgId));
  const suppliers = useQuery(suppliersQuery(orgId));
  // What this dialog has already written, kept across presses of Save.
  const memory = useRef(freshMemory());
  const [busy, setBusy] = useState(false);

  const sorted = useMemo(() => sortCategories(categories.data ?? [], lang), [categories.data, lang]);
  const defaultCategory = entry?.category_id ?? (sorted.find((c) => c.slug === 'general') ?? sorted[0])?.id ?? '';
  const form = useForm<EditorValues>({
    values: {
      name: entry?.name ?? '',
      category: defaultCategory,
      category_name: '',
      unit: entry?.unit ?? 'g',
      cost_per_unit: entry?.cost_per_unit ?? null,
      supplier_id: entry?.supplier_id ?? null,
      description: entry?.description ?? '',
      pack_unit: entry?.pack_unit ?? '',
      pack_size: entry?.pack_size ?? null,
      yield_pct: entry?.yield_pct ?? null,
      density_g_per_ml: entry?.density_g_per_ml ?? null,
      pars: Object.fromEntries(branches.map((b) => [b.id, { par_min: null, par_max: null }])),
    },
    resetOptions: { keepDirtyValues: true },
  });
  const [name, category, categoryName, unit] = useWatch({ control: form.control, name: ['name', 'category', 'category_name', 'unit'] });
  const unitChoices = entry ? units_of(entry.unit) : [...UNITS];
  const unitLocked = !!entry && unitChoices.length <= 1;
  const blocked = name.trim() === '' || (category === NEW_CATEGORY && categoryName.trim() === '');

  const submit = async (v: EditorValues) => {
    setBusy(true);
    try {
      const saved = await saveIngredient(
        {
          existing: entry,
          newCategory: v.category === NEW_CATEGORY ? v.category_name.trim() : null,
          fields: {
            name: v.name.trim(),
            category_id: v.category === NEW_CATEGORY ? null : v.category,
            unit: v.unit,
            cost_per_unit: v.cost_per_unit,
            description: blankToNull(v.description),
            ...(v.supplier_id ? { supplier_id: v.supplier_id } : {}),
            pack_unit: blankToNull(v.pack_unit),
            pack_size: v.pack_size,
            yield_pct: v.yield_pct,
            density_g_per_ml: v.density_g_per_ml,
          },
          pars: entry ? [] : branches.map((b) => ({ branchId: b.id, ...(v.pars[b.id] ?? { par_min: null, par_max: null }) })),
        },
        memory.current,
        writesFor(orgId),
      );
      await refresh();
      toasts.success(t('inventory.common.saved'));
      onSaved?.(saved);
      onClose();
    } catch (error) {
      // Part of it may be written already: the lists show it, and the next Save carries on.
      void refresh();
      toasts.error(getErrorMessage(error));
      throw error;
    } finally {
      setBusy(false);
    }
  };

  const categoryOptions = [...sorted.map((c) => ({ value: c.id, label: c.name })), { value: NEW_CATEGORY, label: t('inventory.editor.newCategory') }];
  const supplierOptions = (suppliers.data ?? []).filter((s) => s.is_active || s.id === entry?.supplier_id).map((s) => ({ value: s.id, label: s.name }));

  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} size="lg" testId="ingredient-editor" title={entry ? t('inventory.editor.titleEdit') : t('inventory.editor.titleNew')} description={t('inventory.editor.description')} isDismissable={!busy}>
      <Form form={form} onSubmit={submit} guardLeaving={false} aria-label={entry ? t('inventory.editor.titleEdit') : t('inventory.editor.titleNew')}>
        <div className="vm-inv-fields">
          <NameField />
          <SelectField name="category" label={t('inventory.editor.category')} options={categoryOptions} />
          {category === NEW_CATEGORY && <TextField<EditorValues> name="category_name" label={t('inventory.editor.categoryName')} />}
          <SelectFieldLocked name="unit" label={t('inventory.editor.unit')} options={unitChoices.map((u) => ({ value: u, label: unitLabel(u) }))} disabled={unitLocked} />
          <MoneyField name="cost_per_unit" label={t('inventory.editor.cost')} min={0} allowEmpty />
          <SupplierField options={supplierOptions} />
        </div>
        {entry && unit !== entry.unit && (
          <p className="vm-inv-note" role="status">
            <TriangleAlert size={16} aria-hidden="true" />
            {t('inventory.editor.unitWarning')}
          </p>
        )}
        <details className="vm-inv-box">
          <summary>{t('inventory.editor.advanced')}</summary>
          <FormField name="description" label={t('inventory.editor.descriptionField')}>
            {(control) => <textarea className="vm-input" rows={2} {...control} {...form.register('description')} id={control.id} />}
          </FormField>
          <div className="vm-inv-fields">
            <FormField name="pack_unit" label={t('inventory.editor.packName')}>
              {(control) => <input className="vm-input" placeholder={t('inventory.editor.packPlaceholder')} {...control} {...form.register('pack_unit')} id={control.id} />}
            </FormField>
            <NumberField name="pack_size" label={t('inventory.editor.packSize')} min={0} decimals={4} allowEmpty />
            <NumberField name="yield_pct" label={t('inventory.editor.yield')} min={0} max={100} decimals={1} allowEmpty />
            <NumberField name="density_g_per_ml" label={t('inventory.editor.density')} min={0} decimals={3} allowEmpty />
          </div>
        </details>
        {!entry && branches.length > 0 && (
          <fieldset className="vm-inv-box" data-testid="editor-pars">
            <legend>{t('inventory.editor.parsTitle')}</legend>
            <p className="vm-muted vm-inv-sub">{t('inventory.editor.parsHint')}</p>
            {branches.map((b) => (
              <div key={b.id} className="vm-inv-fields" data-testid={`pars-${b.name}`}>
                <strong className="vm-inv-par-branch">{b.name}</strong>
                <NumberField name={`pars.${b.id}.par_min`} label={t('inventory.editor.reorderPoint')} min={0} decimals={4} allowEmpty />
                <NumberField name={`pars.${b.id}.par_max`} label={t('inventory.editor.orderUpTo')} min={0} decimals={4} allowEmpty />
                <span className="vm-muted">{unitLabel(unit)}</span>
              </div>
            ))}
          </fieldset>
        )}
        <div className="vm-dialog-panel__actions">
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <SubmitButton isDisabled={blocked}>{t('inventory.common.save')}</SubmitButton>
        </div>
      </Form>
    </Dialog>
  );
}

function NameField() {
  const { t } = useTranslation();
  return <TextField<EditorValues> name="name" label={t('inventory.editor.name')} />;
}

function SelectFieldLocked({ name, label, options, disabled }: { name: string; label: string; options: { value: string; label: string }[]; disabled: boolean }) {
  if (!disabled) return <SelectField name={name} label={label} options={options} />;
  return <LockedUnit name={name} label={label} options={options} />;
}

function LockedUnit({ name, label, options }: { name: string; label: string; options: { value: string; label: string }[] }) {
  const { field } = useBoundField(name);
  const shown = options.find((o) => o.value === field.value)?.label ?? String(field.value);
  return (
    <label className="vm-field">
      <span className="vm-field__label">{label}</span>
      <input className="vm-input" value={shown} disabled readOnly data-testid="unit-locked" />
    </label>
  );
}

function SupplierField({ options }: { options: { value: string; label: string }[] }) {
  const { t } = useTranslation();
  const { field } = useBoundField('supplier_id');
  return (
    <ComboBox
      label={t('inventory.editor.supplier')}
      options={options}
      value={(field.value as string | null) ?? null}
      onChange={field.onChange}
      placeholder={t('inventory.editor.noSupplier')}
      emptyText={t('inventory.editor.noSupplierMatch')}
    />
  );
}
