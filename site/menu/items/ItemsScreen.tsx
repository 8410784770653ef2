// The Menu screen at /menu/items: items, add-ons and categories as card grids in three tabs.
import { useQuery, useQueryClient } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { useListSearch } from '../../frame/routes/hooks';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { useOrgInContext } from '../../frame/permissions';
import { useScope } from '../../frame/layout';
import { formatNumber } from '../../frame/format';
import { addonCostsQuery, addonsQuery, categoriesQuery } from '../api';
import { TaxHint } from './TaxHint';
import { ItemsTab, useCatalogPage } from './ItemsTab';
import { AddonsTab } from '../addons/AddonsTab';
import { CategoriesTab } from '../categories/CategoriesTab';
import '../menu.css';

type Tab = 'items' | 'addons' | 'categories';

export function ItemsScreen() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  const { search, set } = useListSearch('/menu/items');
  const { branchId } = useScope();
  const queryClient = useQueryClient();
  const categories = useQuery({ ...categoriesQuery(orgId ?? '_'), enabled: !!orgId });
  const addons = useQuery({ ...addonsQuery(orgId ?? '_'), enabled: !!orgId });
  // The Items tab's count is the server's total for the current query.
  const itemsTotal = useCatalogPage(orgId ?? '_').query.data?.total;

  if (!orgId)
    return (
      <PageHeader title={t('menu.title')}>
        <p className="menu-empty">{t('menu.noOrg')}</p>
      </PageHeader>
    );

  const warmAddons = () => {
    void queryClient.prefetchQuery(addonsQuery(orgId));
    void queryClient.prefetchQuery(addonCostsQuery(orgId));
  };
  const tab = search.tab as Tab;
  return (
    <PageHeader<Tab>
      title={t('menu.title')}
      description={
        <>
          {t('menu.subtitle')}
          <TaxHint orgId={orgId} separated />
        </>
      }
      tabs={{
        label: t('menu.tabsLabel'),
        selected: tab,
        onSelect: (next) => set({ tab: next }),
        items: [
          { id: 'items', label: t('menu.tabs.items'), badge: itemsTotal !== undefined ? formatNumber(itemsTotal) : undefined },
          { id: 'addons', label: <span onMouseEnter={warmAddons}>{t('menu.tabs.addons')}</span>, badge: addons.data ? formatNumber(addons.data.length) : undefined },
          { id: 'categories', label: t('menu.tabs.categories'), badge: categories.data ? formatNumber(categories.data.length) : undefined },
        ],
      }}
    >
      {tab !== 'categories' && !branchId && <p className="vm-muted menu-branch-note">{t('menu.branchNote')}</p>}
      {tab === 'items' && <ItemsTab orgId={orgId} branchId={branchId} categories={categories.data} />}
      {tab === 'addons' && <AddonsTab orgId={orgId} branchId={branchId} />}
      {tab === 'categories' && <CategoriesTab orgId={orgId} categories={categories} />}
    </PageHeader>
  );
}
