// "/devices": the tablets that signed in at the selected branch (rename, recode, retire), the
// branch's activation codes, and the client versions view (`view=clients`).
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Pencil } from 'lucide-react';
import { getDevicesQuery } from '../../frame/api';
import { formatSmartTime } from '../../frame/format';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useScope } from '../../frame/layout/useScope';
import { usePermissions } from '../../frame/permissions';
import { useListSearch } from '../../frame/routes/hooks';
import { Pill } from '../../frame/ui/Pill';
import { EmptyBlock } from '../../frame/ui/StateBlock';
import { Tabs } from '../../frame/ui/Tabs';
import { useUiLanguage } from '../../frame/ui/locale';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column } from '../../frame/ui/table/columns';
import { useClientPages } from '../../frame/ui/table/paging';
import { ActivationCodes } from './ActivationCodes';
import { ClientVersions } from './ClientVersions';
import { DeviceDialog } from './DeviceDialog';
import { appText, type Device } from './api';
import '../admin.css';

type View = 'devices' | 'clients';

export function DevicesScreen() {
  const { t } = useTranslation();
  const list = useListSearch('/devices');
  const { branchId } = useScope();
  const view: View = list.search.view === 'clients' ? 'clients' : 'devices';
  return (
    <PageContainer>
      <PageHeader title={t('admin.devices.title')} description={t('admin.devices.description')} />
      <Tabs<View>
        label={t('admin.devices.view')}
        selected={view}
        onSelect={(v) => list.set({ view: v === 'clients' ? 'clients' : '' })}
        tabs={[
          { id: 'devices', label: t('admin.devices.views.devices') },
          { id: 'clients', label: t('admin.devices.views.clients') },
        ]}
      >
        {view === 'clients' ? (
          <ClientVersions branchId={branchId} />
        ) : branchId ? (
          <DeviceList branchId={branchId} />
        ) : (
          <EmptyBlock title={t('admin.devices.selectBranch')} text={t('admin.devices.selectBranchText')} />
        )}
      </Tabs>
    </PageContainer>
  );
}

function DeviceList({ branchId }: { branchId: string }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions(branchId);
  const devices = useQuery(getDevicesQuery<Device[]>({ branch_id: branchId }));
  const page = useClientPages(devices.data, 20);
  const [editing, setEditing] = useState<Device | null>(null);
  const status = (d: Device) => (d.retired_at ? t('admin.devices.retired') : t('admin.devices.active'));
  const columns = [
    column<Device>({
      id: 'code',
      header: t('admin.devices.columns.code'),
      value: (d) => d.code,
      alwaysShown: true,
      width: 200,
      cell: (d) => (
        <span className="vm-entity__name">
          <span className="vm-code" dir="ltr">
            {d.code}
          </span>
          {d.code_conflict && <Pill tone="warning">{t('admin.devices.conflict')}</Pill>}
        </span>
      ),
    }),
    column<Device>({ id: 'name', header: t('admin.devices.columns.name'), value: (d) => d.label ?? t('admin.common.dash') }),
    column<Device>({ id: 'type', header: t('admin.devices.columns.type'), value: (d) => t(`admin.devices.kinds.${d.kind}`), width: 140 }),
    column<Device>({ id: 'app', header: t('admin.devices.columns.app'), value: (d) => appText(d) ?? t('admin.common.dash'), width: 170, cell: (d) => <span dir="ltr">{appText(d) ?? t('admin.common.dash')}</span> }),
    column<Device>({ id: 'status', header: t('admin.devices.columns.status'), value: status, width: 110, cell: (d) => <Pill tone={d.retired_at ? 'neutral' : 'success'}>{status(d)}</Pill> }),
    column<Device>({ id: 'seen', header: t('admin.devices.columns.lastSeen'), value: (d) => d.last_seen_at ?? '', width: 150, cell: (d) => (d.last_seen_at ? formatSmartTime(d.last_seen_at, Date.now(), { lang }) : t('admin.common.dash')) }),
    column<Device>({
      id: 'actions',
      header: t('admin.common.actions'),
      value: () => '',
      width: 80,
      cell: (d) => (
        <button type="button" className="vm-btn vm-btn--ghost vm-btn--sm" aria-label={t('admin.devices.editDevice', { name: d.label ?? d.code })} onClick={() => setEditing(d)}>
          <Pencil size={14} aria-hidden="true" />
        </button>
      ),
    }),
  ];
  return (
    <>
      <DataTable<Device>
        label={t('admin.devices.title')}
        testId="devices-table"
        tableId="devices"
        columns={columns}
        rows={page.rows}
        rowId={(d) => d.id}
        error={devices.error}
        onRetry={() => void devices.refetch()}
        sortOn="client"
        paging={page.paging}
        onOpen={setEditing}
        empty={{ title: t('admin.devices.empty'), text: t('admin.devices.emptyText') }}
      />
      {editing && <DeviceDialog device={editing} open onOpenChange={(open) => !open && setEditing(null)} />}
      {perms.can('branches.edit') && <ActivationCodes branchId={branchId} />}
    </>
  );
}
