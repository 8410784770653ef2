// Stock counts: the branch's counts, the one open now, the first-run invitation, the start
// dialog and the variance report of a finalized count.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { ClipboardCheck, FileBarChart, Plus } from 'lucide-react';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useScope } from '../../frame/layout/useScope';
import { useOrgInContext, usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { ExportButton } from '../../frame/ui/export/ExportButton';
import { sheetFromColumns } from '../../frame/ui/export/sheet';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { DataTable } from '../../frame/ui/table/DataTable';
import { sortRows } from '../../frame/ui/table/columns';
import { useUiLanguage } from '../../frame/ui/locale';
import { isOpenCount, stocktakesQuery, type Stocktake } from '../api';
import { isFirstRun } from '../shared/counting';
import { NoOrganisation } from '../shared/ScopeNotice';
import { countColumns, exportColumns } from './columns';
import { OpenCountPanel } from './OpenCountPanel';
import { StartCountDialog } from './StartCountDialog';
import { VarianceReportDialog } from './VarianceReportDialog';
import '../inventory.css';

export const COUNTS_PAGE = 20;

export function CountsScreen() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const orgId = useOrgInContext();
  const scope = useScope();
  const branchId = scope.branchId;
  const list = useListSearch('/inventory/counts');
  const perms = usePermissions(branchId);
  const counts = useQuery({ ...stocktakesQuery(scope.scopeBranchId), enabled: !!orgId });
  const [starting, setStarting] = useState(false);
  const [report, setReport] = useState<string | null>(null);

  const all = counts.data;
  const open = branchId ? (all ?? []).find(isOpenCount) : undefined;
  const listed = useMemo(() => (all ? all.filter((s) => !branchId || s.id !== open?.id) : undefined), [all, branchId, open?.id]);
  const columns = useMemo(
    () =>
      countColumns(t, !branchId, (s) =>
        s.status === 'finalized' ? (
          <button type="button" className="vm-btn vm-btn--ghost vm-btn--sm vm-inv-row-action" onClick={(e) => { e.stopPropagation(); setReport(s.id); }}>
            <FileBarChart size={14} aria-hidden="true" />
            {t('inventory.counts.viewReport')}
          </button>
        ) : null,
      ),
    [t, branchId],
  );
  const sorted = useMemo(() => (listed ? sortRows(listed, columns, list.search.sort, lang) : undefined), [listed, columns, list.search.sort, lang]);
  const page = list.search.page;
  const firstRun = !!branchId && counts.isSuccess && !open && isFirstRun(all ?? []);
  const mayStart = !!branchId && !open && counts.isSuccess && perms.can('inventory.counts.create');

  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('inventory.counts.title')} />
        <NoOrganisation />
      </PageContainer>
    );

  return (
    <PageContainer>
      <PageHeader
        title={t('inventory.counts.title')}
        description={t('inventory.counts.description')}
        actions={
          <>
            <ExportButton
              filename="Velmora-Stocktakes"
              isDisabled={!listed?.length}
              sheets={() => [sheetFromColumns(exportColumns(t), sorted ?? [], { name: t('inventory.counts.export.sheet'), title: t('inventory.counts.export.sheet') })]}
            />
            {mayStart && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => setStarting(true)}>
                <Plus size={16} aria-hidden="true" />
                {t('inventory.counts.start.open')}
              </button>
            )}
          </>
        }
      />
      {!branchId && <p className="vm-muted">{t('inventory.counts.selectBranch')}</p>}
      {firstRun && (
        <section className="vm-inv-banner" data-testid="count-first-run">
          <div>
            <h2>{t('inventory.counts.firstRun.title')}</h2>
            <p>{t('inventory.counts.firstRun.text')}</p>
          </div>
          {perms.can('inventory.counts.create') && (
            <button type="button" className="vm-btn vm-btn--primary vm-btn--lg" onClick={() => setStarting(true)}>
              <ClipboardCheck size={18} aria-hidden="true" />
              {t('inventory.counts.firstRun.action')}
            </button>
          )}
        </section>
      )}
      {open && <OpenCountPanel key={open.id} countId={open.id} orgId={orgId} onFinalized={setReport} />}
      <DataTable<Stocktake>
        label={t('inventory.counts.title')}
        testId="counts-table"
        tableId="inventory-counts"
        columns={columns}
        rows={sorted?.slice((page - 1) * COUNTS_PAGE, page * COUNTS_PAGE)}
        rowId={(s) => s.id}
        loading={counts.isPending}
        error={counts.error}
        onRetry={() => void counts.refetch()}
        sort={list.search.sort}
        onSort={(sort) => list.set({ sort })}
        sortOn="service"
        paging={{ kind: 'pages', page, pageSize: COUNTS_PAGE, total: sorted?.length, onPage: (n) => list.set({ page: n }) }}
        empty={{ title: t('inventory.counts.empty.title'), text: t('inventory.counts.empty.text') }}
        onOpen={(s) => s.status === 'finalized' && setReport(s.id)}
      />
      {starting && branchId && <StartCountDialog orgId={orgId} branchId={branchId} onClose={() => setStarting(false)} />}
      {report && <VarianceReportDialog countId={report} onClose={() => setReport(null)} />}
    </PageContainer>
  );
}
