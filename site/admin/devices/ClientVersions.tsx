// "Client versions": which apps called the service lately, so tablets still on old paths can
// be found and updated. The window and the legacy-only switch live in the address.
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { getDevicesClientVersionsQuery } from '../../frame/api';
import { formatNumber, formatSmartTime } from '../../frame/format';
import { useListSearch } from '../../frame/routes/hooks';
import { Pill } from '../../frame/ui/Pill';
import { Select } from '../../frame/ui/Select';
import { Switch } from '../../frame/ui/Switch';
import { useUiLanguage } from '../../frame/ui/locale';
import { FilterBar } from '../../frame/ui/page/FilterBar';
import { Figures } from '../../frame/ui/page/Figures';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column } from '../../frame/ui/table/columns';
import { useClientPages } from '../../frame/ui/table/paging';
import { daysOf, daysParam, WINDOW_DAYS, type WindowDays } from './codes';
import type { ClientSeen } from './api';

export function ClientVersions({ branchId }: { branchId: string | null }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const list = useListSearch('/devices');
  const days = daysOf(list.search.days);
  // "Legacy clients only" is on unless the address asks for every client.
  const legacyOnly = !list.search.all;
  const params: Record<string, string> = { days, legacy_only: String(legacyOnly) };
  if (branchId) params.branch_id = branchId;
  const clients = useQuery(getDevicesClientVersionsQuery<ClientSeen[]>(params));
  const rows = clients.data ?? [];
  const page = useClientPages(clients.data, 20);
  const legacy = rows.filter((c) => c.last_legacy_at).length;
  const n = (v: number) => formatNumber(v, { lang });
  const when = (at: string | null) => (at ? formatSmartTime(at, Date.now(), { lang }) : t('admin.common.dash'));
  const columns = [
    column<ClientSeen>({
      id: 'device',
      header: t('admin.clients.columns.device'),
      value: (c) => c.device_code ?? t('admin.clients.unregistered'),
      alwaysShown: true,
      cell: (c) => (
        <span className="vm-entity__text">
          <span className="vm-entity__name vm-code" dir="ltr">
            {c.device_code ?? t('admin.clients.unregistered')}
          </span>
          <span className="vm-entity__sub" dir="ltr">
            {c.client}
          </span>
        </span>
      ),
    }),
    ...(branchId ? [] : [column<ClientSeen>({ id: 'branch', header: t('admin.clients.columns.branch'), value: (c) => c.branch_name, width: 150 })]),
    column<ClientSeen>({ id: 'version', header: t('admin.clients.columns.version'), value: (c) => c.app_version ?? t('admin.common.dash'), width: 120, cell: (c) => <span dir="ltr">{c.app_version ?? t('admin.common.dash')}</span> }),
    column<ClientSeen>({ id: 'seen', header: t('admin.clients.columns.lastSeen'), value: (c) => c.last_seen_at, width: 160, cell: (c) => when(c.last_seen_at) }),
    column<ClientSeen>({
      id: 'legacy',
      header: t('admin.clients.columns.lastLegacy'),
      value: (c) => c.last_legacy_at ?? '',
      cell: (c) =>
        c.last_legacy_at ? (
          <span className="vm-entity__text">
            <span className="vm-entity__name">
              <Pill tone="warning">{t('admin.clients.legacy')}</Pill> {when(c.last_legacy_at)}
            </span>
            <span className="vm-entity__sub" dir="ltr">
              {[c.last_legacy_kind, c.legacy_kinds.length > 1 ? `+${c.legacy_kinds.length - 1}` : null].filter(Boolean).join(' ')}
              {c.last_legacy_path ? ` ${c.last_legacy_path}` : ''}
            </span>
          </span>
        ) : (
          <Pill tone="success">{t('admin.clients.upToDate')}</Pill>
        ),
    }),
  ];
  return (
    <>
      <Figures
        label={t('admin.devices.views.clients')}
        testId="client-figures"
        loading={!clients.data}
        items={[
          { id: 'seen', label: t('admin.clients.figures.seen'), value: n(rows.length) },
          { id: 'legacy', label: t('admin.clients.figures.legacy'), value: n(legacy), tone: legacy > 0 ? 'warning' : undefined },
          { id: 'versions', label: t('admin.clients.figures.versions'), value: n(new Set(rows.map((c) => c.app_version ?? '')).size) },
        ]}
      />
      <FilterBar filtered={list.filtered} onClear={list.clear}>
        <Select<WindowDays>
          label={t('admin.clients.window')}
          hideLabel
          value={days}
          onChange={(v) => v && list.set({ days: daysParam(v) as WindowDays | '' })}
          options={WINDOW_DAYS.map((d) => ({ value: d, label: t('admin.clients.lastDays', { count: Number(d) }) }))}
        />
        <Switch isSelected={legacyOnly} onChange={(on) => list.set({ all: !on })}>
          {t('admin.clients.legacyOnly')}
        </Switch>
      </FilterBar>
      <DataTable<ClientSeen>
        label={t('admin.devices.views.clients')}
        testId="clients-table"
        tableId="client-versions"
        columns={columns}
        rows={page.rows}
        rowId={(c) => `${c.device_id ?? ''}:${c.client}:${c.app_version ?? ''}`}
        error={clients.error}
        onRetry={() => void clients.refetch()}
        sortOn="client"
        paging={page.paging}
        empty={
          legacyOnly
            ? { title: t('admin.clients.emptyLegacy'), text: t('admin.clients.emptyLegacyText', { count: Number(days) }) }
            : { title: t('admin.clients.empty'), text: t('admin.clients.emptyText', { count: Number(days) }) }
        }
      />
    </>
  );
}
