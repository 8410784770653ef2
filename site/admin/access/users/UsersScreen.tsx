// "/access/users": the shop's staff accounts, with the user dialog (`edit`) and the branch
// access dialog (`branches`) addressed by the URL.
import { useMemo } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus } from 'lucide-react';
import { deleteUsersByUserId } from '../../../frame/api';
import { formatNumber } from '../../../frame/format';
import { PageContainer } from '../../../frame/layout/PageContainer';
import { useOrgInContext, usePermissions } from '../../../frame/permissions';
import { roleLabel } from '../../../frame/permissions/catalogue';
import { useListSearch } from '../../../frame/routes/hooks';
import { Pill } from '../../../frame/ui/Pill';
import { EmptyBlock } from '../../../frame/ui/StateBlock';
import { ExportButton } from '../../../frame/ui/export/ExportButton';
import { sheetFromColumns } from '../../../frame/ui/export/sheet';
import { useUiLanguage } from '../../../frame/ui/locale';
import { Figures } from '../../../frame/ui/page/Figures';
import { PageHeader } from '../../../frame/ui/page/PageHeader';
import { DataTable } from '../../../frame/ui/table/DataTable';
import { column } from '../../../frame/ui/table/columns';
import { RowActions, useDeleteRecord } from '../../shared/RowActions';
import { initials, usersQuery, USERS_REFRESH, type StaffUser } from './api';
import { BranchAccessDialog } from './BranchAccessDialog';
import { UserDialog } from './UserDialog';
import '../../admin.css';

/** Accounts that work at chosen branches (the owner and operators work everywhere). */
const BRANCH_ROLES: readonly string[] = ['branch_manager', 'teller', 'waiter', 'kitchen'];

export function UsersScreen() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  if (!orgId)
    return (
      <PageContainer>
        <PageHeader title={t('admin.users.title')} />
        <EmptyBlock title={t('admin.common.selectOrg')} />
      </PageContainer>
    );
  return <UserList />;
}

function UserList() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const list = useListSearch('/access/users');
  const { edit, branches: branchesFor } = list.search;
  const users = useQuery(usersQuery());
  const deleteRecord = useDeleteRecord();
  const all = users.data ?? [];
  const role = (u: StaffUser) => roleLabel(u.role, lang);
  const status = (u: StaffUser) => (u.is_active ? t('admin.common.active') : t('admin.common.inactive'));

  const remove = (u: StaffUser) =>
    deleteRecord({
      title: t('admin.users.deleteTitle', { name: u.name }),
      description: t('admin.users.deleteText'),
      send: () => deleteUsersByUserId(u.id),
      refresh: USERS_REFRESH,
      done: t('admin.users.deleted'),
    });

  const columns = useMemo(
    () => [
      column<StaffUser>({
        id: 'name',
        header: t('admin.users.columns.name'),
        value: (u) => u.name,
        sortable: true,
        alwaysShown: true,
        cell: (u) => (
          <span className="vm-entity">
            <span className="vm-avatar" aria-hidden="true">
              {initials(u.name)}
            </span>
            <span className="vm-entity__text">
              <span className="vm-entity__name">{u.name}</span>
              {u.email && (
                <span className="vm-entity__sub" dir="ltr">
                  {u.email}
                </span>
              )}
            </span>
          </span>
        ),
      }),
      column<StaffUser>({ id: 'phone', header: t('admin.users.columns.phone'), value: (u) => u.phone, width: 150, cell: (u) => <span dir="ltr">{u.phone ?? t('admin.common.dash')}</span> }),
      column<StaffUser>({ id: 'role', header: t('admin.users.columns.role'), value: role, sortable: true, width: 170 }),
      column<StaffUser>({ id: 'status', header: t('admin.users.columns.status'), value: status, width: 120, cell: (u) => <Pill tone={u.is_active ? 'success' : 'neutral'}>{status(u)}</Pill> }),
      column<StaffUser>({
        id: 'actions',
        header: t('admin.common.actions'),
        value: () => '',
        width: 80,
        cell: (u) => (
          <RowActions
            name={u.name}
            canEdit={perms.can('staff.users.edit')}
            canDelete={perms.can('staff.users.delete')}
            onEdit={() => list.set({ edit: u.id })}
            onDelete={() => void remove(u)}
            more={BRANCH_ROLES.includes(u.role) ? [{ id: 'branches', label: t('admin.users.actions.branches'), run: () => list.set({ branches: u.id }) }] : []}
          />
        ),
      }),
    ],
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [t, lang, perms],
  );

  const exportColumns = [
    column<StaffUser>({ id: 'name', header: t('admin.users.columns.name'), value: (u) => u.name }),
    column<StaffUser>({ id: 'email', header: t('admin.users.columns.email'), value: (u) => u.email }),
    column<StaffUser>({ id: 'phone', header: t('admin.users.columns.phone'), value: (u) => u.phone }),
    column<StaffUser>({ id: 'role', header: t('admin.users.columns.role'), value: role }),
    column<StaffUser>({ id: 'status', header: t('admin.users.columns.status'), value: status }),
  ];

  const count = (r: string) => formatNumber(all.filter((u) => u.role === r).length, { lang });
  const editing = edit !== '' && edit !== 'new' ? (all.find((u) => u.id === edit) ?? null) : null;
  const branchUser = branchesFor ? all.find((u) => u.id === branchesFor) : undefined;
  return (
    <PageContainer>
      <PageHeader
        title={t('admin.users.title')}
        description={t('admin.users.description')}
        actions={
          <>
            <ExportButton filename={t('admin.users.exportFile')} isDisabled={!users.data} sheets={() => [sheetFromColumns(exportColumns, all, { name: t('admin.users.exportSheet'), title: t('admin.users.exportSheet') })]} />
            {perms.can('staff.users.create') && (
              <button type="button" className="vm-btn vm-btn--primary" onClick={() => list.set({ edit: 'new' })}>
                <Plus size={16} aria-hidden="true" />
                {t('admin.common.new')}
              </button>
            )}
          </>
        }
      />
      <Figures
        label={t('admin.users.title')}
        testId="user-figures"
        loading={!users.data}
        items={[
          { id: 'total', label: t('admin.users.figures.total'), value: formatNumber(all.length, { lang }) },
          { id: 'owners', label: t('admin.users.figures.owners'), value: count('org_admin') },
          { id: 'managers', label: t('admin.users.figures.managers'), value: count('branch_manager') },
          { id: 'tellers', label: t('admin.users.figures.tellers'), value: count('teller') },
        ]}
      />
      <DataTable<StaffUser>
        label={t('admin.users.title')}
        testId="users-table"
        tableId="users"
        columns={columns}
        rows={users.data}
        rowId={(u) => u.id}
        error={users.error}
        onRetry={() => void users.refetch()}
        sortOn="client"
        onOpen={(u) => perms.can('staff.users.edit') && list.set({ edit: u.id })}
        empty={{ title: t('admin.users.empty'), text: t('admin.users.emptyText') }}
      />
      {(edit === 'new' || editing) && <UserDialog user={editing} open onOpenChange={(open) => !open && list.set({ edit: '' })} />}
      {branchUser && <BranchAccessDialog user={branchUser} open onOpenChange={(open) => !open && list.set({ branches: '' })} />}
    </PageContainer>
  );
}
