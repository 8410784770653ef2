import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { collectPageErrors, openContext, screenshot, startService, type Service } from './harness';
import { launchChromium, pageProblems, signedIn } from './session';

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

describe('boot', () => {
  it.each([
    { lang: 'en' as const, dir: 'ltr', title: 'Welcome back' },
    { lang: 'ar' as const, dir: 'rtl', title: null },
  ])('mounts the dashboard in $lang with the core loaded and no errors', async ({ lang, dir, title }) => {
    const context = await openContext(browser, lang);
    const page = await context.newPage();
    const errors = collectPageErrors(page);
    // A deep route loads the same entry page; signed out, it waits behind the sign-in form.
    await page.goto(`${service.origin}/settings/brand`);
    await page.waitForURL((u) => u.pathname === '/login');
    expect(new URL(page.url()).searchParams.get('redirect')).toBe('/settings/brand');
    const heading = page.locator('.vm-auth h1');
    await heading.waitFor();
    expect(await page.evaluate(() => document.documentElement.dir)).toBe(dir);
    expect(await page.evaluate(() => document.documentElement.lang)).toBe(lang);
    if (title) await expect(heading.textContent()).resolves.toBe(title);
    else expect(await heading.textContent()).toMatch(/[\u0600-\u06FF]/);
    await screenshot(page, `boot-${lang}`);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('opens a stored session with the band already hidden and asks for the first reads once', async () => {
    const { context } = await signedIn(browser, service.origin, 'org_admin');
    const page = await context.newPage();
    const errors = collectPageErrors(page);
    const asked: string[] = [];
    page.on('request', (r) => {
      const path = new URL(r.url()).pathname;
      if (path === '/api/authz/me' || path === '/api/branches') asked.push(path);
    });
    // The boot module is held back: what the entry page does by itself shows first.
    let release: () => void = () => undefined;
    const held = new Promise<void>((r) => (release = r));
    await page.route(/\/assets\/index-[^/]*\.js$/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(service.origin, { waitUntil: 'commit' });
    await page.locator('#about-velmora').waitFor({ state: 'attached' });
    await page.locator('#about-velmora').waitFor({ state: 'hidden', timeout: 5000 });
    expect(asked).toEqual([]);
    release();
    await page.locator('[data-testid="sidebar"] nav a').first().waitFor();
    await page.waitForLoadState('networkidle');
    expect(asked.sort()).toEqual(['/api/authz/me', '/api/branches']);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });

  it('shows the plain failure page when the calculation core cannot load', async () => {
    const context = await openContext(browser, 'en');
    const page = await context.newPage();
    await page.route('**/*.wasm', (route) => route.fulfill({ status: 404, body: 'gone' }));
    await page.goto(service.origin);
    await page.getByRole('heading', { name: 'Velmora could not start in this browser' }).waitFor();
    await expect(page.locator('#root').textContent()).resolves.toContain(
      'Please try reloading. If it keeps happening, send us the message below.',
    );
    expect(await page.locator('#root pre').textContent()).toMatch(/\S/);
    expect(await page.locator('.vm-auth').count()).toBe(0);
    await context.close();
  });
});
