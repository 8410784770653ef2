// The permission profile and its checks. The server enforces everything again; these only
// decide what the dashboard shows.
import type { KeyValueStorage } from '../session/storage';

export interface PermissionProfile {
  user_id: string;
  epoch?: number;
  spec_version?: string;
  owner: boolean;
  platform: boolean;
  role_kinds: string[];
  capabilities: string[];
  ask_manager: string[];
  limits: Record<string, Record<string, number | boolean>>;
  everywhere?: string[];
}

export type Limits = Record<string, number | boolean>;

export interface Permissions {
  ready: boolean;
  platform: boolean;
  owner: boolean;
  roleKinds: readonly string[];
  can(key: string): boolean;
  canAny(...keys: string[]): boolean;
  canEverywhere(key: string): boolean;
  canAsk(key: string): boolean;
  limitsOf(key: string): Limits | undefined;
}

export const PLATFORM_ROLE = 'super_admin';

/**
 * The answer of a service without a profile endpoint: the role's defaults (`grants`, from the
 * catalogue's roleGrants), nothing more.
 */
export function profileFromDefaults(userId: string, role: string, grants: Iterable<string>): PermissionProfile {
  return {
    user_id: userId,
    owner: role === 'org_admin',
    platform: false,
    role_kinds: [role],
    capabilities: [...grants],
    ask_manager: [],
    limits: {},
  };
}

const strings = (v: unknown): string[] | null =>
  Array.isArray(v) && v.every((x) => typeof x === 'string') ? (v as string[]) : null;

/** A profile from the wire or from storage; anything malformed is no profile at all. */
export function readProfile(value: unknown): PermissionProfile | null {
  if (!value || typeof value !== 'object' || Array.isArray(value)) return null;
  const v = value as Record<string, unknown>;
  const capabilities = strings(v.capabilities);
  if (!capabilities) return null;
  const limits = v.limits && typeof v.limits === 'object' && !Array.isArray(v.limits) ? v.limits : {};
  const everywhere = strings(v.everywhere);
  return {
    user_id: String(v.user_id ?? ''),
    epoch: typeof v.epoch === 'number' ? v.epoch : undefined,
    spec_version: typeof v.spec_version === 'string' ? v.spec_version : undefined,
    owner: v.owner === true,
    platform: v.platform === true,
    role_kinds: strings(v.role_kinds) ?? [],
    capabilities,
    ask_manager: strings(v.ask_manager) ?? [],
    limits: limits as PermissionProfile['limits'],
    ...(everywhere ? { everywhere } : {}),
  };
}

const NOT_READY: Permissions = {
  ready: false,
  platform: false,
  owner: false,
  roleKinds: [],
  can: () => false,
  canAny: () => false,
  canEverywhere: () => false,
  canAsk: () => false,
  limitsOf: () => undefined,
};

const PLATFORM: Permissions = {
  ready: true,
  platform: true,
  owner: true,
  roleKinds: [PLATFORM_ROLE],
  can: () => true,
  canAny: () => true,
  canEverywhere: () => true,
  canAsk: () => false,
  limitsOf: () => undefined,
};

/** The checks over a profile; a platform operator passes everything without one. */
export function permissionsOf(profile: PermissionProfile | null, options: { platform?: boolean } = {}): Permissions {
  if (options.platform || profile?.platform) return PLATFORM;
  if (!profile) return NOT_READY;
  const caps = new Set(profile.capabilities);
  const asks = new Set(profile.ask_manager);
  const everywhere = profile.everywhere ? new Set(profile.everywhere) : null;
  const can = (key: string) => caps.has(key);
  return {
    ready: true,
    platform: false,
    owner: profile.owner,
    roleKinds: profile.role_kinds,
    can,
    canAny: (...keys) => keys.some(can),
    canEverywhere: (key) => (everywhere ? everywhere.has(key) : can(key)),
    canAsk: (key) => !can(key) && asks.has(key),
    limitsOf: (key) => profile.limits[key],
  };
}

export const storedProfileKey = (userId: string) => `velmora.authz.${userId}`;

export function readStoredProfile(storage: KeyValueStorage, userId: string): PermissionProfile | null {
  const raw = storage.getItem(storedProfileKey(userId));
  if (!raw) return null;
  try {
    return readProfile(JSON.parse(raw));
  } catch {
    return null;
  }
}

export function writeStoredProfile(storage: KeyValueStorage, userId: string, profile: PermissionProfile): void {
  storage.setItem(storedProfileKey(userId), JSON.stringify(profile));
}
