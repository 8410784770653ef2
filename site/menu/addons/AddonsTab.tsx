// The Addons tab: every add-on (an option of an add-on group), searched and paged here, with
// its cost, its price and its availability at the selected branch.
import { useEffect, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus, Tag } from 'lucide-react';
import { deleteMenuPriceOverrides, deleteModifierOptionsByOptionId, getBranchAddonOverridesQuery, patchModifierOptionsByOptionId, putMenuPriceOverrides } from '../../frame/api';
import { useListSearch } from '../../frame/routes/hooks';
import { usePermissions } from '../../frame/permissions';
import { useConfirm } from '../../frame/layout';
import { useUiLanguage } from '../../frame/ui/locale';
import { Select } from '../../frame/ui/Select';
import { Switch } from '../../frame/ui/Switch';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { addonCostsQuery, addonsQuery, type Addon, type BranchAddonOverride } from '../api';
import { CardGrid, type CardField } from '../shared/CardGrid';
import { CostLine } from '../shared/FoodCostChip';
import { shownName } from '../../frame/format';
import { useMenuWrite } from '../shared/writes';
import { searchRows } from '../search';
import { addonAvailabilityWrite } from '../items/availability';
import { AddonDialog } from './AddonDialog';
import { AddonRecipeDialog } from '../recipes/AddonRecipeDialog';

export const CLIENT_PAGE = 24;

/** One client page of rows (1-based), and the number of pages. */
export function clientPage<T>(rows: readonly T[], page: number): { rows: T[]; pages: number; page: number } {
  const pages = Math.max(1, Math.ceil(rows.length / CLIENT_PAGE));
  const current = Math.min(Math.max(1, page), pages);
  return { rows: rows.slice((current - 1) * CLIENT_PAGE, current * CLIENT_PAGE), pages, page: current };
}

export function AddonsTab({ orgId, branchId }: { orgId: string; branchId: string | null }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const { can } = usePermissions();
  const confirm = useConfirm();
  const write = useMenuWrite();
  const { search, set } = useListSearch('/menu/items');
  const addons = useQuery(addonsQuery(orgId));
  const costs = useQuery(addonCostsQuery(orgId));
  const overrides = useQuery({ ...getBranchAddonOverridesQuery<BranchAddonOverride[]>({ branch_id: branchId ?? '_' }), enabled: !!branchId });
  const [dialog, setDialog] = useState<{ addon: Addon | null } | null>(null);
  const [recipeOf, setRecipeOf] = useState<Addon | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  const edit = can('menu.addons.edit');

  const types = [...new Set((addons.data ?? []).map((a) => a.addon_type))].sort();
  useEffect(() => {
    if (addons.data && search.type && !['all', '__all__'].includes(search.type) && !types.includes(search.type)) set({ type: '' }, { replace: true });
  }, [addons.data, search.type]); // eslint-disable-line react-hooks/exhaustive-deps

  const typed = (addons.data ?? []).filter((a) => !search.type || ['all', '__all__'].includes(search.type) || a.addon_type === search.type);
  const found = searchRows(typed, search.aq, (a) => `${shownName(a, lang)} ${a.name} ${a.addon_type}`);
  const shown = clientPage(found, search.apage);

  const title: CardField<Addon> = {
    id: 'name',
    label: t('menu.fields.name'),
    kind: 'text',
    value: (a) => shownName(a, lang),
    onCommit: edit ? (a, v) => write(() => patchModifierOptionsByOptionId(a.id, lang === 'ar' && a.name_translations?.ar ? { name_translations: { ar: v } } : { name: v })) : undefined,
  };
  const fields: CardField<Addon>[] = [
    { id: 'type', label: t('menu.addons.type'), kind: 'text', value: (a) => a.addon_type },
    { id: 'price', label: t('menu.items.price'), kind: 'money', value: (a) => a.default_price, onCommit: edit ? (a, v) => write(() => patchModifierOptionsByOptionId(a.id, { price: v })) : undefined },
    { id: 'active', label: t('menu.items.active'), kind: 'boolean', value: (a) => a.is_active, onCommit: edit ? (a, v) => write(() => patchModifierOptionsByOptionId(a.id, { is_active: v })) : undefined },
  ];

  const switchAvailability = async (addon: Addon, on: boolean) => {
    if (!branchId) return;
    setBusy(addon.id);
    const w = addonAvailabilityWrite(addon.id, branchId, overrides.data?.find((o) => o.addon_item_id === addon.id), on);
    await write(() => (w.method === 'PUT' ? putMenuPriceOverrides(w.body) : deleteMenuPriceOverrides(w.body))).catch(() => undefined);
    setBusy(null);
  };

  const footer = (a: Addon) => {
    const cost = costs.data?.find((c) => c.addon_item_id === a.id);
    return (
      <>
        {cost && cost.cost !== null ? <CostLine cost={cost.cost} price={cost.price} missing={cost.cost_missing} /> : <span className="vm-muted">—</span>}
        {branchId && (
          <Switch isSelected={overrides.data?.find((o) => o.addon_item_id === a.id)?.is_available !== false} isDisabled={!can('menu.items.edit') || busy === a.id} onChange={(on) => void switchAvailability(a, on)}>
            {t('menu.items.availableHere')}
          </Switch>
        )}
      </>
    );
  };

  const onAction = async (a: Addon, action: string) => {
    if (action === 'edit') setDialog({ addon: a });
    else if (action === 'recipe') setRecipeOf(a);
    else if (action === 'delete') {
      const sure = await confirm({ title: t('menu.items.deleteTitle', { name: shownName(a, lang) }), description: t('menu.addons.deleteText'), confirmLabel: t('menu.delete'), destructive: true });
      if (sure) await write(() => deleteModifierOptionsByOptionId(a.id)).catch(() => undefined);
    }
  };

  return (
    <>
      <FilterBar
        filtered={!!search.aq || !!search.type}
        onClear={() => set({ aq: '', type: '', apage: 1 })}
        end={
          edit && (
            <button type="button" className="vm-btn vm-btn--primary" onClick={() => setDialog({ addon: null })}>
              <Plus size={16} aria-hidden="true" /> {t('menu.addons.new')}
            </button>
          )
        }
      >
        <SearchBox value={search.aq} onChange={(aq) => set({ aq, apage: 1 })} label={t('menu.search')} placeholder={t('menu.search')} />
        {types.length > 0 && (
          <Select
            label={t('menu.addons.type')}
            hideLabel
            options={[{ value: '', label: t('menu.addons.allTypes') }, ...types.map((ty) => ({ value: ty, label: ty }))]}
            value={types.includes(search.type) ? search.type : ''}
            onChange={(type) => set({ type, apage: 1 })}
          />
        )}
      </FilterBar>
      <CardGrid<Addon>
        label={t('menu.tabs.addons')}
        testId="addons-grid"
        rows={addons.data ? shown.rows : undefined}
        rowId={(a) => a.id}
        loading={addons.isPending}
        error={addons.error}
        onRetry={() => void addons.refetch()}
        empty={search.aq || search.type ? t('menu.noResults') : t('menu.addons.empty')}
        title={title}
        fields={fields}
        image={() => <Tag size={24} aria-hidden="true" className="menu-card__icon" />}
        footer={footer}
        actions={() => [
          ...(edit ? [{ id: 'edit', label: t('menu.addons.edit') }] : []),
          ...(can('recipes.edit') ? [{ id: 'recipe', label: t('menu.addons.editRecipe') }] : []),
          ...(edit ? [{ id: 'delete', label: t('menu.delete'), destructive: true, separated: true }] : []),
        ]}
        onAction={(a, id) => void onAction(a, id)}
        paging={{ page: shown.page, pages: shown.pages, onPage: (apage) => set({ apage }) }}
      />
      {dialog && <AddonDialog orgId={orgId} addon={dialog.addon} onClose={() => setDialog(null)} />}
      {recipeOf && <AddonRecipeDialog orgId={orgId} addon={recipeOf} onClose={() => setRecipeOf(null)} />}
    </>
  );
}
