// Started by the layout route while its module loads: the permission profile and the branch
// list are asked for at once instead of after the first render.
import { frameStores, pageQueryClient } from '../session';
import { getBranchesQuery } from '../api';
import { profileQuery } from '../permissions/hooks';
import { BRANCH_PARAMS } from './data';

export function warmLayout(): void {
  const user = frameStores().session.getState().user;
  if (!user) return;
  const client = pageQueryClient();
  if (user.role !== 'super_admin') void client.prefetchQuery(profileQuery(user)).catch(() => undefined);
  const orgId = user.role === 'super_admin' ? frameStores().app.getState().selectedOrgId : (user.org_id ?? null);
  if (orgId) void client.prefetchQuery(getBranchesQuery(BRANCH_PARAMS)).catch(() => undefined);
}
