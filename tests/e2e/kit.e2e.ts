// The screen toolkit's page in Chromium, in English and Arabic, light and dark: the
// accessibility scan, focus inside every overlay, Tab order in reading direction, bad input
// kept from the service, the export, and screenshots to look at.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, BrowserContext, Locator, Page } from 'playwright-core';
import { buildDir, collectPageErrors, launchBrowser, repo, screenshot, startService, type Language, type Service } from './harness';
import { buildKitSite } from './kit-site';

let service: Service;
let browser: Browser;
const axeSource = readFileSync(join(repo, 'node_modules/axe-core/axe.min.js'), 'utf8');

beforeAll(async () => {
  const siteDir = buildKitSite();
  service = await startService([], { siteDir });
  browser = await launchBrowser();
}, 120_000);

afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

type Theme = 'light' | 'dark';

async function openKit(lang: Language, theme: Theme, tab = 'parts'): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, locale: lang === 'ar' ? 'ar-EG' : 'en-GB', acceptDownloads: true });
  await context.addInitScript(
    ([l, t]) => {
      localStorage.setItem('velmora.lang', l);
      localStorage.setItem('velmora.theme', t);
    },
    [lang, theme] as const,
  );
  const page = await context.newPage();
  const errors = collectPageErrors(page);
  await page.goto(`${service.origin}/__kit?tab=${tab}`);
  await page.getByTestId('kit-page').waitFor();
  await page.waitForFunction((dir) => document.documentElement.dir === dir, lang === 'ar' ? 'rtl' : 'ltr');
  return { context, page, errors };
}

async function seriousViolations(page: Page): Promise<string[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  const results = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run: (ctx: Document, opts: unknown) => Promise<{ violations: { id: string; impact: string; nodes: { target: string[] }[] }[] }> } }).axe;
    return axe.run(document, { resultTypes: ['violations'] });
  });
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(' | ')}`);
}

const focusedTestId = (page: Page) => page.evaluate(() => document.activeElement?.getAttribute('data-testid') ?? document.activeElement?.tagName ?? null);

/** Tabs forwards and backwards inside the open overlay; focus never leaves it. */
async function expectFocusTrapped(page: Page, overlay: Locator): Promise<void> {
  for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    expect(await overlay.evaluate((el) => el.contains(document.activeElement))).toBe(true);
  }
}

describe.each(['en', 'ar'] as const)('the kit page in %s', (lang) => {
  it.each(['light', 'dark'] as const)('has no serious or critical accessibility problem in the %s theme', async (theme) => {
    const { context, page, errors } = await openKit(lang, theme);
    const found: Record<string, string[]> = {};
    for (const tab of ['parts', 'table', 'form', 'charts']) {
      await page.goto(`${service.origin}/__kit?tab=${tab}`);
      await page.getByTestId('kit-page').waitFor();
      if (tab === 'charts') await page.locator('.recharts-surface').first().waitFor();
      if (tab === 'table') await page.getByTestId('kit-table').locator('tbody tr').first().waitFor();
      await screenshot(page, `kit-${tab}-${lang}-${theme}`);
      const violations = await seriousViolations(page);
      if (violations.length) found[tab] = violations;
    }
    expect(found).toEqual({});
    expect(errors).toEqual([]);
    await context.close();
  });

  it('keeps focus inside every overlay, closes it on Escape and gives focus back', async () => {
    const { context, page } = await openKit(lang, 'light');
    const overlays: { trigger: string; overlay: Locator }[] = [
      { trigger: 'open-dialog', overlay: page.getByTestId('kit-dialog') },
      { trigger: 'open-confirm', overlay: page.getByTestId('confirm-dialog') },
      { trigger: 'open-popover', overlay: page.locator('.vm-popover-panel') },
      { trigger: 'open-menu', overlay: page.getByRole('menu') },
    ];
    for (const { trigger, overlay } of overlays) {
      await page.getByTestId(trigger).focus();
      await page.keyboard.press('Enter');
      await overlay.waitFor();
      expect(await overlay.evaluate((el) => el.contains(document.activeElement))).toBe(true);
      if (trigger !== 'open-menu') await expectFocusTrapped(page, overlay);
      await page.keyboard.press('Escape');
      await overlay.waitFor({ state: 'detached' });
      await expect.poll(() => focusedTestId(page), { message: trigger }).toBe(trigger);
    }
    // Escape on the confirmation answers "no".
    expect(await page.getByTestId('confirm-answer').textContent()).toBe('false');

    // The side sheet opens from its row, by address, and gives focus back to the row.
    await page.goto(`${service.origin}/__kit?tab=table`);
    const firstRow = page.getByTestId('kit-table').locator('tbody tr.vm-table__row').first();
    await firstRow.focus();
    await page.keyboard.press('Enter');
    const sheet = page.getByTestId('kit-sheet');
    await sheet.waitFor();
    expect(new URL(page.url()).searchParams.get('line')).toBe('line-1');
    await expectFocusTrapped(page, sheet);
    await page.keyboard.press('Escape');
    await sheet.waitFor({ state: 'detached' });
    expect(new URL(page.url()).searchParams.get('line')).toBeNull();
    await expect.poll(() => firstRow.evaluate((el) => el === document.activeElement)).toBe(true);
    // A deep link opens the same sheet.
    await page.goto(`${service.origin}/__kit?tab=table&line=line-3`);
    await sheet.waitFor();
    await context.close();
  });

  it('moves Tab through a row of controls in reading order', async () => {
    const { context, page } = await openKit(lang, 'light');
    const order = ['open-dialog', 'open-confirm', 'open-popover', 'open-menu'];
    await page.getByTestId(order[0]!).focus();
    const xs: number[] = [];
    for (let i = 0; i < order.length; i++) {
      expect(await focusedTestId(page)).toBe(order[i]);
      xs.push(await page.evaluate(() => document.activeElement!.getBoundingClientRect().left));
      await page.keyboard.press('Tab');
    }
    const forward = xs.every((x, i) => i === 0 || (lang === 'ar' ? x < xs[i - 1]! : x > xs[i - 1]!));
    expect({ lang, xs, forward }).toEqual({ lang, xs, forward: true });
    await context.close();
  });

  it('keeps unreadable input from the service and puts a refusal under its field', async () => {
    const { context, page } = await openKit(lang, 'light', 'form');
    const form = page.getByTestId('kit-form');
    const price = form.getByTestId('line-0').locator('input').nth(2);
    await price.fill('12abc');
    await price.press('Tab');
    await expect.poll(() => price.getAttribute('aria-invalid')).toBe('true');
    await form.getByRole('button', { name: lang === 'ar' ? 'حفظ الأمر' : 'Save order' }).click();
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('aria-invalid'))).toBe('true');
    expect(await page.getByTestId('form-sent').textContent()).toBe('—');

    // Arabic-Indic digits are read; the service then refuses the second line's quantity.
    await price.fill('٤٢٫٥٠');
    await price.press('Tab');
    await expect.poll(() => price.inputValue()).toBe('42.5');
    const qty = form.getByTestId('line-1').locator('input').nth(1);
    await qty.fill('60');
    await qty.press('Tab');
    await form.getByRole('button', { name: lang === 'ar' ? 'حفظ الأمر' : 'Save order' }).click();
    await expect.poll(() => qty.getAttribute('aria-invalid')).toBe('true');
    const describedBy = (await qty.getAttribute('aria-describedby')) ?? '';
    const message = await page.locator(`[id="${describedBy.split(' ')[0]}"]`).textContent();
    expect(message).toContain(lang === 'ar' ? 'السطر 2' : 'lines[1].qty');
    expect(await qty.evaluate((el) => el === document.activeElement)).toBe(true);
    expect(await page.locator('.vm-form__problem').count()).toBe(0);
    expect(await page.getByTestId('form-sent').textContent()).toBe('—');

    // Fixed, it is sent with money in piastres and the line as typed.
    await qty.fill('40');
    await qty.press('Tab');
    await form.getByRole('button', { name: lang === 'ar' ? 'حفظ الأمر' : 'Save order' }).click();
    await expect.poll(() => page.getByTestId('form-sent').textContent()).toContain('"price":4250');
    expect(JSON.parse((await page.getByTestId('form-sent').textContent())!).lines[1].qty).toBe(40);
    await context.close();
  });
});

describe('export and builds', () => {
  it('writes the table as CSV in a worker and downloads it', async () => {
    const { context, page } = await openKit('ar', 'light', 'table');
    const [download] = await Promise.all([page.waitForEvent('download'), page.getByTestId('export-button').click()]);
    expect(download.suggestedFilename()).toMatch(/^stock-\d{4}-\d{2}-\d{2}\.csv$/);
    const bytes = readFileSync((await download.path())!);
    expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const lines = bytes.subarray(3).toString('utf8').split('\r\n');
    expect(lines[0]).toBe('المكوّن,الفرع,الرصيد,القيمة,الهامش,آخر جرد,وقت التحضير,الحالة');
    expect(lines.filter((l) => l !== '')).toHaveLength(241);
    // Money as pounds with two decimals, a negative amount as a plain number.
    expect(lines[1]!.split(',')[3]).toMatch(/^-?\d+\.\d{2}$/);
    await context.close();
  });

  it('leaves the kit page out of the production site', () => {
    const assets = join(buildDir, 'site/assets');
    const leaked = readdirSync(assets)
      .filter((f) => f.endsWith('.js'))
      .filter((f) => /KitPage|kit-page|__tableBench/.test(readFileSync(join(assets, f), 'utf8')));
    expect(leaked).toEqual([]);
    expect(readdirSync(assets).some((f) => f.startsWith('KitPage'))).toBe(false);
  });
});
