// The signed-in frame against the real service and its demo shop: what each role sees, the
// guards and redirects, remembered filters, both languages and both themes.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { collectPageErrors, openContext, repo, screenshot, startService, type Service } from './harness';
import { DEMO, pageProblems, launchChromium, apiGet, apiLogin, expiredToken, pathOf, searchOf, sidebarPaths, signInWithForm, signedIn, type DemoRole } from './session';
import { navPaths, visibleNav } from '../../site/frame/layout/nav';
import { permissionsOf, readProfile } from '../../site/frame/permissions/profile';
import { REDIRECTS } from '../../site/frame/routes/schemas';

let service: Service;
let browser: Browser;

beforeAll(async () => {
  service = await startService();
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

const flatPaths = (groups: ReturnType<typeof visibleNav>) =>
  groups.flatMap((g) => g.entries.flatMap((e) => (e.children ? e.children.map((c) => c.path) : [e.path])));

async function expectedSidebar(role: DemoRole): Promise<string[]> {
  if (role === 'super_admin') return flatPaths(visibleNav({ canAny: () => true, platform: true, setupPending: false }));
  const { token } = await apiLogin(service.origin, role);
  const me = await apiGet<unknown>(service.origin, token, '/authz/me');
  expect(me.status).toBe(200);
  const perms = permissionsOf(readProfile(me.body));
  return flatPaths(visibleNav({ canAny: perms.canAny, platform: false, setupPending: false }));
}

describe('sidebar per role', () => {
  it.each(Object.keys(DEMO) as DemoRole[])('%s sees exactly what its permissions open', async (role) => {
    const { context, page } = await signedIn(browser, service.origin, role);
    const errors = collectPageErrors(page);
    const expected = await expectedSidebar(role);
    expect(await sidebarPaths(page)).toEqual(expected);
    if (role === 'super_admin') {
      expect(expected).toContain('/orgs');
      expect(expected).toHaveLength(navPaths().length - 1);
    } else expect(expected).not.toContain('/orgs');
    if (role === 'kitchen') expect(expected).toEqual(['/', '/settings']);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });
});

describe('guards and redirects', () => {
  it('brings a signed-out deep link back after sign-in', async () => {
    const context = await openContext(browser, 'en');
    const page = await context.newPage();
    await page.goto(`${service.origin}/inventory/counts?cfilter=flagged`);
    await page.waitForURL((u) => u.pathname === '/login');
    expect(searchOf(page).get('redirect')).toBe('/inventory/counts?cfilter=flagged');
    await signInWithForm(page, 'org_admin');
    await page.waitForURL((u) => u.pathname === '/inventory/counts');
    expect(searchOf(page).get('cfilter')).toBe('flagged');
    // A signed-in user is sent away from the sign-in page.
    await page.goto(`${service.origin}/login`);
    await page.getByTestId('signed-in-layout').waitFor();
    expect(pathOf(page)).toBe('/');
    await context.close();
  });

  it('signs out an expired token on a deep route and keeps the address', async () => {
    const context = await openContext(browser, 'en');
    await context.addInitScript((token) => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('velmora.auth', JSON.stringify({ state: { token, user: { id: 'u1', name: 'Old', role: 'org_admin', org_id: 'o1' } }, version: 0 }));
      }
    }, expiredToken());
    const page = await context.newPage();
    await page.goto(`${service.origin}/staff/payroll`);
    await page.waitForURL((u) => u.pathname === '/login');
    expect(new URL(page.url()).search).toBe('?redirect=%2Fstaff%2Fpayroll');
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem('velmora.auth') ?? '{}').state?.token ?? null)).toBeNull();
    // The entry page hid the about band for the stored session; signed out, it is back.
    await page.locator('#about-velmora').waitFor({ state: 'visible' });
    await context.close();
  });

  it.each(['//example.com', 'javascript:alert(1)', '/\\example.com'])('follows no redirect to %s', async (target) => {
    const context = await openContext(browser, 'en');
    const page = await context.newPage();
    await page.goto(`${service.origin}/login?redirect=${encodeURIComponent(target)}`);
    await signInWithForm(page, 'org_admin');
    await page.waitForURL((u) => u.pathname === '/');
    expect(new URL(page.url()).origin).toBe(service.origin);
    await context.close();
  });

  it('sends every old address where it lives now, with its parameters where they carry', async () => {
    const { context, page } = await signedIn(browser, service.origin, 'org_admin');
    for (const { from, to, carry } of REDIRECTS) {
      await page.goto(`${service.origin}${from}?edit=7&till_id=9`);
      await page.waitForURL((u) => u.pathname === to);
      const search = searchOf(page);
      expect([from, search.get('till_id') ?? search.get('till'), search.get('edit')]).toEqual(
        carry ? [from, to === '/tills' ? '9' : '9', '7'] : [from, null, null],
      );
      // The screen that lives there (built or still a stand-in) has drawn its title.
      await page.locator('main h1').first().waitFor();
    }
    // An unknown address is the not-found screen.
    await page.goto(`${service.origin}/no/such/screen`);
    await page.getByRole('heading', { name: 'Page not found' }).waitFor();
    await page.getByRole('link', { name: 'Back to the dashboard' }).click();
    await page.waitForURL((u) => u.pathname === '/');
    await context.close();
  }, 240_000);
});

describe('remembered filters', () => {
  async function followSidebar(page: Page, path: string) {
    const link = page.locator(`[data-testid="sidebar"] [data-nav-path="${path}"]`);
    if ((await link.count()) === 0) await sidebarPaths(page);
    await link.click();
    await page.waitForURL((u) => u.pathname === path);
  }

  it('restores a list left filtered, but not over filters in the address', async () => {
    const { context, page } = await signedIn(browser, service.origin, 'org_admin');
    await page.goto(`${service.origin}/inventory/counts?cfilter=flagged`);
    await page.getByTestId('counts-table').waitFor();
    await followSidebar(page, '/');
    await followSidebar(page, '/inventory/counts');
    await page.waitForURL((u) => u.searchParams.get('cfilter') === 'flagged');
    await page.goto(`${service.origin}/inventory/counts?cq=milk`);
    await page.getByTestId('counts-table').waitFor();
    expect(searchOf(page).get('cfilter')).toBeNull();
    expect(searchOf(page).get('cq')).toBe('milk');
    await context.close();
  });

  it('drops branch-scoped filters on a branch change and keeps the rest', async () => {
    const { context, page } = await signedIn(browser, service.origin, 'org_admin');
    const { token } = await apiLogin(service.origin, 'org_admin');
    const branches = (await apiGet<{ id: string; name: string; kind: string }[]>(service.origin, token, '/branches')).body.filter((b) => b.kind !== 'warehouse');
    const [b1, b2] = branches;
    await page.goto(`${service.origin}/orders?till=T1&status=voided&page=3&branchId=${b1!.id}`);
    await page.getByTestId('screen-placeholder').waitFor();
    const selector = page.getByTestId('branch-selector');
    await selector.locator(`option[value="${b2!.id}"]`).waitFor({ state: 'attached' });
    // The live updates stream follows the branch on screen.
    const stream = page.waitForRequest((r) => r.url().includes('/api/realtime/stream') && new URL(r.url()).searchParams.get('branch_id') === b2!.id);
    await selector.selectOption(b2!.id);
    await stream;
    await page.waitForURL((u) => u.searchParams.get('branchId') === b2!.id && !u.searchParams.has('till'));
    const search = searchOf(page);
    expect([search.get('status'), search.get('page'), search.get('till')]).toEqual(['voided', null, null]);
    // The list remembers what it shows once the router has settled on the new address.
    await page.waitForFunction(() =>
      Object.keys(sessionStorage).some((k) => k.startsWith('velmora.list.') && k.endsWith(':/orders') && !sessionStorage.getItem(k)!.includes('"till"')),
    );
    // Going back to the list later brings back what was left, minus the other branch's till.
    await page.goto(`${service.origin}/orders?branchId=${b1!.id}`);
    await page.waitForURL((u) => u.searchParams.get('status') === 'voided');
    expect(searchOf(page).get('till')).toBeNull();
    await context.close();
  });
});

describe('languages, themes and accessibility', () => {
  it('opens in the language the address asks for, keeps it, and switches by the toggle named in English', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'en-GB' });
    const page = await context.newPage();
    // English chosen before, in both places the dashboard keeps a language.
    await page.goto(`${service.origin}/login`);
    await page.evaluate(() => {
      localStorage.setItem('velmora.lang', 'en');
      localStorage.setItem('velmora.app', JSON.stringify({ state: { language: 'en' }, version: 0 }));
    });
    await page.goto(`${service.origin}/login?lang=ar`);
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe('ar');
    expect(await page.evaluate(() => document.documentElement.dir)).toBe('rtl');
    await page.goto(`${service.origin}/login`);
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe('ar');
    await page.getByRole('button', { name: 'Switch language' }).click();
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe('en');
    await page.getByRole('button', { name: 'Switch language' }).waitFor();
    await context.close();
  });

  it.each([
    ['en', 'light'],
    ['en', 'dark'],
    ['ar', 'light'],
    ['ar', 'dark'],
  ] as const)('lays out the frame in %s, %s theme', async (lang, theme) => {
    const { context, page } = await signedIn(browser, service.origin, 'org_admin', { lang, theme, viewport: { width: 1280, height: 800 } });
    const errors = collectPageErrors(page);
    await page.goto(`${service.origin}/orders?status=voided`);
    await page.getByTestId('screen-placeholder').waitFor();
    expect(await page.evaluate(() => document.documentElement.dir)).toBe(lang === 'ar' ? 'rtl' : 'ltr');
    expect(await page.evaluate(() => document.documentElement.classList.contains('dark'))).toBe(theme === 'dark');
    const sidebar = (await page.getByTestId('sidebar').boundingBox())!;
    const main = (await page.locator('#vm-main').boundingBox())!;
    // The sidebar sits on the start side: left in English, right in Arabic.
    if (lang === 'ar') expect(sidebar.x).toBeGreaterThan(main.x);
    else expect(sidebar.x).toBeLessThan(main.x);
    await page.waitForTimeout(300);
    await screenshot(page, `frame-${lang}-${theme}`);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });

  it('fits 1024 × 700 and opens the period picker and command palette by keyboard', async () => {
    const { context, page } = await signedIn(browser, service.origin, 'super_admin', { viewport: { width: 1024, height: 700 } });
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(1024);
    await page.keyboard.press('Control+k');
    const palette = page.getByTestId('command-palette');
    await palette.getByRole('combobox').fill('stock');
    await page.keyboard.press('Enter');
    await page.waitForURL((u) => u.pathname === '/inventory/counts');
    await page.getByTestId('filters').click();
    await page.getByTestId('period-picker').click();
    await page.getByRole('button', { name: 'Last 7 days' }).click();
    await page.waitForURL((u) => u.searchParams.get('preset') === '7d');
    // Escape closes the innermost layer only; a click outside closes the filters panel.
    await page.keyboard.press('Escape');
    if ((await page.getByTestId('filters').getAttribute('aria-expanded')) === 'true') await page.mouse.click(500, 650);
    await expect.poll(() => page.getByTestId('filters').getAttribute('aria-expanded')).toBe('false');
    await page.getByTestId('filters').click();
    await page.getByTestId('period-picker').click();
    await page.waitForTimeout(250);
    await screenshot(page, 'frame-1024-period');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Control+b');
    await page.waitForSelector('[data-sidebar="collapsed"]');
    expect(await context.cookies()).toEqual(expect.arrayContaining([expect.objectContaining({ name: 'sidebar_state', value: 'false' })]));
    await screenshot(page, 'frame-1024-collapsed');
    await context.close();
  });

  it('has no serious or critical accessibility violations', async () => {
    const axe = readFileSync(join(repo, 'node_modules/axe-core/axe.min.js'), 'utf8');
    for (const [lang, path] of [['en', '/'], ['ar', '/orders'], ['en', '/login']] as const) {
      const { context, page } = await signedIn(browser, service.origin, 'org_admin', { lang });
      if (path === '/login') {
        await page.getByTestId('account-menu').click();
        await page.getByRole('button', { name: 'Sign Out' }).click();
        await page.waitForURL((u) => u.pathname === '/login');
      } else {
        await page.goto(`${service.origin}${path}`);
        await page.getByTestId('screen-placeholder').waitFor();
      }
      await page.addScriptTag({ content: axe });
      const violations = await page.evaluate(async () => {
        const result = await (window as unknown as { axe: { run: (ctx: unknown, o: unknown) => Promise<{ violations: { id: string; impact: string; nodes: { target: string[] }[] }[] }> } }).axe.run(document, { resultTypes: ['violations'] });
        return result.violations.map((v) => ({ id: v.id, impact: v.impact, targets: v.nodes.slice(0, 3).map((n) => n.target.join(' ')) }));
      });
      expect({ lang, path, serious: violations.filter((v) => v.impact === 'serious' || v.impact === 'critical') }).toEqual({ lang, path, serious: [] });
      await context.close();
    }
  });
});
