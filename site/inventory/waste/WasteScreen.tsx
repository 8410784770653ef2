// The waste log: every entry of the scope (the dashboard's and the tills'), its value by reason
// over the period, the export and "Record waste".
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus } from 'lucide-react';
import { operations } from '../../frame/api/catalogue.gen';
import { formatMoney } from '../../frame/format';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useScope } from '../../frame/layout/useScope';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { exportAll } from '../../frame/ui/export/export-all';
import { readForExport } from '../../frame/ui/export/export-header';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { SearchBox } from '../../frame/ui/page/SearchBox';
import { EmptyBlock, ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { DataTable } from '../../frame/ui/table/DataTable';
import { useUiLanguage } from '../../frame/ui/locale';
import { WASTE_PAGE, wasteQuery, wasteReportQuery, type WasteEntry, type Windowed } from '../api';
import { WasteDialog } from '../dialogs/WasteDialog';
import { NoOrganisation } from '../shared/ScopeNotice';
import { useUnitLabel } from '../shared/units';
import { wasteColumns, wasteExportColumns } from './columns';
import '../inventory.css';

export function WasteScreen() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  const scope = useScope();
  const unitLabel = useUnitLabel();
  const lang = useUiLanguage();
  const list = useListSearch('/inventory/waste');
  const perms = usePermissions(scope.branchId);
  const [recording, setRecording] = useState(false);
  const page = list.search.page;
  const entries = useQuery({ ...wasteQuery(scope.scopeBranchId, { limit: WASTE_PAGE, offset: (page - 1) * WASTE_PAGE }), enabled: !!orgId });
  const columns = useMemo(() => wasteColumns(t, unitLabel, lang, !scope.branchId), [t, unitLabel, lang, scope.branchId]);
  const shown = useMemo(() => {
    const q = list.search.q.trim().toLocaleLowerCase();
    return entries.data?.data.filter((e) => !q || columns.some((c) => String(c.value(e) ?? '').toLocaleLowerCase().includes(q)));
  }, [entries.data, list.search.q, columns]);

  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('inventory.waste.title')} />
        <NoOrganisation />
      </PageContainer>
    );

  const exportSheets = async () => {
    const all = await exportAll<WasteEntry>(async (offset, limit) => {
      const answer = await readForExport<Windowed<WasteEntry>>(operations.getInventoryBranchesByBranchIdWaste, [scope.scopeBranchId], { offset, limit });
      return { rows: answer.data, total: answer.total };
    });
    return [sheetFromColumns(wasteExportColumns(t, unitLabel), all, { name: t('inventory.waste.title'), title: t('inventory.waste.title') })];
  };

  return (
    <PageContainer>
      <PageHeader
        title={t('inventory.waste.title')}
        actions={
          <>
            <ExportButton filename="Velmora-Waste" isDisabled={!entries.data?.total} sheets={exportSheets} />
            {scope.branchId && perms.can('inventory.waste.record') && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setRecording(true)}>
                <Plus size={16} aria-hidden="true" />
                {t('inventory.waste.dialog.title')}
              </button>
            )}
          </>
        }
      />
      <div className="vm-inv-grid">
        <div>
          <FilterBar filtered={list.filtered} onClear={list.clear}>
            <SearchBox value={list.search.q} onChange={(q) => list.set({ q }, { replace: true })} placeholder={t('inventory.counts.panel.search')} />
          </FilterBar>
          <DataTable<WasteEntry>
            label={t('inventory.waste.title')}
            testId="waste-table"
            tableId="inventory-waste"
            columns={columns}
            rows={shown}
            rowId={(e) => e.id}
            loading={entries.isPending}
            error={entries.error}
            onRetry={() => void entries.refetch()}
            paging={{ kind: 'pages', page, pageSize: WASTE_PAGE, total: entries.data?.total, onPage: (n) => list.set({ page: n }) }}
            empty={{ title: t('inventory.waste.empty') }}
          />
        </div>
        <ByReason orgId={orgId} branchId={scope.branchId} from={scope.from} to={scope.to} />
      </div>
      {recording && scope.branchId && <WasteDialog branchId={scope.branchId} onClose={() => setRecording(false)} />}
    </PageContainer>
  );
}

function ByReason({ orgId, branchId, from, to }: { orgId: string; branchId: string | null; from: string; to: string }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  // The scope's period is already its first and last instants.
  const report = useQuery(wasteReportQuery(branchId, orgId, from, to));
  return (
    <section className="vm-inv-panel" aria-labelledby="by-reason" data-testid="waste-by-reason">
      <h2 className="vm-inv-panel__title" id="by-reason">
        {t('inventory.waste.byReason.title')}
      </h2>
      {report.isPending ? (
        <SkeletonLines count={4} />
      ) : report.isError ? (
        <ErrorBlock message={t('inventory.waste.byReason.loadError')} onRetry={() => void report.refetch()} />
      ) : report.data.rows.length === 0 ? (
        <EmptyBlock title={t('inventory.waste.byReason.empty')} />
      ) : (
        <ul className="vm-inv-list">
          {report.data.rows.map((r) => (
            <li key={r.reason} data-testid="reason-row">
              <span>{t(`inventory.waste.reasons.${r.reason}`)}</span>
              <span className="vm-num">{r.waste_value === null ? '—' : formatMoney(r.waste_value, { lang })}</span>
            </li>
          ))}
          <li className="vm-inv-total-row">
            <strong>{t('inventory.waste.byReason.total')}</strong>
            <strong className="vm-num" data-testid="waste-total">{formatMoney(report.data.total_value, { lang })}</strong>
          </li>
        </ul>
      )}
    </section>
  );
}
