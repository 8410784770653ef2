// The sidebar's table: groups, entries, their gates, and the rules that decide what is shown
// and which entry is lit. The command palette reads the same table.
import type { LucideIcon } from 'lucide-react';
import {
  Armchair, Boxes, Building2, CalendarClock, ChartColumn, Coins, Contact, CupSoda, FileChartColumn, House, Layers,
  Receipt, Scale, Settings, Shapes, Star, Store, Tablet, Telescope, TicketPercent, TrendingUp, User, Users, Utensils,
} from 'lucide-react';

export interface NavLeaf {
  id: string;
  path: string;
  icon?: LucideIcon;
  caps?: readonly string[];
  setup?: boolean;
  superAdminOnly?: boolean;
}

export interface NavEntry extends NavLeaf {
  icon: LucideIcon;
  /** A collapsible sub-menu; `path` is its base. */
  children?: readonly NavLeaf[];
}

export interface NavGroup {
  id: string;
  entries: readonly NavEntry[];
}

const HR_APPROVALS = ['hr.leave.edit', 'hr.attendance.edit', 'hr.advances.decide', 'hr.schedule.edit', 'hr.shift_cover.confirm', 'hr.overtime.approve', 'hr.payroll.run'];

export const NAV: readonly NavGroup[] = [
  { id: 'overview', entries: [{ id: 'dashboard', path: '/', icon: House }] },
  {
    id: 'sell',
    entries: [
      { id: 'orders', path: '/orders', icon: Receipt, caps: ['orders.read'] },
      { id: 'floor', path: '/floor', icon: Armchair, caps: ['floor.layout.read'] },
      { id: 'bookings', path: '/bookings', icon: CalendarClock, caps: ['bookings.read'] },
      { id: 'tills', path: '/tills', icon: Coins, caps: ['till.read'] },
      { id: 'customers', path: '/customers', icon: Contact, caps: ['customers.view'] },
    ],
  },
  {
    id: 'catalog',
    entries: [
      {
        id: 'menu',
        path: '/menu',
        icon: Utensils,
        children: [
          { id: 'menuItems', path: '/menu/items', caps: ['menu.items.read'] },
          { id: 'menuGroups', path: '/menu/groups', caps: ['menu.items.read'] },
          { id: 'menuCombos', path: '/menu/combos', caps: ['menu.items.read'] },
          { id: 'menuDeals', path: '/menu/deals', caps: ['menu.items.read'] },
          { id: 'menuPricing', path: '/menu/pricing', caps: ['menu.items.edit'] },
          { id: 'menuBases', path: '/menu/bases', caps: ['menu.items.read'] },
          { id: 'menuPackaging', path: '/menu/packaging', caps: ['menu.items.read'] },
        ],
      },
      { id: 'discounts', path: '/discounts', icon: TicketPercent, caps: ['discounts.read'] },
    ],
  },
  { id: 'noveya', entries: [{ id: 'ask', path: '/noveya', icon: Telescope, caps: ['reports.read'] }] },
  {
    id: 'reports',
    entries: [
      { id: 'reportsOperations', path: '/reports/operations', icon: TrendingUp, caps: ['orders.read'] },
      { id: 'reportsFinancial', path: '/reports/financial', icon: ChartColumn, caps: ['orders.read', 'inventory.read', 'purchasing.orders.read'] },
      { id: 'reportsInventory', path: '/reports/inventory', icon: FileChartColumn, caps: ['inventory.read'] },
      { id: 'reportsLegal', path: '/reports/legal', icon: Scale, caps: ['reports.legal'] },
      { id: 'reportsLoyalty', path: '/reports/loyalty', icon: Star, caps: ['loyalty.members.list'] },
      { id: 'reportsBundles', path: '/reports/bundles', icon: Shapes, caps: ['reports.bundles'] },
      { id: 'reportsStaff', path: '/reports/staff', icon: User, caps: ['hr.attendance.read'] },
      { id: 'reportsStaffPool', path: '/reports/staff-pool', icon: CupSoda, caps: ['orders.staff_drink.record'] },
      { id: 'reportsTills', path: '/reports/tills', icon: Coins, caps: ['till.read.branch'] },
    ],
  },
  {
    id: 'inventory',
    entries: [
      {
        id: 'inventory',
        path: '/inventory',
        icon: Boxes,
        children: [
          { id: 'inventoryToday', path: '/inventory/today', caps: ['inventory.read'] },
          { id: 'inventoryCounts', path: '/inventory/counts', caps: ['inventory.counts.read'] },
          { id: 'inventoryIngredients', path: '/inventory/ingredients', caps: ['inventory.read'] },
          { id: 'inventoryPurchasing', path: '/inventory/purchasing', caps: ['purchasing.orders.read', 'purchasing.suppliers.read'] },
          { id: 'inventoryWaste', path: '/inventory/waste', caps: ['inventory.waste.read'] },
          { id: 'inventoryTransfers', path: '/inventory/transfers', caps: ['inventory.transfers.read'] },
          { id: 'inventorySettings', path: '/inventory/settings', caps: ['inventory.adjust'] },
        ],
      },
    ],
  },
  {
    id: 'setup',
    entries: [
      { id: 'settings', path: '/settings', icon: Settings },
      { id: 'branchSetup', path: '/branch-setup', icon: Layers, caps: ['kitchen.stations.edit'] },
      { id: 'settingsLoyalty', path: '/settings/loyalty', icon: Star, caps: ['loyalty.use', 'loyalty.members.list'] },
      { id: 'settingsStaffPool', path: '/settings/staff-pool', icon: CupSoda, caps: ['org.settings.read', 'org.settings.edit'] },
    ],
  },
  {
    id: 'team',
    entries: [
      {
        id: 'staff',
        path: '/staff',
        icon: User,
        children: [
          { id: 'staffSetup', path: '/staff/setup', caps: ['hr.rules.edit'], setup: true },
          { id: 'staffEmployees', path: '/staff/employees', caps: ['hr.staff.read'] },
          { id: 'staffAttendance', path: '/staff/attendance', caps: ['hr.attendance.read'] },
          { id: 'staffShifts', path: '/staff/shifts', caps: ['hr.schedule.read'] },
          { id: 'staffTeam', path: '/staff/team', caps: ['hr.attendance.read'] },
          { id: 'staffApprovals', path: '/staff/approvals', caps: HR_APPROVALS },
          { id: 'staffSchedule', path: '/staff/schedule', caps: ['hr.schedule.read'] },
          { id: 'staffRequests', path: '/staff/requests', caps: ['hr.leave.read'] },
          { id: 'staffPayroll', path: '/staff/payroll', caps: ['hr.payroll.read', 'hr.payroll.run'] },
          { id: 'staffReports', path: '/staff/reports', caps: ['hr.attendance.read', 'hr.payroll.read'] },
          { id: 'staffRules', path: '/staff/rules', caps: ['hr.rules.edit', 'hr.rules.view'] },
        ],
      },
    ],
  },
  {
    id: 'administration',
    entries: [
      { id: 'orgs', path: '/orgs', icon: Building2, superAdminOnly: true },
      { id: 'branches', path: '/branches', icon: Store, caps: ['branches.read'] },
      { id: 'devices', path: '/devices', icon: Tablet, caps: ['branches.edit', 'till.open'] },
      { id: 'access', path: '/access/users', icon: Users, caps: ['staff.users.read', 'staff.permissions.read'] },
    ],
  },
];

export interface Visibility {
  canAny: (...keys: string[]) => boolean;
  platform: boolean;
  /** The staff set-up is not finished yet. */
  setupPending: boolean;
}

export function isVisible(leaf: NavLeaf, v: Visibility): boolean {
  if (leaf.setup) return v.setupPending && (!leaf.caps || v.canAny(...leaf.caps));
  if (leaf.superAdminOnly) return v.platform;
  if (leaf.caps) return v.canAny(...leaf.caps);
  return true;
}

/** The table with hidden entries removed, and groups or sub-menus left empty dropped. */
export function visibleNav(v: Visibility, nav: readonly NavGroup[] = NAV): NavGroup[] {
  const out: NavGroup[] = [];
  for (const group of nav) {
    const entries: NavEntry[] = [];
    for (const entry of group.entries) {
      if (entry.children) {
        const children = entry.children.filter((c) => isVisible(c, v));
        if (children.length) entries.push({ ...entry, children });
      } else if (isVisible(entry, v)) entries.push(entry);
    }
    if (entries.length) out.push({ ...group, entries });
  }
  return out;
}

/** Every path a link of the table leads to, sub-menu children included. */
export function navPaths(nav: readonly NavGroup[] = NAV): string[] {
  return nav.flatMap((g) => g.entries.flatMap((e) => (e.children ? e.children.map((c) => c.path) : [e.path])));
}

function under(path: string, base: string): boolean {
  if (base === '/') return path === '/';
  return path === base || path.startsWith(`${base}/`);
}

/** The one entry lit for an address: the longest registered path that the address lies under. */
export function activePath(pathname: string, paths: readonly string[] = navPaths()): string | null {
  let best: string | null = null;
  for (const p of paths) if (under(pathname, p) && (best === null || p.length > best.length)) best = p;
  return best;
}

export const GROUP_VISIBLE_LIMIT = 4;

/** A long group shows its first four entries; the rest behind a toggle, open when the address is there. */
export function splitGroup<T extends NavEntry>(entries: readonly T[], active: string | null): { shown: T[]; hidden: T[]; openByDefault: boolean } {
  if (entries.length <= GROUP_VISIBLE_LIMIT) return { shown: [...entries], hidden: [], openByDefault: false };
  const shown = entries.slice(0, GROUP_VISIBLE_LIMIT);
  const hidden = entries.slice(GROUP_VISIBLE_LIMIT);
  const openByDefault = active !== null && hidden.some((e) => e.path === active || e.children?.some((c) => c.path === active));
  return { shown, hidden, openByDefault };
}

/** The palette's list: every visible entry, sub-menus flattened, matched on label and path. */
export function paletteEntries(groups: readonly NavGroup[], label: (id: string) => string, query: string): { group: string; id: string; path: string; label: string }[] {
  const q = query.trim().toLowerCase();
  const rows = groups.flatMap((g) =>
    g.entries.flatMap((e) => (e.children ?? [e]).map((leaf) => ({ group: g.id, id: leaf.id, path: leaf.path, label: label(leaf.id) }))),
  );
  if (!q) return rows;
  return rows.filter((r) => r.label.toLowerCase().includes(q) || r.path.toLowerCase().includes(q));
}
