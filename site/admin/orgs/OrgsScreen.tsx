// "/orgs": the platform operator's register of every shop on the service. Anyone else sees the
// restricted panel.
import { useMemo } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus, Store } from 'lucide-react';
import { deleteOrgsByOrgId } from '../../frame/api';
import { mediaUrl } from '../../frame/api/media';
import { formatNumber } from '../../frame/format';
import { PageContainer } from '../../frame/layout/PageContainer';
import { RestrictedPanel, usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { Pill } from '../../frame/ui/Pill';
import { Select } from '../../frame/ui/Select';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { useUiLanguage } from '../../frame/ui/locale';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { Figures } from '../../frame/ui/page/Figures';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column } from '../../frame/ui/table/columns';
import { percentText } from '../shared/rates';
import { averageTax, isSelfSignup, orgsQuery, ORGS_REFRESH, type Org, type SourceFilter } from './api';
import { RowActions, useDeleteRecord } from '../shared/RowActions';
import { OrgDialog } from './OrgDialog';
import { OrgWizard } from './OrgWizard';
import '../admin.css';

export function OrgsScreen() {
  const { t } = useTranslation();
  const perms = usePermissions();
  if (!perms.platform)
    return (
      <PageContainer>
        <PageHeader title={t('admin.orgs.title')} />
        <RestrictedPanel>{t('admin.orgs.restricted')}</RestrictedPanel>
      </PageContainer>
    );
  return <Register />;
}

function Register() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const list = useListSearch('/orgs');
  const { source, edit, q } = list.search;
  const orgs = useQuery(orgsQuery(source));
  const deleteRecord = useDeleteRecord();
  const pct = (n: number) => formatNumber(n, { lang, maximumFractionDigits: 4 });

  const rows = useMemo(() => {
    const needle = q.trim().toLowerCase();
    return (orgs.data ?? []).filter((o) => !needle || o.name.toLowerCase().includes(needle) || o.slug.includes(needle));
  }, [orgs.data, q]);

  const columns = useMemo(
    () => [
      column<Org>({
        id: 'name',
        header: t('admin.orgs.columns.name'),
        value: (o) => o.name,
        sortable: true,
        alwaysShown: true,
        cell: (o) => (
          <span className="vm-entity">
            <span className="vm-entity__tile" aria-hidden="true">
              {o.logo_url ? <img src={mediaUrl(o.logo_url) ?? undefined} alt="" /> : o.name.trim().charAt(0).toUpperCase()}
            </span>
            <span className="vm-entity__text">
              <span className="vm-entity__name">{o.name}</span>
              {isSelfSignup(o) && <span className="vm-entity__sub">{t('admin.orgs.signedUp')}</span>}
            </span>
          </span>
        ),
      }),
      column<Org>({ id: 'currency', header: t('admin.orgs.columns.currency'), value: (o) => o.currency_code, width: 110 }),
      column<Org>({ id: 'tax', header: t('admin.orgs.columns.taxRate'), value: (o) => o.tax_rate, sortable: true, width: 160, cell: (o) => <span className="vm-figure">{percentText(o.tax_rate, pct)}</span> }),
      column<Org>({ id: 'branding', header: t('admin.orgs.columns.branding'), value: (o) => (o.custom_branding ? t('admin.common.on') : t('admin.common.off')), width: 150 }),
      column<Org>({
        id: 'status',
        header: t('admin.orgs.columns.status'),
        value: (o) => (o.is_active ? t('admin.common.active') : t('admin.common.inactive')),
        width: 120,
        cell: (o) => <Pill tone={o.is_active ? 'success' : 'neutral'}>{o.is_active ? t('admin.common.active') : t('admin.common.inactive')}</Pill>,
      }),
      column<Org>({
        id: 'actions',
        header: t('admin.common.actions'),
        value: () => '',
        width: 80,
        cell: (o) => (
          <RowActions name={o.name} onEdit={() => list.set({ edit: o.id })} onDelete={() => void remove(o)} />
        ),
      }),
    ],
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [t, lang],
  );

  const remove = (org: Org) =>
    deleteRecord({
      title: t('admin.orgs.deleteTitle', { name: org.name }),
      description: t('admin.orgs.deleteText'),
      send: () => deleteOrgsByOrgId(org.id),
      refresh: ORGS_REFRESH,
      done: t('admin.orgs.deleted'),
    });

  const exportColumns = useMemo(
    () => [
      column<Org>({ id: 'name', header: t('admin.orgs.columns.name'), value: (o) => o.name }),
      column<Org>({ id: 'slug', header: t('admin.orgs.columns.slug'), value: (o) => o.slug }),
      column<Org>({ id: 'currency', header: t('admin.orgs.columns.currency'), value: (o) => o.currency_code }),
      column<Org>({ id: 'tax', header: t('admin.orgs.columns.taxRate'), value: (o) => o.tax_rate, kind: 'percent' }),
      column<Org>({ id: 'created', header: t('admin.orgs.columns.created'), value: (o) => (isSelfSignup(o) ? t('admin.orgs.signedUp') : t('admin.orgs.byVelmora')) }),
      column<Org>({ id: 'status', header: t('admin.orgs.columns.status'), value: (o) => (o.is_active ? t('admin.common.active') : t('admin.common.inactive')) }),
    ],
    [t],
  );

  const all = orgs.data ?? [];
  const avg = averageTax(all);
  return (
    <PageContainer>
      <PageHeader
        title={t('admin.orgs.title')}
        description={t('admin.orgs.description')}
        actions={
          <>
            <ExportButton filename={t('admin.orgs.exportFile')} isDisabled={!orgs.data} sheets={() => [sheetFromColumns(exportColumns, rows, { name: t('admin.orgs.exportSheet'), title: t('admin.orgs.exportSheet') })]} />
            <button type="button" className="vm-btn" onClick={() => list.set({ edit: 'quick' })}>
              <Store size={16} aria-hidden="true" />
              {t('admin.orgs.quick')}
            </button>
            <button type="button" className="vm-btn vm-btn--primary" onClick={() => list.set({ edit: 'new' })}>
              <Plus size={16} aria-hidden="true" />
              {t('admin.common.new')}
            </button>
          </>
        }
      />
      <Figures
        label={t('admin.orgs.title')}
        testId="org-figures"
        items={[
          { id: 'total', label: t('admin.orgs.figures.total'), value: formatNumber(all.length, { lang }) },
          { id: 'active', label: t('admin.orgs.figures.active'), value: formatNumber(all.filter((o) => o.is_active).length, { lang }) },
          { id: 'inactive', label: t('admin.orgs.figures.inactive'), value: formatNumber(all.filter((o) => !o.is_active).length, { lang }) },
          { id: 'avg', label: t('admin.orgs.figures.avgTax'), value: percentText(avg, pct) },
        ]}
      />
      <FilterBar filtered={list.filtered} onClear={list.clear}>
        <SearchBox value={q} onChange={(next) => list.set({ q: next }, { replace: true })} />
        <Select<SourceFilter>
          label={t('admin.orgs.source.label')}
          hideLabel
          value={source}
          onChange={(v) => list.set({ source: v })}
          options={[
            { value: 'all', label: t('admin.orgs.source.all') },
            { value: 'self', label: t('admin.orgs.source.self') },
            { value: 'admin', label: t('admin.orgs.source.admin') },
          ]}
        />
      </FilterBar>
      <DataTable<Org>
        label={t('admin.orgs.title')}
        testId="orgs-table"
        tableId="orgs"
        columns={columns}
        rows={orgs.data ? rows : undefined}
        rowId={(o) => o.id}
        error={orgs.error}
        onRetry={() => void orgs.refetch()}
        sortOn="client"
        onOpen={(o) => list.set({ edit: o.id })}
        empty={{ title: t('admin.orgs.empty'), text: t('admin.orgs.emptyText') }}
      />
      {edit === 'new' && <OrgWizard onClose={() => list.set({ edit: '' })} />}
      {edit !== '' && edit !== 'new' && <OrgDialog orgId={edit === 'quick' ? null : edit} onClose={() => list.set({ edit: '' })} />}
    </PageContainer>
  );
}
