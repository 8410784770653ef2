import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { collectPageErrors, launchBrowser, openContext, screenshot, startService, type Service } from './harness';

let service: Service;
let browser: Browser;

beforeAll(async () => {
  service = await startService();
  browser = await launchBrowser();
});

afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

describe('boot', () => {
  it.each([
    { lang: 'en' as const, dir: 'ltr', tagline: 'The back office of your café or restaurant' },
    { lang: 'ar' as const, dir: 'rtl', tagline: null },
  ])('mounts the dashboard in $lang with the core loaded and no errors', async ({ lang, dir, tagline }) => {
    const context = await openContext(browser, lang);
    const page = await context.newPage();
    const errors = collectPageErrors(page);
    // A deep route loads the same entry page.
    await page.goto(`${service.origin}/settings/brand`);
    const start = page.getByTestId('start-screen');
    await start.waitFor();
    expect(await page.evaluate(() => document.documentElement.dir)).toBe(dir);
    expect(await page.evaluate(() => document.documentElement.lang)).toBe(lang);
    if (tagline) await expect(start.textContent()).resolves.toContain(tagline);
    else expect(await start.textContent()).toMatch(/[\u0600-\u06FF]/);
    // Outside the desktop window there is no host channel, and that is not an error.
    await page.waitForSelector('[data-host="false"]');
    await screenshot(page, `boot-${lang}`);
    expect(errors).toEqual([]);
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
    expect(await page.getByTestId('start-screen').count()).toBe(0);
    await context.close();
  });
});
