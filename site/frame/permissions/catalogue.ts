// The permission catalogue: one data file read by the dashboard and the local service alike,
// so the sidebar, the access screens and the server's checks agree on every key.
// Named parts of the file, so that a bundle which never reads the catalogue leaves it out.
import { groups, permissions, roles, version } from '../../../contracts/permissions.json';

export type Tier = 'core' | 'configurable' | 'advanced' | 'legacy';
export type Risk = 'normal' | 'money' | 'admin' | 'pii';
export type LimitKind = 'max_amount' | 'max_percent' | 'max_value' | 'max_age_minutes' | 'own';
export type CatalogueRole = 'org_admin' | 'branch_manager' | 'teller' | 'waiter' | 'kitchen';

export interface Bilingual {
  en: string;
  ar: string;
}

export interface PermissionEntry {
  id: number;
  key: string;
  legacy: string;
  group: string;
  tier: Tier;
  risk: Risk;
  defaults: string[];
  core: string[];
  approval: boolean;
  limits: LimitKind[];
  pos: boolean;
  protected: boolean;
  label: Bilingual;
  hint?: Bilingual;
}

export interface PermissionGroup {
  key: string;
  label: Bilingual;
  main: PermissionEntry[];
  advanced: PermissionEntry[];
}

interface Labelled {
  key: string;
  label: Bilingual;
}

export const CATALOGUE_VERSION: string = version;
export const PERMISSIONS = permissions as unknown as readonly PermissionEntry[];
const GROUPS: readonly Labelled[] = groups;
const ROLES: readonly Labelled[] = roles;
let byKey: Map<string, PermissionEntry> | null = null;

export function permissionEntry(key: string): PermissionEntry | undefined {
  byKey ??= new Map(PERMISSIONS.map((e) => [e.key, e]));
  return byKey.get(key);
}

/** Groups in display order with their visible entries; legacy names never show, empty groups drop. */
export function permissionGroups(): PermissionGroup[] {
  return GROUPS
    .map((g) => {
      const entries = PERMISSIONS.filter((e) => e.group === g.key && e.tier !== 'legacy');
      return {
        key: g.key,
        label: g.label,
        main: entries.filter((e) => e.tier !== 'advanced'),
        advanced: entries.filter((e) => e.tier === 'advanced'),
      };
    })
    .filter((g) => g.main.length + g.advanced.length > 0);
}

export function approvalEntries(): PermissionEntry[] {
  return PERMISSIONS.filter((e) => e.approval);
}

/** What a role holds before any override: its default keys plus its always-on keys. */
export function roleGrants(role: string): Set<string> {
  const out = new Set<string>();
  for (const e of PERMISSIONS) {
    if (e.tier === 'legacy') continue;
    if (e.defaults.includes(role) || e.core.includes(role)) out.add(e.key);
  }
  return out;
}

export function roleLabel(role: string, lang: string): string {
  const r = ROLES.find((x) => x.key === role);
  if (!r) return role;
  return lang.startsWith('ar') ? r.label.ar : r.label.en;
}

export function permissionLabel(entry: PermissionEntry, lang: string): string {
  return lang.startsWith('ar') ? entry.label.ar : entry.label.en;
}

export function permissionHint(entry: PermissionEntry, lang: string): string | null {
  if (!entry.hint) return null;
  return lang.startsWith('ar') ? entry.hint.ar : entry.hint.en;
}

export function groupLabel(group: Pick<PermissionGroup, 'label'>, lang: string): string {
  return lang.startsWith('ar') ? group.label.ar : group.label.en;
}
