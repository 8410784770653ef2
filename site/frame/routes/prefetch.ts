// Warming the cache when a link is about to be followed. The keys are the ones the screens
// ask for first; a failure only means the screen asks again itself.
import type { QueryClient } from '@tanstack/react-query';
import {
  getBranchesQuery, getOrdersQuery, getOrgsQuery,
  getReportsBranchesByBranchIdSalesQuery, getReportsBranchesByBranchIdSalesTimeseriesQuery, getReportsOrgsByOrgIdComparisonQuery,
  getUsersQuery,
} from '../api';
import type { Scope } from '../layout/scope';
import { addonsQuery, catalogQuery, categoriesQuery } from '../../menu/api';

export interface PrefetchContext {
  queryClient: QueryClient;
  scope: Scope;
  orgId: string | null;
}

type Warm = (ctx: PrefetchContext) => { queryKey: readonly unknown[]; queryFn: (c: { signal: AbortSignal }) => Promise<unknown> }[];

const range = (s: Scope) => ({ from: s.from, to: s.to });

export const PREFETCH: Record<string, Warm> = {
  '/': ({ scope, orgId }) => [
    getReportsBranchesByBranchIdSalesQuery(scope.scopeBranchId, range(scope)),
    ...(orgId
      ? [
          getReportsBranchesByBranchIdSalesTimeseriesQuery(scope.scopeBranchId, {
            ...range(scope),
            granularity: scope.preset === 'today' || scope.preset === 'yesterday' ? 'hour' : 'day',
          }),
          getReportsOrgsByOrgIdComparisonQuery(orgId, range(scope)),
        ]
      : []),
  ],
  '/orders': ({ scope }) => [getOrdersQuery({ page: 1, page_size: 20, ...range(scope), ...(scope.branchId ? { branch_id: scope.branchId } : {}) })],
  // The Items tab's own first reads, so the keys warmed are the keys it reads.
  '/menu/items': ({ orgId }) => (orgId ? [catalogQuery({ orgId, page: 1 }), categoriesQuery(orgId), addonsQuery(orgId)] : []),
  '/branches': () => [getBranchesQuery()],
  '/orgs': () => [getOrgsQuery()],
  '/access/users': () => [getUsersQuery()],
  '/access/roles': () => [getUsersQuery()],
};
PREFETCH['/menu'] = PREFETCH['/menu/items']!;

export function prefetchFor(path: string, ctx: PrefetchContext): void {
  const warm = PREFETCH[path];
  if (!warm) return;
  for (const q of warm(ctx)) void ctx.queryClient.prefetchQuery(q as Parameters<QueryClient['prefetchQuery']>[0]).catch(() => undefined);
}
