// One write from an inventory screen: busy while it runs, then the inventory refresh and a
// success toast; a failure is the service's sentence in an error toast, and the input stays.
import { useState } from 'react';
import { getErrorMessage } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { useInventoryRefresh } from '../api';

export function useInventoryWrite() {
  const refresh = useInventoryRefresh();
  const [busy, setBusy] = useState(false);
  /** Runs `action`; true when it succeeded. */
  const run = async (action: () => Promise<unknown>, success?: string): Promise<boolean> => {
    setBusy(true);
    try {
      await action();
      await refresh();
      if (success) toasts.success(success);
      return true;
    } catch (error) {
      toasts.error(getErrorMessage(error));
      return false;
    } finally {
      setBusy(false);
    }
  };
  return { busy, run };
}
