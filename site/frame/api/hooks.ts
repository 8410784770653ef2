import { useEffect } from 'react';
import { useQueryClient } from '@tanstack/react-query';
import { startLiveUpdates } from './live';
import { invalidatePrefixes } from './query';
import { httpClient } from './call';

/** Keeps the live updates stream of one branch open while mounted; nothing for all branches. */
export function useLiveUpdates(branchId: string | null): void {
  const queryClient = useQueryClient();
  useEffect(() => {
    if (!branchId) return undefined;
    const live = startLiveUpdates({
      baseUrl: httpClient().baseUrl,
      branchId,
      invalidate: (prefixes) => void invalidatePrefixes(queryClient, prefixes),
    });
    return () => live.stop();
  }, [branchId, queryClient]);
}

/** Marks every cached answer under the prefixes stale: the named refresh after a write. */
export function useRefresh(): (prefixes: readonly string[]) => Promise<void> {
  const queryClient = useQueryClient();
  return (prefixes) => invalidatePrefixes(queryClient, prefixes);
}
