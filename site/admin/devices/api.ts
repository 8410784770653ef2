// Devices, activation codes and client versions as the service answers them.
export type DeviceKind = 'pos' | 'kds' | 'waiter';
export const DEVICE_KINDS: readonly DeviceKind[] = ['pos', 'kds', 'waiter'];

export interface Device {
  id: string;
  code: string;
  code_conflict: boolean;
  label: string | null;
  kind: DeviceKind;
  platform: string | null;
  app_version: string | null;
  last_seen_at: string | null;
  retired_at: string | null;
}

export type CodeState = 'free' | 'used' | 'expired' | 'revoked';

export interface ActivationCode {
  id: string;
  code: string;
  label: string | null;
  kind: DeviceKind;
  state: CodeState;
  expires_at: string;
  used_at: string | null;
  revoked_at: string | null;
}

export interface ClientSeen {
  device_id: string | null;
  device_code?: string | null;
  client: string;
  branch_name: string | null;
  app_version: string | null;
  first_seen_at: string;
  last_seen_at: string;
  last_legacy_at: string | null;
  last_legacy_kind: string | null;
  legacy_kinds: string[];
  last_legacy_path: string | null;
}

/** A device edit changes what the tills show too. */
export const DEVICES_REFRESH = ['/devices', '/tills'] as const;
export const CODES_REFRESH = ['/devices/activation-codes'] as const;

export const CODE_TONE = { free: 'success', used: 'neutral', expired: 'warning', revoked: 'danger' } as const;

/** When a code stopped being usable, or will: its use, withdrawal or expiry. */
export const codeMoment = (c: ActivationCode) => c.used_at ?? c.revoked_at ?? c.expires_at;

/** "platform · version", or null without either. */
export function appText(d: Pick<Device, 'platform' | 'app_version'>): string | null {
  const parts = [d.platform, d.app_version].filter((p): p is string => !!p && p.trim() !== '');
  return parts.length ? parts.join(' · ') : null;
}
