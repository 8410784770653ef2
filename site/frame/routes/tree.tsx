// The route tree: sign-in, sign-up and onboarding beside the signed-in layout, every screen
// under the layout with its search schema, and the old addresses sent on to their new homes.
import { createRootRoute, createRoute, createRouter, lazyRouteComponent, redirect, type AnyRoute, type SearchMiddleware } from '@tanstack/react-router';
import { compactSearch, parseSearch, type Schema, type SearchOf } from '../search/params';
import { parseLayoutSearch, scopeOf, type LayoutSearch } from '../layout/scope';
import { loadPlaceholderScreen, loadSignedInLayout } from '../layout/load';
import { frameStores, pageQueryClient } from '../session';
import { businessDate } from '../format';
import { activeZone, businessTime } from '../format/context';
import { REDIRECTS, SCHEMAS, isRememberedList } from './schemas';
import { refuseSession, remember, requireSession, restoreRemembered } from './guards';
import { parseSearchString, stringifySearchObject } from './search-string';
import { prefetchFor } from './prefetch';
import { RootScreen } from './Root';
import { i18n } from '../i18n/i18n';
import { loadFeatureTexts } from '../i18n/features';
import { NotFound } from './NotFound';
import { RouteError } from './RouteError';

const placeholder = lazyRouteComponent(loadPlaceholderScreen, 'Placeholder');

export const rootRoute = createRootRoute({ component: RootScreen, notFoundComponent: NotFound, errorComponent: RouteError });

const loginRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: 'login',
  validateSearch: (raw: { redirect?: string }): { redirect?: string } =>
    typeof raw.redirect === 'string' && raw.redirect !== '' ? { redirect: raw.redirect } : {},
  beforeLoad: refuseSession,
  component: lazyRouteComponent(() => import('../auth/LoginScreen'), 'LoginScreen'),
});

const signupRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: 'signup',
  beforeLoad: refuseSession,
  component: lazyRouteComponent(() => import('../auth/SignupScreen'), 'SignupScreen'),
});

const onboardingRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: 'onboarding',
  beforeLoad: ({ location }) => requireSession(location.href),
  component: lazyRouteComponent(() => import('./OnboardingPlaceholder'), 'OnboardingPlaceholder'),
});

const dropUndefined: SearchMiddleware<Record<string, unknown>> = ({ search, next }) => {
  const out = next(search) as Record<string, unknown>;
  return Object.fromEntries(Object.entries(out).filter(([, v]) => v !== undefined && v !== ''));
};

export const layoutRoute = createRoute({
  getParentRoute: () => rootRoute,
  id: 'signed-in',
  validateSearch: (raw: LayoutSearch): LayoutSearch => parseLayoutSearch(raw as Record<string, unknown>),
  search: { middlewares: [dropUndefined as unknown as SearchMiddleware<LayoutSearch>] },
  beforeLoad: ({ location }) => requireSession(location.href),
  // Not awaited: the profile and branches load beside the layout's module, not after it.
  loader: () => {
    void import('../layout/warm').then((m) => m.warmLayout()).catch(() => undefined);
  },
  component: lazyRouteComponent(loadSignedInLayout, 'SignedInLayout'),
  errorComponent: RouteError,
});

function currentScope(search: Record<string, unknown>) {
  const zone = activeZone();
  return scopeOf(parseLayoutSearch(search), {
    today: businessDate(Date.now(), zone) ?? new Date().toISOString().slice(0, 10),
    bounds: (date) => businessTime().day_bounds(zone, date),
  });
}

function warm(path: string, search: Record<string, unknown>): void {
  try {
    const stores = frameStores();
    const user = stores.session.getState().user;
    const orgId = user?.role === 'super_admin' ? stores.app.getState().selectedOrgId : (user?.org_id ?? null);
    prefetchFor(path, { queryClient: pageQueryClient(), scope: currentScope(search), orgId });
  } catch {
    // warming is a bonus; the screen loads its own data
  }
}

/**
 * A feature's screen module, loaded when its route is first shown: the import, the export's
 * name and the feature area whose texts (site/i18n/<lang>/features/<area>.json) come with it.
 */
type ScreenModule = readonly [load: () => Promise<Record<string, unknown>>, name: string, area: string];

function componentOf(module?: ScreenModule) {
  if (!module) return placeholder;
  const [load, name, area] = module;
  const withTexts = () => Promise.all([load(), loadFeatureTexts(area, i18n())]).then(([m]) => m);
  return lazyRouteComponent(withTexts as never, name as never);
}

/** One screen under the layout: its schema, the remembered filters, warming on intent. */
function screen<const P extends string, S extends Schema>(path: P, schema: S, module?: ScreenModule) {
  const full = `/${path}`;
  const remembered = isRememberedList(full);
  const compact: SearchMiddleware<SearchOf<S>> = ({ search, next }) => compactSearch(schema, next(search) as Record<string, unknown>) as SearchOf<S>;
  return createRoute({
    getParentRoute: () => layoutRoute,
    path,
    validateSearch: (raw: Partial<SearchOf<S>>): SearchOf<S> => parseSearch(schema, raw as Record<string, unknown>),
    search: { middlewares: [compact as never] },
    beforeLoad: ({ location, cause, preload }) => {
      if (remembered && !preload && cause === 'enter') restoreRemembered(full, schema, location.search as Record<string, unknown>);
    },
    loader: ({ preload, location }) => {
      if (preload) warm(full, location.search as Record<string, unknown>);
    },
    onEnter: (match) => {
      if (remembered) remember(full, schema, match.search as Record<string, unknown>);
    },
    onStay: (match) => {
      if (remembered) remember(full, schema, match.search as Record<string, unknown>);
    },
    component: componentOf(module),
  });
}

/** A screen without parameters of its own. */
function page<const P extends string>(path: P, module?: ScreenModule) {
  const full = path === '/' ? '/' : `/${path}`;
  return createRoute({
    getParentRoute: () => layoutRoute,
    path,
    loader: ({ preload, location }) => {
      if (preload) warm(full, location.search as Record<string, unknown>);
    },
    component: componentOf(module),
  });
}

// Each feature's screen joins its route here: `screen('menu/items', SCHEMAS['/menu/items'],
// [() => import('../../menu/items/ItemsScreen'), 'ItemsScreen', 'menu'])`. Routes without one show
// the placeholder.
const screens = [
  page('/'),
  screen('orders', SCHEMAS['/orders']),
  page('floor'),
  screen('bookings', SCHEMAS['/bookings']),
  screen('tills', SCHEMAS['/tills']),
  screen('customers', SCHEMAS['/customers']),
  screen('discounts', SCHEMAS['/discounts']),
  screen('menu/items', SCHEMAS['/menu/items'], [() => import('../../menu/items/ItemsScreen'), 'ItemsScreen', 'menu']),
  screen('menu/items/$itemId', SCHEMAS['/menu/items/$itemId']),
  screen('menu/groups', SCHEMAS['/menu/groups']),
  screen('menu/combos', SCHEMAS['/menu/combos']),
  page('menu/combos/$comboId'),
  screen('menu/deals', SCHEMAS['/menu/deals']),
  screen('menu/pricing', SCHEMAS['/menu/pricing']),
  page('menu/bases', [() => import('../../menu/bases/BasesScreen'), 'BasesScreen', 'menu']),
  page('menu/packaging'),
  page('noveya'),
  screen('reports/operations', SCHEMAS['/reports/operations']),
  screen('reports/financial', SCHEMAS['/reports/financial']),
  screen('reports/inventory', SCHEMAS['/reports/inventory']),
  screen('reports/legal', SCHEMAS['/reports/legal']),
  screen('reports/loyalty', SCHEMAS['/reports/loyalty']),
  screen('reports/bundles', SCHEMAS['/reports/bundles']),
  page('reports/staff'),
  page('reports/staff-pool'),
  screen('reports/tills', SCHEMAS['/reports/tills']),
  screen('inventory/today', SCHEMAS['/inventory/today'], [() => import('../../inventory/today/TodayScreen'), 'TodayScreen', 'inventory']),
  screen('inventory/counts', SCHEMAS['/inventory/counts'], [() => import('../../inventory/counts/CountsScreen'), 'CountsScreen', 'inventory']),
  screen('inventory/ingredients', SCHEMAS['/inventory/ingredients'], [() => import('../../inventory/ingredients/IngredientsScreen'), 'IngredientsScreen', 'inventory']),
  screen('inventory/purchasing', SCHEMAS['/inventory/purchasing'], [() => import('../../inventory/purchasing/PurchasingScreen'), 'PurchasingScreen', 'inventory']),
  screen('inventory/waste', SCHEMAS['/inventory/waste'], [() => import('../../inventory/waste/WasteScreen'), 'WasteScreen', 'inventory']),
  screen('inventory/transfers', SCHEMAS['/inventory/transfers'], [() => import('../../inventory/transfers/TransfersScreen'), 'TransfersScreen', 'inventory']),
  page('inventory/settings', [() => import('../../inventory/settings/InventorySettingsScreen'), 'InventorySettingsScreen', 'inventory']),
  page('staff/setup', [() => import('../../staff/setup/SetupScreen'), 'SetupScreen', 'staff']),
  screen('staff/employees', SCHEMAS['/staff/employees'], [() => import('../../staff/employees/EmployeesScreen'), 'EmployeesScreen', 'staff']),
  page('staff/team'),
  screen('staff/attendance', SCHEMAS['/staff/attendance'], [() => import('../../staff/attendance/AttendanceScreen'), 'AttendanceScreen', 'staff']),
  screen('staff/rules', SCHEMAS['/staff/rules'], [() => import('../../staff/rules/RulesScreen'), 'RulesScreen', 'staff']),
  page('staff/shifts'),
  screen('staff/schedule', SCHEMAS['/staff/schedule']),
  screen('staff/payroll', SCHEMAS['/staff/payroll']),
  screen('staff/requests', SCHEMAS['/staff/requests']),
  screen('staff/approvals', SCHEMAS['/staff/approvals']),
  screen('staff/reports', SCHEMAS['/staff/reports']),
  screen('orgs', SCHEMAS['/orgs'], [() => import('../../admin/orgs/OrgsScreen'), 'OrgsScreen', 'admin']),
  screen('branches', SCHEMAS['/branches'], [() => import('../../admin/branches/BranchesScreen'), 'BranchesScreen', 'admin']),
  page('branch-setup'),
  screen('devices', SCHEMAS['/devices'], [() => import('../../admin/devices/DevicesScreen'), 'DevicesScreen', 'admin']),
  screen('access/users', SCHEMAS['/access/users'], [() => import('../../admin/access/users/UsersScreen'), 'UsersScreen', 'admin']),
  screen('access/roles', SCHEMAS['/access/roles']),
  page('access/review'),
  page('settings'),
  page('settings/brand'),
  page('settings/links'),
  screen('settings/integrations', SCHEMAS['/settings/integrations']),
  page('settings/whatsapp'),
  screen('settings/payment-methods', SCHEMAS['/settings/payment-methods']),
  screen('settings/loyalty', SCHEMAS['/settings/loyalty']),
  screen('settings/kitchen-stations', SCHEMAS['/settings/kitchen-stations']),
  screen('settings/kitchen-routing', SCHEMAS['/settings/kitchen-routing']),
  page('settings/delivery'),
  page('settings/delivery-zones'),
  page('settings/bookings'),
  page('settings/combos'),
  page('settings/qr'),
  page('settings/staff-pool'),
] as const;

// The toolkit's own page, in development builds only (the dev server and the kit build, `vite
// build --mode kit`); the condition is fixed at build time, so a production bundle has no trace of it.
const KIT_PAGE = import.meta.env.DEV || import.meta.env.MODE === 'kit';
const kitRoutes: AnyRoute[] = KIT_PAGE
  ? [createRoute({ getParentRoute: () => rootRoute, path: '__kit', component: lazyRouteComponent(() => import('../ui/kit/KitPage'), 'KitPage') })]
  : [];

// Old addresses render nothing: the address is replaced before anything loads.
const redirects: AnyRoute[] = REDIRECTS.map(({ from, to, carry }) =>
  createRoute({
    getParentRoute: () => rootRoute,
    path: from.slice(1),
    beforeLoad: ({ location }) => {
      throw redirect({ href: `${to}${carry ? stringifySearchObject(location.search as Record<string, unknown>) : ''}`, replace: true });
    },
  }),
);

export const routeTree = rootRoute.addChildren([
  loginRoute,
  signupRoute,
  onboardingRoute,
  layoutRoute.addChildren([...screens]),
  ...(redirects as never[]),
  ...(kitRoutes as never[]),
]);

export function createAppRouter() {
  return createRouter({
    routeTree,
    defaultPreload: 'intent',
    defaultPreloadDelay: 50,
    // Between screens only: the first load has nothing on screen to cross-fade from, and a
    // transition there would hold the first render back until the browser has captured the
    // empty page. Where transition types are unsupported every load transitions.
    defaultViewTransition: { types: ({ fromLocation }) => (fromLocation ? [] : false) },
    scrollRestoration: true,
    // Lists are restored per full address, every other screen per history entry.
    getScrollRestorationKey: (location) => (isRememberedList(location.pathname) ? location.href : location.state.__TSR_key ?? location.href),
    parseSearch: parseSearchString,
    stringifySearch: stringifySearchObject,
    defaultNotFoundComponent: NotFound,
    defaultErrorComponent: RouteError,
  });
}

export type AppRouter = ReturnType<typeof createAppRouter>;

declare module '@tanstack/react-router' {
  interface Register {
    router: AppRouter;
  }
}
