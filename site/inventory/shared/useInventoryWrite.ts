// One write from an inventory screen: busy while it runs, then the inventory refresh and a
// success toast; a failure is the service's sentence in an error toast, and the input stays.
// A refusal because someone else changed the record first also refreshes, so the screen shows
// where it stands now.
import { useState } from 'react';
import { getErrorMessage, isStaleRefusal } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { useInventoryRefresh } from '../api';

export function useInventoryWrite() {
  const refresh = useInventoryRefresh();
  const [busy, setBusy] = useState(false);
  /** Runs `action`, hands its answer to `done`; true when it succeeded. */
  const run = async <T,>(action: () => Promise<T>, success?: string, done?: (answer: T) => void): Promise<boolean> => {
    setBusy(true);
    try {
      const answer = await action();
      await refresh();
      if (success) toasts.success(success);
      done?.(answer);
      return true;
    } catch (error) {
      if (isStaleRefusal(error)) void refresh();
      toasts.error(getErrorMessage(error));
      return false;
    } finally {
      setBusy(false);
    }
  };
  return { busy, run };
}
