import type { QueryClient } from '@tanstack/react-query';
import { addressLanguage } from '../i18n/detect';
import { createStore, type Store } from './store';
import { readPersisted, storedText as text, writePersisted, STORAGE_KEYS, type KeyValueStorage } from './storage';
import { requestScope, type TransportContext } from '../api/transport';
import { isTokenExpired } from './token';

export { isTokenExpired };

// The session (who is signed in) and the app preferences, persisted as
// {"state": {...}, "version": 0} under velmora.auth and velmora.app. Both feed the transport
// context, which every request reads.

export type Role = 'super_admin' | 'org_admin' | 'branch_manager' | 'teller' | 'waiter' | 'kitchen';

export interface SessionUser {
  id: string;
  name: string;
  email?: string | null;
  role: Role | string;
  org_id?: string | null;
  branch_id?: string | null;
  [field: string]: unknown;
}

export interface SessionState {
  user: SessionUser | null;
  token: string | null;
  hasHydrated: boolean;
}

export type ScopePreset = 'today' | 'yesterday' | '7d' | '30d' | 'mtd' | 'custom';
const SCOPE_PRESETS: readonly ScopePreset[] = ['today', 'yesterday', '7d', '30d', 'mtd', 'custom'];

export interface AppState {
  selectedOrgId: string | null;
  selectedOrgLogo: string | null;
  selectedBranchId: string | null;
  scopePreset: ScopePreset;
  language: 'en' | 'ar';
  sidebarCollapsed: boolean;
  activeTimezone: string;
}

export interface LanguageBridge {
  current(): string;
  change(lang: 'en' | 'ar'): void;
  onChange(listener: (lang: string) => void): void;
}

export interface PageLocation {
  pathname: string;
  search: string;
  replace(url: string): void;
}

export interface FrameStoresDeps {
  storage: KeyValueStorage;
  transport: TransportContext;
  queryClient: Pick<QueryClient, 'clear' | 'resetQueries'>;
  language?: LanguageBridge;
  location?: () => PageLocation | null;
}


function readUser(v: unknown): SessionUser | null {
  if (!v || typeof v !== 'object' || Array.isArray(v)) return null;
  const u = v as Record<string, unknown>;
  if (typeof u.id !== 'string' && typeof u.id !== 'number') return null;
  return { ...(u as SessionUser), id: String(u.id) };
}

export function createFrameStores(deps: FrameStoresDeps) {
  const { storage, transport, queryClient } = deps;

  // ---- read back ----
  const storedAuth = readPersisted(storage, STORAGE_KEYS.auth);
  const storedApp = readPersisted(storage, STORAGE_KEYS.app);
  const detected = (deps.language?.current() ?? 'en').startsWith('ar') ? 'ar' : 'en';

  const session: Store<SessionState> = createStore<SessionState>({
    user: readUser(storedAuth?.user),
    token: text(storedAuth?.token),
    hasHydrated: true,
  });

  const storedLanguage = storedApp?.language === 'ar' || storedApp?.language === 'en' ? storedApp.language : null;
  // The address's ?lang= wins over the stored preference, and becomes it.
  const asked = addressLanguage(deps.location?.()?.search);
  const app: Store<AppState> = createStore<AppState>({
    selectedOrgId: text(storedApp?.selectedOrgId),
    selectedOrgLogo: text(storedApp?.selectedOrgLogo),
    selectedBranchId: text(storedApp?.selectedBranchId),
    scopePreset: SCOPE_PRESETS.includes(storedApp?.scopePreset as ScopePreset)
      ? (storedApp?.scopePreset as ScopePreset)
      : '30d',
    language: storedLanguage ?? detected,
    sidebarCollapsed: storedApp?.sidebarCollapsed === true,
    activeTimezone: text(storedApp?.activeTimezone) ?? 'Africa/Cairo',
  });

  // ---- persist ----
  session.subscribe((s) => writePersisted(storage, STORAGE_KEYS.auth, { user: s.user, token: s.token }));
  app.subscribe((s) =>
    writePersisted(storage, STORAGE_KEYS.app, {
      selectedOrgId: s.selectedOrgId,
      selectedOrgLogo: s.selectedOrgLogo,
      selectedBranchId: s.selectedBranchId,
      scopePreset: s.scopePreset,
      language: s.language,
      sidebarCollapsed: s.sidebarCollapsed,
      activeTimezone: s.activeTimezone,
    }),
  );

  // A language the address asked for is kept as the preference from now on.
  if (asked && app.getState().language !== asked) app.setState({ language: asked });

  // ---- transport derivation ----
  function deriveTransport(): void {
    const { user, token } = session.getState();
    const a = app.getState();
    const scope = requestScope(user, a.selectedOrgId, a.selectedBranchId);
    transport.setToken(token);
    transport.setOrg(scope.orgId);
    transport.setBranch(scope.branchId);
  }
  session.subscribe(deriveTransport);
  app.subscribe(deriveTransport);
  deriveTransport();

  // ---- language ----
  if (deps.language) {
    // A fresh install keeps the detected language; a stored preference (or the address's) wins over it.
    const wanted = asked ?? (storedApp ? storedLanguage : null);
    if (wanted && !deps.language.current().startsWith(wanted)) deps.language.change(wanted);
    deps.language.onChange((lang) => app.setState({ language: lang.startsWith('ar') ? 'ar' : 'en' }));
  }

  // ---- operations ----
  function signIn(token: string, user: SessionUser): void {
    transport.setToken(token);
    session.setState({ token, user });
  }

  function setUser(user: SessionUser | null): void {
    session.setState({ user });
  }

  function signOut(): void {
    transport.setToken(null);
    transport.setOrg(null);
    transport.setBranch(null);
    app.setState({ selectedOrgId: null, selectedOrgLogo: null, selectedBranchId: null });
    queryClient.clear();
    session.setState({ token: null, user: null });
  }

  function setSelectedOrg(id: string | null, logo?: string | null): void {
    const previous = app.getState().selectedOrgId;
    transport.setOrg(id);
    if (id !== previous) {
      transport.setBranch(null);
      app.setState({ selectedOrgId: id, selectedOrgLogo: logo ?? null, selectedBranchId: null });
      // Reset, not clear: screens on view refetch in place instead of going blank.
      if (previous !== null) void queryClient.resetQueries();
    } else {
      app.setState({ selectedOrgLogo: logo ?? null });
    }
  }

  function setSelectedBranch(id: string | null): void {
    transport.setBranch(id);
    app.setState({ selectedBranchId: id });
  }

  function setLanguage(lang: 'en' | 'ar'): void {
    deps.language?.change(lang);
    app.setState({ language: lang });
  }

  let unauthorizedHandled = false;
  /** Ends the session once per page, however many requests fail with 401 together. */
  function handleUnauthorized(): void {
    if (unauthorizedHandled) return;
    unauthorizedHandled = true;
    signOut();
    const loc = deps.location?.();
    if (!loc || loc.pathname.startsWith('/login')) return;
    loc.replace(`/login?redirect=${encodeURIComponent(`${loc.pathname}${loc.search}`)}`);
  }
  transport.setOnUnauthorized(handleUnauthorized);

  return {
    session,
    app,
    signIn,
    setUser,
    signOut,
    setSelectedOrg,
    setSelectedBranch,
    setScopePreset: (scopePreset: ScopePreset) => app.setState({ scopePreset }),
    setActiveTimezone: (activeTimezone: string) => app.setState({ activeTimezone }),
    setLanguage,
    toggleSidebar: () => app.setState((s) => ({ sidebarCollapsed: !s.sidebarCollapsed })),
    setSidebarCollapsed: (sidebarCollapsed: boolean) => app.setState({ sidebarCollapsed }),
    handleUnauthorized,
  };
}

export type FrameStores = ReturnType<typeof createFrameStores>;
