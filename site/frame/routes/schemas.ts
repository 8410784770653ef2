// The search parameters of every screen beyond the layout's scope parameters.
import { p, type Schema } from '../search/params';

const string = () => p.string();

export const SCHEMAS = {
  '/orders': {
    status: p.enum(['all', 'completed', 'voided'], 'all'),
    pay: p.enum(['all', 'cash', 'card', 'digital_wallet', 'mixed', 'talabat_online', 'talabat_cash'], 'all'),
    type: p.enum(['all', 'dine_in', 'delivery'], 'all'),
    channel: p.enum(['all', 'in_mall', 'outside'], 'all'),
    teller: string(),
    waiter: string(),
    till: p.string().branch().alias('till_id', 'shift_id'),
    page: p.page(),
    order: string(),
  },
  '/bookings': {
    date: p.date(),
    view: p.enum(['list', 'timeline'], 'list').keepPage(),
    filter: p.enum(['active', 'all', 'confirmed', 'seated', 'completed', 'no_show', 'cancelled'], 'active'),
    booking: string(),
  },
  '/tills': {
    report: string(),
    status: p.enum(['', 'open', 'closed', 'force_closed'], ''),
    teller: string(),
    device: string(),
    flagged: p.bool(),
    today: p.bool(),
  },
  '/customers': {
    q: string(),
    from: p.enum(['all', 'pos', 'online', 'loyalty', 'booking', 'table_qr', 'aggregator', 'dashboard'], 'all'),
    members: p.bool(),
  },
  '/discounts': { q: string(), page: p.page(), edit: string() },
  '/menu/items': {
    tab: p.enum(['items', 'addons', 'categories'], 'items').keepPage(),
    cat: string(),
    recipe: p.enum(['all', 'missing', 'has'], 'all'),
    q: string(),
    page: p.page(),
    // The other tabs' own filters and paging leave the Items page where it is.
    type: string().keepPage(),
    aq: string().keepPage(),
    apage: p.page().keepPage(),
    cq: string().keepPage(),
  },
  '/menu/items/$itemId': { tab: string() },
  '/menu/groups': { edit: string() },
  '/menu/combos': { q: string(), cat: string(), status: p.enum(['all', 'active', 'inactive'], 'all'), page: p.page() },
  '/menu/deals': { page: p.page(), edit: string() },
  '/menu/pricing': {
    tab: p.enum(['items', 'addons'], 'items').keepPage(),
    q: string(),
    page: p.page(),
    aq: string(),
    apage: p.page(),
  },
  '/reports/operations': { tab: p.enum(['tables', 'overview', 'items', 'tellers', 'waiters', 'branches'], 'tables') },
  '/reports/financial': {
    tab: p.enum(['profitability', 'revenue', 'channel', 'valuation', 'supplierSpend', 'materialCostTrend'], 'profitability').keepPage(),
    gran: p.enum(['peak_hours', 'peak_days', 'daily', 'monthly'], 'daily').keepPage(),
    inv: p.enum(['branch', 'org'], 'branch').keepPage(),
    basis: p.enum(['snapshot', 'current'], 'snapshot'),
    ptab: p.enum(['ledger', 'repricing', 'decisions'], 'ledger').keepPage(),
    view: p.enum(['table', 'quadrant'], 'table').keepPage(),
    cls: p.enum(['', 'star', 'workhorse', 'challenge', 'dog'], ''),
    flagged: p.bool(),
    sort: p.sort(),
    page: p.page(),
  },
  '/reports/inventory': {
    tab: p.enum(['consumption', 'shrinkage', 'waste', 'poLeadTime', 'lowStock'], 'consumption'),
    scope: p.enum(['branch', 'org'], 'branch'),
  },
  '/reports/legal': {
    tab: p.enum(
      ['tax', 'refunds', 'voids', 'discounts', 'waivers', 'price_overrides', 'manual_deductions', 'deduction_overrides', 'loyalty_adjustments', 'attendance_corrections'],
      'tax',
    ),
  },
  '/reports/loyalty': { tab: p.enum(['overview', 'campaigns', 'liability'], 'overview') },
  '/reports/bundles': { kind: p.enum(['combo', 'deal'], 'combo'), sort: p.sort(), page: p.page() },
  '/reports/tills': {
    tab: p.enum(['sessions', 'sales', 'timing'], 'sessions').keepPage(),
    q: string(),
    sort: p.sort(),
    page: p.page(),
    all: p.bool().keepPage(),
  },
  '/inventory/today': { page: p.page() },
  '/inventory/counts': {
    cq: string(),
    ccat: string(),
    cfilter: p.enum(['all', 'uncounted', 'counted', 'flagged'], 'all'),
    sort: p.sort(),
    page: p.page(),
  },
  '/inventory/ingredients': { filter: p.enum(['all', 'low', 'uncounted'], 'all'), q: string(), sort: p.sort(), page: p.page() },
  '/inventory/purchasing': {
    tab: p.enum(['orders', 'suppliers', 'reorder'], 'orders').keepPage(),
    status: p.enum(['all', 'draft', 'ordered', 'partially_received', 'received', 'cancelled'], 'all'),
    sort: p.sort(),
    page: p.page(),
    sq: string(),
    ssort: p.sort(),
    spage: p.page(),
  },
  '/inventory/waste': { q: string(), sort: p.sort(), page: p.page() },
  '/inventory/transfers': {
    tab: p.enum(['all', 'requested', 'draft', 'dispatched', 'received', 'cancelled', 'differences'], 'all'),
    dir: p.enum(['all', 'incoming', 'outgoing'], 'all'),
    sort: p.sort(),
    page: p.page(),
  },
  '/staff/employees': {
    status: p.enum(['', 'active', 'suspended', 'terminated'], ''),
    dept: string(),
    q: string(),
    sort: p.sort(),
    page: p.page(),
    // A dashboard account to make an employee of (the Users screen links here with it).
    make: string().keepPage(),
  },
  '/staff/attendance': {
    from: p.date(),
    to: p.date(),
    status: p.enum(['', 'present', 'late', 'half_day', 'absent', 'on_leave'], ''),
    person: string(),
    q: string(),
    sort: p.sort(),
    page: p.page(),
  },
  '/staff/rules': { for: string() },
  '/staff/schedule': { week: p.date(), coverage: p.bool().keepPage(), branch: string() },
  '/staff/payroll': { tab: p.enum(['payslips', 'lines', 'advances', 'expenses', 'history'], 'payslips').keepPage(), month: string() },
  '/staff/requests': {
    status: p.enum(['pending', 'approved', 'rejected', 'cancelled', 'all'], 'pending'),
    kind: p.enum(['', 'leave', 'late_arrival', 'early_departure', 'excuse', 'mission', 'correction'], ''),
  },
  '/staff/approvals': { section: p.enum(['all', 'requests', 'money', 'shifts'], 'all').keepPage() },
  '/staff/reports': { from: p.date(), to: p.date(), tab: p.enum(['', 'attendance', 'labour', 'payroll', 'advances'], '').keepPage() },
  '/orgs': { source: p.enum(['all', 'self', 'admin'], 'all'), q: string(), edit: string() },
  '/branches': { edit: string() },
  '/devices': { view: p.enum(['', 'clients'], ''), days: p.enum(['', '7', '14', '30', '90'], ''), all: p.bool() },
  '/access/users': { edit: string(), branches: string(), access: string() },
  '/access/roles': { role: string(), user: string() },
  '/settings/integrations': { q: string(), page: p.page(), edit: string() },
  '/settings/payment-methods': { tab: p.enum(['methods', 'availability'], 'methods').keepPage(), q: string(), page: p.page(), edit: string() },
  '/settings/loyalty': { tab: p.enum(['program', 'rewards', 'members', 'overview'], 'program').keepPage() },
  '/settings/kitchen-stations': { q: string(), page: p.page() },
  '/settings/kitchen-routing': { tab: p.enum(['categories', 'items'], 'categories').keepPage(), q: string(), page: p.page() },
} satisfies Record<string, Schema>;

export type SchemaPath = keyof typeof SCHEMAS;

/** Plain schemas: parsed like the rest, never remembered. */
const NOT_REMEMBERED = new Set<string>(['/tills', '/devices', '/menu/items/$itemId']);

export function schemaOf(path: string): Schema | undefined {
  return (SCHEMAS as Record<string, Schema>)[path];
}

export function isRememberedList(path: string): boolean {
  return path in SCHEMAS && !NOT_REMEMBERED.has(path);
}

/** Every screen route under the signed-in layout, in the order the tree registers them. */
export const SCREEN_PATHS = [
  '/', '/orders', '/floor', '/bookings', '/tills', '/customers', '/discounts',
  '/menu/items', '/menu/items/$itemId', '/menu/groups', '/menu/combos', '/menu/combos/$comboId', '/menu/deals',
  '/menu/pricing', '/menu/bases', '/menu/packaging', '/noveya',
  '/reports/operations', '/reports/financial', '/reports/inventory', '/reports/legal', '/reports/loyalty',
  '/reports/bundles', '/reports/staff', '/reports/staff-pool', '/reports/tills',
  '/inventory/today', '/inventory/counts', '/inventory/ingredients', '/inventory/purchasing', '/inventory/waste',
  '/inventory/transfers', '/inventory/settings',
  '/staff/setup', '/staff/employees', '/staff/team', '/staff/attendance', '/staff/rules', '/staff/shifts',
  '/staff/schedule', '/staff/payroll', '/staff/requests', '/staff/approvals', '/staff/reports',
  '/orgs', '/branches', '/branch-setup', '/devices', '/access/users', '/access/roles', '/access/review',
  '/settings', '/settings/brand', '/settings/links', '/settings/integrations', '/settings/whatsapp',
  '/settings/payment-methods', '/settings/loyalty', '/settings/kitchen-stations', '/settings/kitchen-routing',
  '/settings/delivery', '/settings/delivery-zones', '/settings/bookings', '/settings/combos', '/settings/qr',
  '/settings/staff-pool',
] as const;

/** Old addresses and where they live now; `carry` keeps the query string. */
export const REDIRECTS: readonly { from: string; to: string; carry?: boolean }[] = [
  { from: '/users', to: '/access/users', carry: true },
  { from: '/permissions', to: '/access/roles', carry: true },
  { from: '/access', to: '/access/users' },
  { from: '/shifts', to: '/tills', carry: true },
  { from: '/qr', to: '/settings/qr' },
  ...['/analytics', '/insights/sales', '/insights/tables', '/insights/profitability', '/reports/sales', '/reports/operations/tables', '/reports/operations/profitability'].map(
    (from) => ({ from, to: '/reports/operations' }),
  ),
  { from: '/insights/inventory-reports', to: '/reports/inventory' },
  { from: '/inventory/reports', to: '/reports/inventory' },
  { from: '/menu', to: '/menu/items' },
  { from: '/menu/recipes', to: '/menu/items' },
  { from: '/menu/overrides', to: '/menu/pricing' },
  { from: '/delivery/channels', to: '/menu/pricing' },
  { from: '/inventory', to: '/inventory/today' },
  { from: '/inventory/items', to: '/inventory/ingredients' },
  { from: '/delivery', to: '/settings/delivery' },
  { from: '/delivery/settings', to: '/settings/delivery' },
  { from: '/delivery/zones', to: '/settings/delivery-zones' },
  { from: '/kitchen/stations', to: '/settings/kitchen-stations' },
  { from: '/kitchen/routing', to: '/settings/kitchen-routing' },
];
