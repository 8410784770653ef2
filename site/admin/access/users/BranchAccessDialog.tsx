// "Branch Access": a switch per branch of the person's shop; each switch is one request, and
// the list is read again after it. The onboarding opens it on its own.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import {
  deleteUsersByUserIdBranchesByBranchId,
  getBranchesQuery,
  getErrorMessage,
  getUsersByUserIdBranchesQuery,
  postUsersByUserIdBranches,
  useRefresh,
} from '../../../frame/api';
import { toasts } from '../../../frame/api/toast';
import { BRANCH_PARAMS } from '../../../frame/layout/first-reads';
import { Dialog } from '../../../frame/ui/Dialog';
import { Switch } from '../../../frame/ui/Switch';
import { ErrorBlock, SkeletonLines } from '../../../frame/ui/StateBlock';
import '../../admin.css';

export interface BranchAccessDialogProps {
  user: { id: string; name: string };
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** After each change, once the list has been read again. */
  onSaved?: () => void;
}

export function BranchAccessDialog({ user, open, onOpenChange, onSaved }: BranchAccessDialogProps) {
  const { t } = useTranslation();
  const refresh = useRefresh();
  const branches = useQuery({ ...getBranchesQuery<{ id: string; name: string; kind: string }[]>(BRANCH_PARAMS), enabled: open });
  const held = useQuery({ ...getUsersByUserIdBranchesQuery<{ branch_id: string }[]>(user.id), enabled: open });
  const [busy, setBusy] = useState<string | null>(null);
  const has = new Set((held.data ?? []).map((b) => b.branch_id));

  async function toggle(branchId: string, on: boolean) {
    setBusy(branchId);
    try {
      if (on) await postUsersByUserIdBranches(user.id, { branch_id: branchId });
      else await deleteUsersByUserIdBranchesByBranchId(user.id, branchId);
      await refresh([`/users/${user.id}/branches`, '/users']);
      onSaved?.();
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setBusy(null);
    }
  }

  const error = branches.error ?? held.error;
  return (
    <Dialog
      title={t('admin.branchAccess.title')}
      description={t('admin.branchAccess.description', { name: user.name })}
      isOpen={open}
      onOpenChange={onOpenChange}
      testId="branch-access-dialog"
      actions={(close) => (
        <button type="button" className="vm-btn vm-btn--primary" onClick={close}>
          {t('admin.common.done')}
        </button>
      )}
    >
      {error ? (
        <ErrorBlock message={getErrorMessage(error)} onRetry={() => void Promise.all([branches.refetch(), held.refetch()])} />
      ) : !branches.data || !held.data ? (
        <SkeletonLines count={3} />
      ) : (
        <ul className="vm-toggle-list">
          {branches.data
            .filter((b) => b.kind !== 'warehouse')
            .map((b) => (
              <li key={b.id}>
                <Switch isSelected={has.has(b.id)} isDisabled={busy !== null} onChange={(on) => void toggle(b.id, on)}>
                  {b.name}
                </Switch>
              </li>
            ))}
        </ul>
      )}
    </Dialog>
  );
}
