// The ingredient catalogue: every entry with, for the selected branch, its stock figures; the
// drawer for one entry and the editor.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Boxes, Plus } from 'lucide-react';
import { useBranches } from '../../frame/layout/data';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useScope } from '../../frame/layout/useScope';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { useRecordSheet } from '../../frame/ui/page/record-sheet';
import { Select } from '../../frame/ui/Select';
import { DataTable } from '../../frame/ui/table/DataTable';
import { sortRows } from '../../frame/ui/table/columns';
import { useUiLanguage } from '../../frame/ui/locale';
import { catalogQuery, stockQuery, type CatalogEntry } from '../api';
import { NoOrganisation } from '../shared/ScopeNotice';
import { useUnitLabel } from '../shared/units';
import { filterRows, ingredientColumns, type IngredientRow } from './columns';
import { IngredientDrawer } from './IngredientDrawer';
import { IngredientEditor } from './IngredientEditor';
import { WasteDialog } from '../dialogs/WasteDialog';
import '../inventory.css';

export const INGREDIENTS_PAGE = 10;

export function IngredientsScreen() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  const scope = useScope();
  const branchId = scope.branchId;
  const list = useListSearch('/inventory/ingredients');
  const drawer = useRecordSheet('ingredient');
  const unitLabel = useUnitLabel();
  const perms = usePermissions(branchId);
  const catalog = useQuery({ ...catalogQuery(orgId ?? '_'), enabled: !!orgId });
  const stock = useQuery({ ...stockQuery(branchId ?? '_'), enabled: !!orgId && !!branchId });
  const { branches } = useBranches(orgId);
  const active = useMemo(() => branches.filter((b) => b.is_active !== false), [branches]);
  const [editing, setEditing] = useState<CatalogEntry | 'new' | null>(null);
  const [wasting, setWasting] = useState<string | null>(null);

  const withBranch = !!branchId;
  const columns = useMemo(() => ingredientColumns(t, unitLabel, withBranch), [t, unitLabel, withBranch]);
  const rows = useMemo<IngredientRow[] | undefined>(() => {
    if (!catalog.data) return undefined;
    const byId = new Map((stock.data ?? []).map((r) => [r.org_ingredient_id, r]));
    return catalog.data.map((entry) => ({ entry, stock: byId.get(entry.id) ?? null }));
  }, [catalog.data, stock.data]);
  const lang = useUiLanguage();
  const filtered = useMemo(
    () => (rows ? sortRows(filterRows(rows, list.search.filter, list.search.q, columns, withBranch), columns, list.search.sort, lang) : undefined),
    [rows, list.search.filter, list.search.q, list.search.sort, columns, withBranch, lang],
  );
  const page = list.search.page;
  const open = rows?.find((r) => r.entry.id === drawer.id) ?? null;

  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('inventory.ingredients.title')} />
        <NoOrganisation />
      </PageContainer>
    );

  return (
    <PageContainer>
      <PageHeader
        title={t('inventory.ingredients.title')}
        description={t('inventory.ingredients.description')}
        actions={
          <>
            <ExportButton
              filename="Velmora-Ingredients"
              isDisabled={!filtered?.length}
              sheets={() => [sheetFromColumns(columns, filtered ?? [], { name: t('inventory.ingredients.title'), title: t('inventory.ingredients.title') })]}
            />
            {perms.can('inventory.items.create') && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setEditing('new')}>
                <Plus size={16} aria-hidden="true" />
                {t('inventory.ingredients.new')}
              </button>
            )}
          </>
        }
      />
      <FilterBar filtered={list.filtered} onClear={list.clear}>
        <SearchBox value={list.search.q} onChange={(q) => list.set({ q }, { replace: true })} label={t('inventory.ingredients.search')} placeholder={t('inventory.ingredients.search')} />
        {withBranch && (
          <Select
            label={t('inventory.ingredients.filter.label')}
            hideLabel
            value={list.search.filter}
            onChange={(filter) => list.set({ filter })}
            options={(['all', 'low', 'uncounted'] as const).map((f) => ({ value: f, label: t(`inventory.ingredients.filter.${f}`) }))}
          />
        )}
      </FilterBar>
      <DataTable<IngredientRow>
        label={t('inventory.ingredients.title')}
        testId="ingredients-table"
        tableId="inventory-ingredients"
        columns={columns}
        rows={filtered?.slice((page - 1) * INGREDIENTS_PAGE, page * INGREDIENTS_PAGE)}
        rowId={(r) => r.entry.id}
        loading={catalog.isPending || (withBranch && stock.isPending)}
        error={catalog.error ?? stock.error}
        onRetry={() => {
          void catalog.refetch();
          if (withBranch) void stock.refetch();
        }}
        sort={list.search.sort}
        onSort={(sort) => list.set({ sort })}
        sortOn="service"
        paging={{ kind: 'pages', page, pageSize: INGREDIENTS_PAGE, total: filtered?.length, onPage: (n) => list.set({ page: n }) }}
        empty={{ title: t('inventory.ingredients.empty'), action: <Boxes size={28} aria-hidden="true" className="vm-muted" /> }}
        onOpen={(r) => drawer.open(r.entry.id)}
      />
      {open && (
        <IngredientDrawer
          entry={open.entry}
          branchId={branchId}
          stock={open.stock}
          stockLoading={withBranch && stock.isPending}
          onClose={drawer.close}
          onEdit={() => {
            drawer.close();
            setEditing(open.entry);
          }}
          extraActions={
            branchId &&
            perms.can('inventory.waste.record') && (
              <button type="button" className="vm-btn" disabled={(open.stock?.on_hand ?? 0) <= 0} onClick={() => setWasting(open.entry.id)}>
                {t('inventory.waste.dialog.title')}
              </button>
            )
          }
        />
      )}
      {wasting && branchId && <WasteDialog branchId={branchId} ingredientId={wasting} onClose={() => setWasting(null)} />}
      <IngredientEditor orgId={orgId} open={editing !== null} entry={editing === 'new' ? null : editing} branches={active} onOpenChange={(open) => !open && setEditing(null)} />
    </PageContainer>
  );
}
