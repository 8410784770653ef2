// The signed-in layout: sidebar, header, the screen behind the permission gate, and footer.
// It stays mounted while the user moves between screens, so what it starts (time zone, live
// updates) runs once per visit.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Outlet, useMatches, useNavigate, useRouterState } from '@tanstack/react-router';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { TriangleAlert } from 'lucide-react';
import { frameStores, useAppStore, useSession } from '../session';
import { sessionStore } from '../session/storage';
import { getOrgsByOrgIdOnboarding, getOrgsByOrgIdOnboardingKey, useLiveUpdates, getErrorMessage } from '../api';
import { useOrgInContext, usePermissions } from '../permissions';
import { parseSearch, resetBranchScoped } from '../search';
import { schemaOf } from '../routes/schemas';
import { Sidebar } from './Sidebar';
import { Header } from './Header';
import { Footer } from './Footer';
import { CommandPalette } from './CommandPalette';
import { visibleNav } from './nav';
import { deriveZone, useBranches, useOrg } from './data';
import { useLayoutSearch } from './useScope';
import { readSidebarCookie, sidebarCookie } from './links';
import { UiLocale } from '../ui/locale';
import { useStaffSetupPending } from './staff-setup';

const ONBOARDING_SKIP_KEY = 'velmora.onboarding.skip';

/** Time zone, onboarding, first-visit scope, and the scope copied into the app store. */
function useLayoutEffects(orgId: string | null) {
  const user = useSession((s) => s.user);
  const perms = usePermissions();
  const search = useLayoutSearch();
  const navigate = useNavigate();
  const pathname = useRouterState({ select: (s) => s.location.pathname });
  const leaf = useMatches({ select: (m) => m[m.length - 1] });
  const mayReadOrg = perms.can('org.settings.read');
  const { branches, loading } = useBranches(orgId);
  const org = useOrg(orgId, !search.branchId && mayReadOrg);
  const zone = useAppStore((s) => s.activeTimezone);

  // 1. Active time zone.
  const branch = branches.find((b) => b.id === search.branchId) ?? null;
  const derived = deriveZone({ branch, org, branches, mayReadOrg });
  useEffect(() => {
    if (derived !== zone) frameStores().setActiveTimezone(derived);
  }, [derived, zone]);

  // 2. The owner whose shop is not set up goes to onboarding, unless they skipped it this session.
  const onboarding = useQuery({
    queryKey: getOrgsByOrgIdOnboardingKey(orgId ?? '_'),
    queryFn: ({ signal }) => getOrgsByOrgIdOnboarding<{ completed?: boolean }>(orgId!, signal),
    enabled: user?.role === 'org_admin' && orgId !== null && sessionStore().getItem(ONBOARDING_SKIP_KEY) !== '1',
    retry: false,
    meta: { silent: true },
  });
  useEffect(() => {
    if (onboarding.data && onboarding.data.completed === false) void navigate({ to: '/onboarding', replace: true });
  }, [onboarding.data, navigate]);

  // 3. First visit: the remembered branch and preset come into the address.
  const first = useRef(true);
  useEffect(() => {
    if (!first.current) return;
    first.current = false;
    if (search.branchId || search.preset) return;
    const app = frameStores().app.getState();
    const preset = app.scopePreset === 'custom' ? '30d' : app.scopePreset;
    void navigate({
      to: '.',
      search: ((prev: Record<string, unknown>) => ({ ...prev, branchId: app.selectedBranchId ?? undefined, preset })) as never,
      replace: true,
    });
  }, [navigate, search.branchId, search.preset]);

  // 4. The address's scope is the remembered scope.
  useEffect(() => {
    if (first.current || !search.preset) return;
    const stores = frameStores();
    const app = stores.app.getState();
    if ((search.branchId ?? null) !== app.selectedBranchId) stores.setSelectedBranch(search.branchId ?? null);
    if (search.preset !== app.scopePreset) stores.setScopePreset(search.preset);
  }, [search.branchId, search.preset]);

  // 5. A branch change drops what belonged to the old branch.
  const lastBranch = useRef<{ route: string | undefined; branch: string | undefined }>({ route: leaf?.routeId, branch: search.branchId });
  useEffect(() => {
    const prev = lastBranch.current;
    lastBranch.current = { route: leaf?.routeId, branch: search.branchId };
    if (prev.route !== leaf?.routeId || prev.branch === search.branchId || !leaf) return;
    const schema = schemaOf(leaf.fullPath.replace(/\/$/, '') || '/');
    if (!schema || !Object.values(schema).some((d) => d.branchScoped)) return;
    // The address is newer than the match while the change settles: reset from the address.
    void navigate({
      to: '.',
      search: ((prev: Record<string, unknown>) => resetBranchScoped(schema, { ...prev, ...parseSearch(schema, prev) })) as never,
      replace: true,
    });
  }, [leaf, search.branchId, navigate]);

  // 6. A branch that is not offered is cleared; an active warehouse comes back on the inventory screens.
  const onInventory = pathname === '/inventory' || pathname.startsWith('/inventory/');
  const parked = useRef<string | null>(null);
  const choosesBranch = perms.platform || perms.owner;
  useEffect(() => {
    if (!choosesBranch || loading) return;
    const go = (id: string | null) => {
      frameStores().setSelectedBranch(id);
      void navigate({ to: '.', search: ((prev: Record<string, unknown>) => ({ ...prev, branchId: id ?? undefined })) as never, replace: true });
    };
    if (search.branchId) {
      const b = branches.find((x) => x.id === search.branchId);
      const offered = b && b.is_active !== false && (b.kind !== 'warehouse' || onInventory);
      if (offered) return;
      if (b && b.kind === 'warehouse' && b.is_active !== false) parked.current = b.id;
      go(null);
    } else if (onInventory && parked.current) {
      const id = parked.current;
      parked.current = null;
      go(id);
    }
  }, [choosesBranch, loading, branches, search.branchId, onInventory, navigate]);

  // 7. Live updates of the branch on screen: the user's own branch, else the selected one.
  const own = user?.role === 'branch_manager' || user?.role === 'teller' ? (user.branch_id ?? null) : null;
  useLiveUpdates(own ?? search.branchId ?? null);
}

function PermissionGate({ children }: { children: React.ReactNode }) {
  const { t } = useTranslation();
  const perms = usePermissions();
  if (!perms.ready && perms.error) {
    return (
      <div className="vm-message vm-message--inline" role="alert" data-testid="permission-error">
        <div className="vm-message__card">
          <TriangleAlert className="vm-message__icon vm-message__icon--danger" size={28} aria-hidden="true" />
          <h1>{t('permissions.gate.failed')}</h1>
          <p className="vm-muted">{getErrorMessage(perms.error)}</p>
          <button type="button" className="vm-btn vm-btn--primary" onClick={perms.retry}>
            {t('permissions.gate.retry')}
          </button>
        </div>
      </div>
    );
  }
  return <>{children}</>;
}

function useSidebarState(): [boolean, () => void] {
  const collapsed = useAppStore((s) => s.sidebarCollapsed);
  useEffect(() => {
    const open = readSidebarCookie(document.cookie);
    if (open !== null) frameStores().setSidebarCollapsed(!open);
  }, []);
  const toggle = useCallback(() => {
    const next = !frameStores().app.getState().sidebarCollapsed;
    frameStores().setSidebarCollapsed(next);
    document.cookie = sidebarCookie(!next);
  }, []);
  return [collapsed, toggle];
}

export function SignedInLayout() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  const perms = usePermissions();
  const [collapsed, toggleSidebar] = useSidebarState();
  const [palette, setPalette] = useState(false);
  // The palette (every entry, translated) is built the first time it opens, not with the shell.
  const paletteUsed = useRef(false);
  if (palette) paletteUsed.current = true;
  useLayoutEffects(orgId);

  // The staff set-up entry shows while the staff screens last found the set-up unfinished.
  const setupPending = useStaffSetupPending(orgId);
  const groups = useMemo(() => visibleNav({ canAny: perms.canAny, platform: perms.platform, setupPending }), [perms, setupPending]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (!(e.metaKey || e.ctrlKey) || e.altKey) return;
      const key = e.key.toLowerCase();
      if (key === 'k') {
        e.preventDefault();
        setPalette((p) => !p);
      } else if (key === 'b') {
        e.preventDefault();
        toggleSidebar();
      }
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [toggleSidebar]);

  // The shell appears once it is known what the user may open (yesterday's copy counts), so
  // the sidebar does not grow under the pointer when the answer lands a moment later.
  if (!perms.ready && !perms.error) return null;

  return (
    <UiLocale>
    <div className="vm-shell" data-sidebar={collapsed ? 'collapsed' : 'open'} data-testid="signed-in-layout">
      <a href="#vm-main" className="vm-skip">
        {t('layout.skipToContent')}
      </a>
      <Sidebar groups={groups} collapsed={collapsed} />
      <button type="button" className="vm-scrim" aria-hidden="true" tabIndex={-1} onClick={toggleSidebar} />
      <div className="vm-shell__main">
        <Header orgId={orgId} onToggleSidebar={toggleSidebar} onOpenPalette={() => setPalette(true)} />
        <main id="vm-main" className="vm-content" tabIndex={-1}>
          <PermissionGate>
            <Outlet />
          </PermissionGate>
        </main>
        <Footer />
      </div>
      {paletteUsed.current && <CommandPalette groups={groups} open={palette} onClose={() => setPalette(false)} />}
    </div>
    </UiLocale>
  );
}
