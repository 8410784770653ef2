// "/branches": the shop's selling branches and stock-holding warehouses.
import { useMemo } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus, Store, Warehouse } from 'lucide-react';
import { deleteBranchesByBranchId, getBranchesQuery } from '../../frame/api';
import { formatNumber } from '../../frame/format';
import { BRANCH_PARAMS } from '../../frame/layout/first-reads';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { Pill } from '../../frame/ui/Pill';
import { EmptyBlock } from '../../frame/ui/StateBlock';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { useUiLanguage } from '../../frame/ui/locale';
import { Figures } from '../../frame/ui/page/Figures';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column } from '../../frame/ui/table/columns';
import { RowActions, useDeleteRecord } from '../shared/RowActions';
import { BranchDialog, BRANCHES_REFRESH } from './BranchDialog';
import { printerText, type BranchRecord } from './branchForm';
import '../admin.css';

export function BranchesScreen() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('admin.branches.title')} />
        <EmptyBlock title={t('admin.common.selectOrg')} text={t('admin.common.selectOrgText')} />
      </PageContainer>
    );
  return <BranchList orgId={orgId} />;
}

function BranchList({ orgId }: { orgId: string }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const list = useListSearch('/branches');
  const branches = useQuery(getBranchesQuery<BranchRecord[]>(BRANCH_PARAMS));
  const deleteRecord = useDeleteRecord();
  const edit = list.search.edit;
  const printerName = (brand: string) => t(`admin.branchDialog.printers.${brand}`, { defaultValue: brand });
  const status = (b: BranchRecord) => (b.is_active ? t('admin.common.active') : t('admin.common.inactive'));

  const columns = useMemo(
    () => [
      column<BranchRecord>({
        id: 'name',
        header: t('admin.branches.columns.name'),
        value: (b) => b.name,
        alwaysShown: true,
        cell: (b) => (
          <span className="vm-entity">
            <span className="vm-entity__tile" aria-hidden="true">
              {b.kind === 'warehouse' ? <Warehouse size={16} /> : <Store size={16} />}
            </span>
            <span className="vm-entity__text">
              <span className="vm-entity__name">
                {b.name} {b.kind === 'warehouse' && <Pill tone="info">{t('admin.branches.warehouse')}</Pill>}
              </span>
              {b.address && <span className="vm-entity__sub">{b.address}</span>}
            </span>
          </span>
        ),
      }),
      column<BranchRecord>({ id: 'phone', header: t('admin.branches.columns.phone'), value: (b) => b.phone, width: 150, cell: (b) => <span dir="ltr">{b.phone ?? '—'}</span> }),
      column<BranchRecord>({ id: 'printer', header: t('admin.branches.columns.printer'), value: (b) => printerText(b, printerName) ?? t('admin.branches.noPrinter'), cell: (b) => <span dir="auto">{printerText(b, printerName) ?? t('admin.branches.noPrinter')}</span> }),
      column<BranchRecord>({ id: 'status', header: t('admin.branches.columns.status'), value: status, width: 120, cell: (b) => <Pill tone={b.is_active ? 'success' : 'neutral'}>{status(b)}</Pill> }),
      column<BranchRecord>({
        id: 'actions',
        header: t('admin.common.actions'),
        value: () => '',
        width: 80,
        cell: (b) => (
          <RowActions
            name={b.name}
            canEdit={perms.can('branches.edit')}
            canDelete={perms.can('branches.delete')}
            onEdit={() => list.set({ edit: b.id })}
            onDelete={() => void remove(b)}
          />
        ),
      }),
    ],
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [t, perms],
  );

  const remove = (branch: BranchRecord) =>
    deleteRecord({
      title: t('admin.branches.deleteTitle', { name: branch.name }),
      description: t('admin.branches.deleteText'),
      send: () => deleteBranchesByBranchId(branch.id),
      refresh: BRANCHES_REFRESH,
      done: t('admin.branches.deleted'),
    });

  const exportColumns = [
    column<BranchRecord>({ id: 'name', header: t('admin.branches.columns.name'), value: (b) => b.name }),
    column<BranchRecord>({ id: 'address', header: t('admin.branches.columns.address'), value: (b) => b.address }),
    column<BranchRecord>({ id: 'phone', header: t('admin.branches.columns.phone'), value: (b) => b.phone }),
    column<BranchRecord>({ id: 'timezone', header: t('admin.branches.columns.timezone'), value: (b) => b.timezone }),
    column<BranchRecord>({ id: 'printer', header: t('admin.branches.columns.printer'), value: (b) => printerText(b, (brand) => brand) }),
    column<BranchRecord>({ id: 'status', header: t('admin.branches.columns.status'), value: status }),
  ];

  const rows = branches.data ?? [];
  const count = (n: number) => formatNumber(n, { lang });
  return (
    <PageContainer>
      <PageHeader
        title={t('admin.branches.title')}
        description={t('admin.branches.description')}
        actions={
          <>
            <ExportButton filename={t('admin.branches.exportFile')} isDisabled={!branches.data} sheets={() => [sheetFromColumns(exportColumns, rows, { name: t('admin.branches.exportSheet'), title: t('admin.branches.exportSheet') })]} />
            {perms.can('branches.create') && (
              <>
                <button type="button" className="vm-btn" onClick={() => list.set({ edit: 'new-warehouse' })}>
                  <Warehouse size={16} aria-hidden="true" />
                  {t('admin.branches.newWarehouse')}
                </button>
                <button type="button" className="vm-btn vm-btn--primary" onClick={() => list.set({ edit: 'new' })}>
                  <Plus size={16} aria-hidden="true" />
                  {t('admin.common.new')}
                </button>
              </>
            )}
          </>
        }
      />
      <Figures
        label={t('admin.branches.title')}
        items={[
          { id: 'total', label: t('admin.branches.figures.total'), value: count(rows.length) },
          { id: 'active', label: t('admin.branches.figures.active'), value: count(rows.filter((b) => b.is_active).length) },
          { id: 'warehouses', label: t('admin.branches.figures.warehouses'), value: count(rows.filter((b) => b.kind === 'warehouse').length) },
          { id: 'inactive', label: t('admin.branches.figures.inactive'), value: count(rows.filter((b) => !b.is_active).length) },
        ]}
      />
      <DataTable<BranchRecord>
        label={t('admin.branches.title')}
        testId="branches-table"
        tableId="branches"
        columns={columns}
        rows={branches.data}
        rowId={(b) => b.id}
        error={branches.error}
        onRetry={() => void branches.refetch()}
        onOpen={(b) => perms.can('branches.edit') && list.set({ edit: b.id })}
        empty={{ title: t('admin.branches.empty'), text: t('admin.branches.emptyText') }}
      />
      {edit !== '' && (
        <BranchDialog
          orgId={orgId}
          kind={edit === 'new-warehouse' ? 'warehouse' : 'branch'}
          branchId={edit === 'new' || edit === 'new-warehouse' ? null : edit}
          open
          onOpenChange={(open) => !open && list.set({ edit: '' })}
        />
      )}
    </PageContainer>
  );
}
