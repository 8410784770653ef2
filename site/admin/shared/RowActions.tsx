// The "…" menu of a record's row (Edit, Delete) and the delete that asks first, refreshes the
// lists it names and reports in a toast, as every administration list does it.
import { useTranslation } from 'react-i18next';
import { MoreHorizontal } from 'lucide-react';
import { getErrorMessage, useRefresh } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { useConfirm } from '../../frame/layout/confirm';
import { DropdownMenu } from '../../frame/ui/Menu';

/** An action of a row besides Edit and Delete, listed before them. */
export interface RowAction {
  id: string;
  label: string;
  run: () => void;
}

export function RowActions({ name, onEdit, onDelete, canEdit = true, canDelete = true, more = [] }: { name: string; onEdit: () => void; onDelete: () => void; canEdit?: boolean; canDelete?: boolean; more?: readonly RowAction[] }) {
  const { t } = useTranslation();
  return (
    <DropdownMenu
      label={<MoreHorizontal size={16} aria-hidden="true" />}
      triggerLabel={`${t('admin.common.actions')}: ${name}`}
      triggerClass="vm-btn vm-btn--ghost vm-btn--sm"
      items={[
        ...more.map((a) => ({ id: a.id, label: a.label })),
        { id: 'edit', label: t('admin.common.edit'), disabled: !canEdit },
        { id: 'delete', label: t('admin.common.delete'), destructive: true, separated: true, disabled: !canDelete },
      ]}
      onAction={(action) => {
        if (action === 'edit') onEdit();
        else if (action === 'delete') onDelete();
        else more.find((a) => a.id === action)?.run();
      }}
    />
  );
}

export interface DeleteAsked {
  title: string;
  description: string;
  /** The request that deletes. */
  send: () => Promise<unknown>;
  refresh: readonly string[];
  done: string;
  /** The confirming button; "Delete" unless given. */
  confirmLabel?: string;
}

/** Asks (destructively), deletes, refreshes and toasts; a refusal is toasted in the user's words. */
export function useDeleteRecord() {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const refresh = useRefresh();
  return async ({ title, description, send, refresh: prefixes, done, confirmLabel }: DeleteAsked) => {
    if (!(await confirm({ title, description, confirmLabel: confirmLabel ?? t('admin.common.delete'), destructive: true }))) return;
    try {
      await send();
      await refresh(prefixes);
      toasts.success(done);
    } catch (error) {
      toasts.error(getErrorMessage(error));
    }
  };
}
