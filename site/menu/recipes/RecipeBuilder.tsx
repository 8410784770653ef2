// The recipe builder: one card per size with its rows, each size's cost and margin from the
// core, copying from another recipe, scaling from the base size and, where allowed, a new
// ingredient on the spot. Deferred, it only reports its valid rows to the dialog that saves.
import { useEffect, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Plus, Trash2 } from 'lucide-react';
import { formatMoney, formatPercent } from '../../frame/format';
import { Select } from '../../frame/ui/Select';
import { Switch } from '../../frame/ui/Switch';
import type { CatalogIngredient } from '../api';
import { IngredientPicker } from './IngredientPicker';
import { QuickIngredientDialog } from './QuickIngredientDialog';
import { ONE_SIZE, copyRows, costInputs, costOf, judge, lineCostOf, parseQuantity, removedRows, scaleRows, validRows, type RecipeRow } from './recipe-rules';

export interface RecipeBuilderProps {
  sizes: readonly string[];
  rows: readonly RecipeRow[];
  catalog: readonly CatalogIngredient[];
  /** Piastres per size label, or null. */
  prices: Readonly<Record<string, number | null>>;
  copySources?: readonly { id: string; label: string }[];
  loadCopy?: (id: string) => Promise<RecipeRow[]>;
  /** Deferred: no save button; every change reports the valid rows. */
  onRowsChange?: (valid: RecipeRow[]) => void;
  onSave?: (valid: RecipeRow[], removed: RecipeRow[]) => Promise<void>;
  newIngredient?: { orgId: string };
  readOnly?: boolean;
}

const fingerprint = (rows: readonly RecipeRow[]) => JSON.stringify(rows.map((r) => [r.size_label, r.ingredient_name, r.quantity_used]));

export function RecipeBuilder({ sizes, rows: initial, catalog, prices, copySources, loadCopy, onRowsChange, onSave, newIngredient, readOnly }: RecipeBuilderProps) {
  const { t } = useTranslation();
  const [rows, setRows] = useState<RecipeRow[]>([...initial]);
  const [saved, setSaved] = useState<RecipeRow[]>([...initial]);
  const [scaling, setScaling] = useState(false);
  const [factors, setFactors] = useState<Record<string, string | undefined>>({});
  const [creating, setCreating] = useState(false);
  const [saving, setSaving] = useState(false);
  const byId = useMemo(() => new Map(catalog.map((i) => [i.id, i])), [catalog]);
  const initialPrint = fingerprint(initial);
  useEffect(() => {
    setRows([...initial]);
    setSaved([...initial]);
  }, [initialPrint]); // eslint-disable-line react-hooks/exhaustive-deps

  const change = (next: RecipeRow[]) => {
    setRows(next);
    onRowsChange?.(validRows(next));
  };
  const base = sizes[0] ?? ONE_SIZE;
  const sizeName = (s: string) => (s === ONE_SIZE ? t('menu.recipe.oneSize') : s);

  const copy = async (id: string) => {
    if (!loadCopy) return;
    change(copyRows(await loadCopy(id), sizes));
  };
  const addRow = (size: string, ingredient?: CatalogIngredient) =>
    change([...rows, { size_label: size, org_ingredient_id: ingredient?.id ?? null, ingredient_name: ingredient?.name ?? '', ingredient_unit: ingredient?.unit ?? 'g', quantity_used: '' }]);
  const update = (index: number, patch: Partial<RecipeRow>) => change(rows.map((r, i) => (i === index ? { ...r, ...patch } : r)));
  const dirty = fingerprint(validRows(rows)) !== fingerprint(validRows(saved));

  return (
    <div className="menu-recipe" data-testid="recipe-builder">
      {!readOnly && (copySources?.length || newIngredient || sizes.length > 1) && (
        <div className="menu-recipe__bar">
          {copySources && copySources.length > 0 && (
            <Select label={t('menu.recipe.copyFrom')} hideLabel placeholder={t('menu.recipe.copyFrom')} options={copySources.map((s) => ({ value: s.id, label: s.label }))} value={null} onChange={(id) => void copy(id)} />
          )}
          {newIngredient && (
            <button type="button" className="vm-btn vm-btn--sm" onClick={() => setCreating(true)}>
              <Plus size={14} aria-hidden="true" /> {t('menu.recipe.newIngredient')}
            </button>
          )}
          {sizes.length > 1 && (
            <Switch isSelected={scaling} onChange={setScaling}>
              {t('menu.recipe.scaleFrom', { base: sizeName(base) })}
            </Switch>
          )}
        </div>
      )}
      {scaling && !readOnly && (
        <div className="menu-recipe__scale" role="group" aria-label={t('menu.recipe.multiply', { base: sizeName(base) })}>
          <p>{t('menu.recipe.multiply', { base: sizeName(base) })}</p>
          {sizes.slice(1).map((s) => (
            <label key={s} className="vm-field menu-recipe__factor">
              <span className="vm-field__label">{sizeName(s)}</span>
              <input className="vm-input" type="number" step={0.05} placeholder="1.5" value={factors[s] ?? ''} onChange={(e) => setFactors({ ...factors, [s]: e.target.value })} />
            </label>
          ))}
          <button type="button" className="vm-btn vm-btn--sm" onClick={() => change(scaleRows(rows, base, sizes.slice(1), factors))}>
            {t('menu.recipe.applyScaling')}
          </button>
        </div>
      )}
      <div className="menu-recipe__sizes">
        {sizes.map((size) => {
          const mine = rows.map((r, i) => [r, i] as const).filter(([r]) => r.size_label === size);
          const cost = mine.length ? costOf(costInputs(mine.map(([r]) => r)), byId) : null;
          const price = prices[size] ?? null;
          const judged = judge(cost, price);
          return (
            <section key={size} className="menu-recipe__size" aria-label={sizeName(size)} data-testid="recipe-size">
              <header className="menu-recipe__head">
                <h4>{sizeName(size)}</h4>
                <span>
                  {t('menu.recipe.cost')}: <strong data-testid="recipe-cost">{cost ? formatMoney(cost.piastres) : '—'}</strong>
                  {cost && !cost.complete && <span className="menu-warn"> · {t('menu.recipe.incomplete')}</span>}
                </span>
                {judged.margin !== null && judged.band && (
                  <span className={`menu-chip menu-chip--${judged.band}`}>
                    {t('menu.recipe.margin')} {formatPercent(judged.margin)}
                  </span>
                )}
              </header>
              <ul className="menu-recipe__rows">
                {mine.map(([r, i]) => {
                  const line = lineCostOf({ ingredient_id: r.org_ingredient_id, quantity: parseQuantity(r.quantity_used), unit: r.ingredient_unit }, byId);
                  return (
                    <li key={i} className="menu-recipe__row">
                      <IngredientPicker
                        catalog={catalog}
                        label={t('menu.recipe.ingredient')}
                        value={r.org_ingredient_id}
                        placeholder={r.ingredient_name || t('menu.recipe.ingredient')}
                        isDisabled={readOnly}
                        onChange={(ing) => ing && update(i, { org_ingredient_id: ing.id, ingredient_name: ing.name, ingredient_unit: ing.unit })}
                      />
                      <label className="menu-recipe__qty">
                        <span className="vm-visually-hidden">{t('menu.recipe.quantity', { name: r.ingredient_name })}</span>
                        <input className="vm-input" type="number" step={0.001} min={0} placeholder="0.000" value={r.quantity_used} readOnly={readOnly} onChange={(e) => update(i, { quantity_used: e.target.value })} />
                        <span className="vm-muted">{t(`menu.units.${r.ingredient_unit}`, { defaultValue: r.ingredient_unit })}</span>
                      </label>
                      <span className="menu-recipe__line-cost">{line === null ? '—' : formatMoney(line)}</span>
                      {!readOnly && (
                        <button type="button" className="vm-icon-btn" onClick={() => change(rows.filter((_, j) => j !== i))} aria-label={t('menu.recipe.remove', { name: r.ingredient_name || t('menu.recipe.ingredient') })}>
                          <Trash2 size={14} aria-hidden="true" />
                        </button>
                      )}
                    </li>
                  );
                })}
              </ul>
              {!readOnly && (
                <button type="button" className="vm-btn vm-btn--sm vm-btn--ghost" onClick={() => addRow(size)}>
                  <Plus size={14} aria-hidden="true" /> {t('menu.recipe.addIngredient')}
                </button>
              )}
            </section>
          );
        })}
      </div>
      {onSave && !readOnly && (
        <div className="menu-recipe__save">
          {dirty && <span className="vm-unsaved">{t('menu.recipe.unsaved')}</span>}
          <button
            type="button"
            className="vm-btn vm-btn--primary"
            disabled={!dirty || saving}
            onClick={async () => {
              setSaving(true);
              try {
                await onSave(validRows(rows), removedRows(saved, rows));
                setSaved(rows);
              } catch {
                // the caller has said why; the edits stay
              } finally {
                setSaving(false);
              }
            }}
          >
            {t('menu.recipe.save')}
          </button>
        </div>
      )}
      {creating && newIngredient && <QuickIngredientDialog orgId={newIngredient.orgId} onClose={() => setCreating(false)} onCreated={(ing) => addRow(base, ing)} />}
    </div>
  );
}
