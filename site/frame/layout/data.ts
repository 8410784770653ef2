// The organisation records the layout itself needs: branches, the organisation, the shops list.
import { useQuery } from '@tanstack/react-query';
import { getBranchesQuery, getOrgsByOrgIdQuery, getOrgsQuery } from '../api';
import { BRANCH_PARAMS } from './first-reads';

export interface BranchRecord {
  id: string;
  name: string;
  kind?: 'branch' | 'warehouse' | string;
  timezone?: string | null;
  is_active?: boolean;
}

export interface OrgRecord {
  id: string;
  name: string;
  slug?: string | null;
  logo_url?: string | null;
  timezone?: string | null;
  is_active?: boolean;
}

const list = <T,>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : Array.isArray((v as { items?: unknown })?.items) ? ((v as { items: T[] }).items) : []);

export { BRANCH_PARAMS };

export function useBranches(orgId: string | null) {
  const q = useQuery({ ...getBranchesQuery<unknown>(BRANCH_PARAMS), enabled: orgId !== null });
  return { branches: list<BranchRecord>(q.data), loading: q.isPending && orgId !== null };
}

export function useOrg(orgId: string | null, enabled: boolean) {
  return useQuery({ ...getOrgsByOrgIdQuery<OrgRecord>(orgId ?? '_'), enabled: enabled && orgId !== null }).data ?? null;
}

export function useOrgs(enabled: boolean) {
  const q = useQuery({ ...getOrgsQuery<unknown>(), enabled });
  return { orgs: list<OrgRecord>(q.data), loading: q.isPending && enabled };
}

/** The zone of the selected branch, else of the organisation, else of the first branch that has one. */
export function deriveZone(input: { branch: BranchRecord | null; org: OrgRecord | null; branches: BranchRecord[]; mayReadOrg: boolean }): string {
  if (input.branch?.timezone) return input.branch.timezone;
  if (input.org?.timezone) return input.org.timezone;
  if (!input.mayReadOrg) {
    const first = input.branches.find((b) => b.timezone);
    if (first?.timezone) return first.timezone;
  }
  return 'Africa/Cairo';
}
