// Keeps unsaved edits from being lost: leaving the screen through the router asks first, and
// closing or reloading the window gets the browser's own question.
import { useEffect, useRef } from 'react';
import { useBlocker } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { useConfirm } from '../../layout/confirm';

export function useLeaveGuard(unsaved: boolean): void {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const unsavedNow = useRef(unsaved);
  unsavedNow.current = unsaved;
  useBlocker({
    shouldBlockFn: async () => {
      if (!unsavedNow.current) return false;
      const leave = await confirm({
        title: t('ui.form.leaveTitle'),
        description: t('ui.form.leaveText'),
        confirmLabel: t('ui.form.leaveConfirm'),
        cancelLabel: t('ui.form.leaveCancel'),
        destructive: true,
      });
      return !leave;
    },
    // The window's own question is asked below, whatever kind of history the router keeps.
    enableBeforeUnload: false,
  });
  useEffect(() => {
    if (!unsaved) return undefined;
    const hold = (event: BeforeUnloadEvent) => {
      event.preventDefault();
      // Older engines show their question only when a text is set.
      event.returnValue = '';
    };
    window.addEventListener('beforeunload', hold);
    return () => window.removeEventListener('beforeunload', hold);
  }, [unsaved]);
}

/** The guard as a part of a form, so forms outside a router (tests, dialogs) can leave it out. */
export function LeaveGuard({ unsaved }: { unsaved: boolean }) {
  useLeaveGuard(unsaved);
  return null;
}
