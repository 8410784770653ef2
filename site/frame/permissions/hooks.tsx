// The organisation in context, the permission profile and the shop brand as React hooks, and
// the shared panel for settings that only the service's operator changes.
import { useMemo } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Lock } from 'lucide-react';
import { getAuthzMe, getAuthzMeKey, getPublicOrgsBrand, getPublicOrgsBrandKey, isHttpClientError } from '../api';
import { useAppStore, useSession, type SessionUser } from '../session';
import { localStore } from '../session/storage';
import { permissionsOf, profileFromDefaults, readProfile, readStoredProfile, writeStoredProfile, PLATFORM_ROLE, type PermissionProfile, type Permissions } from './profile';
import { readBrand, slugFromHost, type BrandAnswer, type ShopBrand } from './brand';

export const PROFILE_FRESH_MS = 60_000;
export const BRAND_FRESH_MS = 5 * 60_000;

/** The selected organisation for a platform operator, the user's own for everyone else. */
export function useOrgInContext(): string | null {
  const user = useSession((s) => s.user);
  const selected = useAppStore((s) => s.selectedOrgId);
  if (!user) return null;
  return user.role === PLATFORM_ROLE ? selected : (user.org_id ?? null);
}

export interface PermissionsState extends Permissions {
  error: unknown;
  retry: () => void;
}

/** The profile query of a user, shared by the screens and by the layout's early start. */
export function profileQuery(user: SessionUser | null, params?: { branch_id: string }) {
  return {
    queryKey: [...getAuthzMeKey(params), user?.id ?? null],
    staleTime: PROFILE_FRESH_MS,
    queryFn: async ({ signal }: { signal: AbortSignal }): Promise<PermissionProfile> => {
      try {
        const profile = readProfile(await getAuthzMe(params, signal));
        if (!profile) throw new Error('The permission profile could not be read.');
        if (!params) writeStoredProfile(localStore(), user!.id, profile);
        return profile;
      } catch (error) {
        // A service without profiles: the role's defaults from the catalogue.
        // The catalogue (with every label) is loaded only on this path.
        if (isHttpClientError(error) && error.response?.status === 404) {
          const { roleGrants } = await import('./catalogue');
          return profileFromDefaults(user!.id, String(user!.role), roleGrants(String(user!.role)));
        }
        throw error;
      }
    },
    // Yesterday's copy stands in while the answer loads, and when it cannot be had.
    initialData: () => (user && !params ? (readStoredProfile(localStore(), user.id) ?? undefined) : undefined),
    initialDataUpdatedAt: 0,
  };
}

/** The signed-in user's checks; pass a branch id for the checks of that one branch. */
export function usePermissions(branchId?: string | null): PermissionsState {
  const user = useSession((s) => s.user);
  const platform = user?.role === PLATFORM_ROLE;
  const params = branchId ? { branch_id: branchId } : undefined;
  const query = useQuery<PermissionProfile>({ ...profileQuery(user, params), enabled: !!user && !platform });
  const data = query.data ?? null;
  return useMemo(
    () => ({ ...permissionsOf(data, { platform }), error: data ? null : query.error, retry: () => void query.refetch() }),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [data, platform, query.error],
  );
}

/** The brand of the organisation in context, else of the shop named by this page's host. */
export function useShopBrand(): ShopBrand | null {
  const orgId = useOrgInContext();
  const slug = orgId ? null : slugFromHost(typeof location === 'undefined' ? '' : location.host);
  const params = orgId ? { org_id: orgId } : slug ? { slug } : null;
  const query = useQuery({
    queryKey: getPublicOrgsBrandKey(params ?? undefined),
    enabled: params !== null,
    staleTime: BRAND_FRESH_MS,
    retry: false,
    queryFn: ({ signal }) => getPublicOrgsBrand<BrandAnswer>(params ?? undefined, signal),
  });
  return useMemo(() => readBrand(query.data), [query.data]);
}

/** For settings that only the service's operator changes. */
export function RestrictedPanel({ children }: { children?: React.ReactNode }) {
  const { t } = useTranslation();
  return (
    <section className="vm-restricted" role="note">
      <Lock size={18} aria-hidden="true" />
      <div>
        <h3 className="vm-restricted__title">{t('permissions.restricted.title')}</h3>
        <p className="vm-restricted__text">{children ?? t('permissions.restricted.text')}</p>
      </div>
    </section>
  );
}
