// The Items tab: the server's page of items with their food costs, edited in place, created
// one by one or from pasted rows, and switched on or off at the selected branch.
import { useEffect, useState } from 'react';
import { keepPreviousData, useQuery, useQueryClient } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { useNavigate } from '@tanstack/react-router';
import { ClipboardPaste, Coffee, Plus } from 'lucide-react';
import {
  deleteMenuItemsByItemId,
  deleteMenuPriceOverrides,
  getBranchMenuOverridesQuery,
  getMenuItemsByItemIdQuery,
  getMenuItemsByItemIdStudio,
  getMenuItemsByItemIdStudioQuery,
  patchMenuItemsByItemId,
  postMenuItemsByItemIdDuplicate,
  putMenuPriceOverrides,
} from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { useListSearch } from '../../frame/routes/hooks';
import { usePermissions } from '../../frame/permissions';
import { useConfirm } from '../../frame/layout';
import { useUiLanguage } from '../../frame/ui/locale';
import { Select } from '../../frame/ui/Select';
import { Switch } from '../../frame/ui/Switch';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { catalogQuery, type BranchItemOverride, type CatalogRow, type Category, type ItemRecord, type Studio } from '../api';
import { CardGrid, type CardField } from '../shared/CardGrid';
import { CostLine } from '../shared/FoodCostChip';
import { shownName } from '../../frame/format';
import { mediaUrl, useMenuWrite } from '../shared/writes';
import { itemAvailabilityWrites } from './availability';
import { runBulk } from './bulk';
import { ItemDialog } from './ItemDialog';
import { PasteRowsDialog } from './PasteRowsDialog';
import { ItemsExport } from './ItemsExport';

const KEEP_ON_OPEN = ['branchId', 'preset', 'from', 'to'] as const;

/** The Items tab's page for the address as it stands (shared with the tab's count), and any other page of it. */
export function useCatalogPage(orgId: string) {
  const { search } = useListSearch('/menu/items');
  const { can } = usePermissions();
  const recipes = can('recipes.read');
  const queryFor = (page: number) =>
    catalogQuery({
      orgId,
      categoryId: search.cat && search.cat !== 'all' && search.cat !== '__all__' ? search.cat : undefined,
      search: search.q.trim() || undefined,
      hasRecipe: recipes && search.recipe !== 'all' ? search.recipe === 'has' : undefined,
      page,
    });
  return { query: useQuery({ ...queryFor(search.page), placeholderData: keepPreviousData }), queryFor };
}

function ItemImage({ row }: { row: CatalogRow }) {
  const url = row.image?.variants?.tile?.url ?? row.image?.variants?.thumb?.url ?? mediaUrl(row.image_url);
  if (url) return <img src={url} alt="" loading="lazy" />;
  return <Coffee size={28} aria-hidden="true" className="menu-card__icon" />;
}

export function ItemsTab({ orgId, branchId, categories }: { orgId: string; branchId: string | null; categories: Category[] | undefined }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const confirm = useConfirm();
  const write = useMenuWrite();
  const { can } = usePermissions();
  const { search, set } = useListSearch('/menu/items');
  const { query: page, queryFor } = useCatalogPage(orgId);
  const [dialog, setDialog] = useState<{ item: CatalogRow | null } | null>(null);
  const [pasting, setPasting] = useState(false);
  const [busySwitch, setBusySwitch] = useState<string | null>(null);
  const overrides = useQuery({ ...getBranchMenuOverridesQuery<BranchItemOverride[]>({ branch_id: branchId ?? '_' }), enabled: !!branchId });

  // A category filter naming a category that is gone falls back to all.
  useEffect(() => {
    if (!categories || !search.cat || ['all', '__all__'].includes(search.cat)) return;
    if (!categories.some((c) => c.id === search.cat)) set({ cat: '' }, { replace: true });
  }, [categories, search.cat]); // eslint-disable-line react-hooks/exhaustive-deps

  const edit = can('menu.items.edit');
  const categoryOptions = (categories ?? []).map((c) => ({ value: c.id, label: shownName(c, lang) }));
  const patch = (row: CatalogRow, body: Record<string, unknown>) => write(() => patchMenuItemsByItemId(row.id, body));

  const title: CardField<CatalogRow> = {
    id: 'name',
    label: t('menu.items.name'),
    kind: 'text',
    value: (r) => shownName(r, lang),
    onCommit: edit ? (r, v) => patch(r, lang === 'ar' && r.name_translations?.ar ? { name_translations: { ...r.name_translations, ar: v } } : { name: v }) : undefined,
  };
  const fields: CardField<CatalogRow>[] = [
    { id: 'price', label: t('menu.items.price'), kind: 'money', value: (r) => r.base_price },
    { id: 'category', label: t('menu.items.category'), kind: 'select', options: categoryOptions, value: (r) => r.category_id, onCommit: edit ? (r, v) => patch(r, { category_id: v }) : undefined },
    { id: 'active', label: t('menu.items.active'), kind: 'boolean', value: (r) => r.is_active, onCommit: edit ? (r, v) => patch(r, { is_active: v }) : undefined },
  ];

  const available = (row: CatalogRow) => overrides.data?.find((o) => o.menu_item_id === row.id)?.is_available !== false;
  const switchAvailability = async (row: CatalogRow, on: boolean) => {
    if (!branchId) return;
    setBusySwitch(row.id);
    try {
      await write(async () => {
        const studio = await getMenuItemsByItemIdStudio<Studio>(row.id);
        for (const w of itemAvailabilityWrites(studio, branchId, on)) {
          if (w.method === 'PUT') await putMenuPriceOverrides(w.body);
          else await deleteMenuPriceOverrides(w.body);
        }
      });
    } catch {
      // the toast has said why
    } finally {
      setBusySwitch(null);
    }
  };

  const footer = (row: CatalogRow) => (
    <>
      {row.sku_costs.map((s) => (
        <CostLine key={s.size_id ?? s.size_label} label={row.sku_costs.length > 1 ? s.size_label : null} cost={s.cost} price={s.price} missing={s.cost_missing} />
      ))}
      {branchId && (
        <Switch isSelected={available(row)} isDisabled={!edit || busySwitch === row.id} onChange={(on) => void switchAvailability(row, on)}>
          {t('menu.items.availableHere')}
        </Switch>
      )}
    </>
  );

  const openEditor = (row: CatalogRow) => {
    const path = row.kind === 'combo' ? '/menu/combos/$comboId' : '/menu/items/$itemId';
    void navigate({
      to: path,
      params: (row.kind === 'combo' ? { comboId: row.id } : { itemId: row.id }) as never,
      search: ((prev: Record<string, unknown>) => Object.fromEntries(KEEP_ON_OPEN.filter((k) => prev[k] !== undefined).map((k) => [k, prev[k]]))) as never,
    });
  };

  const onAction = async (row: CatalogRow, action: string) => {
    const name = shownName(row, lang);
    if (action === 'open') openEditor(row);
    else if (action === 'edit') setDialog({ item: row });
    else if (action === 'duplicate') {
      try {
        await write(
          async () => {
            const copy = await postMenuItemsByItemIdDuplicate<ItemRecord>(row.id);
            // The copy starts switched off, so it never reaches a till by surprise.
            await patchMenuItemsByItemId(copy.id, { is_active: false });
          },
          { success: t('menu.items.duplicated', { name }) },
        );
      } catch {
        // toasted
      }
    } else if (action === 'delete') {
      const sure = await confirm({ title: t('menu.items.deleteTitle', { name }), description: t('menu.items.deleteText'), confirmLabel: t('menu.delete'), destructive: true });
      if (sure) await write(() => deleteMenuItemsByItemId(row.id)).catch(() => undefined);
    }
  };

  const bulkAction = async (ids: string[], action: string) => {
    const outcome = await runBulk(ids, (id) => patchMenuItemsByItemId(id, { is_active: action === 'activate' }));
    await queryClient.invalidateQueries();
    if (outcome.failed.length) toasts.error(t('menu.items.bulkFailed', { ok: outcome.ok.length, failed: outcome.failed.length }));
    else toasts.success(t('menu.saved'));
  };

  const rows = page.data?.data;
  const filtered = !!search.cat || search.recipe !== 'all' || !!search.q;
  return (
    <>
      <FilterBar
        filtered={filtered}
        onClear={() => set({ cat: '', recipe: 'all', q: '', page: 1 })}
        end={
          <>
            <ItemsExport orgId={orgId} categories={categories ?? []} />
            {can('menu.items.create') && (
              <>
                <button type="button" className="vm-btn" onClick={() => setPasting(true)}>
                  <ClipboardPaste size={16} aria-hidden="true" /> {t('menu.paste.open')}
                </button>
                <button type="button" className="vm-btn vm-btn--primary" onClick={() => setDialog({ item: null })}>
                  <Plus size={16} aria-hidden="true" /> {t('menu.items.new')}
                </button>
              </>
            )}
          </>
        }
      >
        <SearchBox value={search.q} onChange={(q) => set({ q })} label={t('menu.search')} placeholder={t('menu.search')} />
        <Select
          label={t('menu.items.category')}
          hideLabel
          options={[{ value: '', label: t('menu.items.allCategories') }, ...categoryOptions]}
          value={search.cat && categoryOptions.some((o) => o.value === search.cat) ? search.cat : ''}
          onChange={(cat) => set({ cat })}
        />
        {can('recipes.read') && (
          <Select
            label={t('menu.items.recipeFilter')}
            hideLabel
            options={[
              { value: 'all', label: t('menu.items.anyRecipe') },
              { value: 'missing', label: t('menu.items.noRecipe') },
              { value: 'has', label: t('menu.items.hasRecipe') },
            ]}
            value={search.recipe}
            onChange={(recipe) => set({ recipe: recipe as 'all' | 'missing' | 'has' })}
          />
        )}
      </FilterBar>
      <CardGrid<CatalogRow>
        label={t('menu.tabs.items')}
        testId="items-grid"
        rows={rows}
        rowId={(r) => r.id}
        loading={page.isPending}
        error={page.error}
        onRetry={() => void page.refetch()}
        empty={filtered ? t('menu.noResults') : t('menu.items.empty')}
        title={title}
        fields={fields}
        image={(r) => <ItemImage row={r} />}
        footer={footer}
        actions={(r) => [
          ...(r.kind === 'combo'
            ? [{ id: 'open', label: t('menu.items.openCombo') }]
            : [
                { id: 'open', label: t('menu.items.openEditor') },
                ...(edit ? [{ id: 'edit', label: t('menu.items.quickEdit') }] : []),
                ...(can('menu.items.create') ? [{ id: 'duplicate', label: t('menu.items.duplicate') }] : []),
              ]),
          ...(can('menu.items.delete') ? [{ id: 'delete', label: t('menu.delete'), destructive: true, separated: true }] : []),
        ]}
        onAction={(r, a) => void onAction(r, a)}
        onIntent={(r) => {
          void queryClient.prefetchQuery(getMenuItemsByItemIdQuery(r.id));
          void queryClient.prefetchQuery(getMenuItemsByItemIdStudioQuery(r.id));
        }}
        bulk={
          edit
            ? {
                actions: [
                  { id: 'activate', label: t('menu.items.activate') },
                  { id: 'deactivate', label: t('menu.items.deactivate') },
                ],
                onAction: (ids, a) => void bulkAction(ids, a),
              }
            : undefined
        }
        paging={{
          page: search.page,
          pages: page.data?.total_pages ?? 1,
          onPage: (p) => set({ page: p }),
          onNextIntent: () => void queryClient.prefetchQuery(queryFor(search.page + 1)),
        }}
      />
      {dialog && <ItemDialog orgId={orgId} item={dialog.item} defaultCategory={search.cat || null} onClose={() => setDialog(null)} />}
      {pasting && <PasteRowsDialog orgId={orgId} categories={categories ?? []} onClose={() => setPasting(false)} />}
    </>
  );
}
