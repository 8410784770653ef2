// The Categories tab: categories in the POS order, edited in place, and put in order by
// dragging or from the keyboard.
import { useState } from 'react';
import type { UseQueryResult } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { ArrowDownUp, Plus, Tag } from 'lucide-react';
import { deleteCategoriesByCategoryId, patchCategoriesByCategoryId } from '../../frame/api';
import { useListSearch } from '../../frame/routes/hooks';
import { usePermissions } from '../../frame/permissions';
import { useConfirm } from '../../frame/layout';
import { useUiLanguage } from '../../frame/ui/locale';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import type { Category } from '../api';
import { CardGrid, type CardField } from '../shared/CardGrid';
import { shownName } from '../../frame/format';
import { mediaUrl, useMenuWrite } from '../shared/writes';
import { searchRows } from '../search';
import { clientPage } from '../addons/AddonsTab';
import { CategoryDialog } from './CategoryDialog';
import { CategoryReorder } from './CategoryReorder';

export function CategoryImage({ category }: { category: Category }) {
  const url = category.image?.variants?.tile?.url ?? mediaUrl(category.image_url);
  return url ? <img src={url} alt="" loading="lazy" /> : <Tag size={24} aria-hidden="true" className="menu-card__icon" />;
}

export function CategoriesTab({ orgId, categories }: { orgId: string; categories: UseQueryResult<Category[]> }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const { can } = usePermissions();
  const confirm = useConfirm();
  const write = useMenuWrite();
  const { search, set } = useListSearch('/menu/items');
  const [page, setPage] = useState(1);
  const [dialog, setDialog] = useState<{ category: Category | null } | null>(null);
  const [reordering, setReordering] = useState(false);
  const edit = can('menu.categories.edit');

  const found = searchRows(categories.data ?? [], search.cq, (c) => `${c.name} ${shownName(c, lang)}`);
  const shown = clientPage(found, page);
  const title: CardField<Category> = {
    id: 'name',
    label: t('menu.fields.name'),
    kind: 'text',
    value: (c) => shownName(c, lang),
    onCommit: edit ? (c, v) => write(() => patchCategoriesByCategoryId(c.id, lang === 'ar' && c.name_translations?.ar ? { name_translations: { ar: v } } : { name: v })) : undefined,
  };
  const fields: CardField<Category>[] = [
    { id: 'active', label: t('menu.items.active'), kind: 'boolean', value: (c) => c.is_active, onCommit: edit ? (c, v) => write(() => patchCategoriesByCategoryId(c.id, { is_active: v })) : undefined },
  ];
  const onAction = async (c: Category, action: string) => {
    if (action === 'edit') setDialog({ category: c });
    else if (action === 'delete') {
      const sure = await confirm({ title: t('menu.items.deleteTitle', { name: shownName(c, lang) }), description: t('menu.categories.deleteText'), confirmLabel: t('menu.delete'), destructive: true });
      if (sure) await write(() => deleteCategoriesByCategoryId(c.id)).catch(() => undefined);
    }
  };

  if (reordering && categories.data) return <CategoryReorder orgId={orgId} categories={categories.data} onDone={() => setReordering(false)} />;
  return (
    <>
      <FilterBar
        filtered={!!search.cq}
        onClear={() => set({ cq: '' })}
        end={
          <>
            {edit && (categories.data?.length ?? 0) > 1 && (
              <button type="button" className="vm-btn" onClick={() => setReordering(true)}>
                <ArrowDownUp size={16} aria-hidden="true" /> {t('menu.categories.reorder')}
              </button>
            )}
            {can('menu.categories.create') && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setDialog({ category: null })}>
                <Plus size={16} aria-hidden="true" /> {t('menu.categories.new')}
              </button>
            )}
          </>
        }
      >
        <SearchBox
          value={search.cq}
          onChange={(cq) => {
            set({ cq });
            setPage(1);
          }}
          label={t('menu.search')}
          placeholder={t('menu.search')}
        />
      </FilterBar>
      <CardGrid<Category>
        label={t('menu.tabs.categories')}
        testId="categories-grid"
        rows={categories.data ? shown.rows : undefined}
        rowId={(c) => c.id}
        loading={categories.isPending}
        error={categories.error}
        onRetry={() => void categories.refetch()}
        empty={search.cq ? t('menu.noResults') : t('menu.categories.empty')}
        title={title}
        fields={fields}
        image={(c) => <CategoryImage category={c} />}
        actions={() => [...(edit ? [{ id: 'edit', label: t('menu.addons.edit') }] : []), ...(can('menu.categories.delete') ? [{ id: 'delete', label: t('menu.delete'), destructive: true, separated: true }] : [])]}
        onAction={(c, a) => void onAction(c, a)}
        paging={{ page: shown.page, pages: shown.pages, onPage: setPage }}
      />
      {dialog && <CategoryDialog orgId={orgId} category={dialog.category} onClose={() => setDialog(null)} />}
    </>
  );
}
