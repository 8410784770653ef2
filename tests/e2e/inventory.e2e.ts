// Ingredients, stock and stock counts against the real service and its demo shop, in English
// and Arabic: the count that saves as typing pauses and posts its differences, the unit
// change, the editor's retry after a failed reorder level, the settings, and counts due.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import en from '../../site/i18n/en/features/inventory.json';
import ar from '../../site/i18n/ar/features/inventory.json';
import { collectPageErrors, screenshot, seriousViolations } from './harness';
import { api, closeShop, countTo, entryNamed, newIngredient, openShop, pickOption, shop, testSwitch, watchRequests, watchTyping, type Entry } from './inventory-shop';
import { pageProblems, pathOf, signedIn } from './session';

const { branch } = shop;

beforeAll(openShop);
afterAll(closeShop);

describe('a whole-branch count at Zamalek', () => {
  it('saves as typing pauses, flags a shortfall, and posts it on finalize', async () => {
    const semolina = await newIngredient({ name: 'Semolina', unit: 'kg', cost_per_unit: 3000 });
    await countTo(branch.zamalek, semolina.id, 100);
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    const errors = collectPageErrors(page);
    const puts = watchRequests(page, 'PUT', /^\/api\/stocktakes\/[^/]+\/items$/);
    await page.goto(`${shop.origin}/inventory/counts?branchId=${branch.zamalek}`);
    await page.getByRole('button', { name: en.counts.start.open }).click();
    const dialog = page.getByTestId('start-count');
    await dialog.getByRole('button', { name: en.counts.start.submit }).click();
    await page.getByTestId('open-count').getByTestId('count-line').first().waitFor();
    const open = (await api<{ id: string; status: string }[]>('GET', `/stocktakes/branches/${branch.zamalek}`)).find((c) => c.status === 'in_progress')!;
    const detail = await api<{ items: { org_ingredient_id: string; ingredient_name: string; book_qty: number }[] }>('GET', `/stocktakes/${open.id}`);
    const line = (name: string) => detail.items.find((i) => i.ingredient_name === name)!;
    const input = (name: string) => page.locator(`[data-testid="count-line"][data-ingredient="${name}"] input`);

    // Three figures (the book figures: nothing to flag), typed close together: one save,
    // 1.2 s after the last keystroke (both times by the page's clock: a timer never fires early,
    // and on a busy machine it may fire late).
    const lastTyped = await watchTyping(page);
    for (const name of ['Sugar', 'Honey', 'Cinnamon']) await input(name).pressSequentially(String(line(name).book_qty));
    await expect.poll(() => puts.length, { timeout: 8000 }).toBe(1);
    await puts[0]!.request.response();
    const wait = puts[0]!.request.timing().startTime - (await lastTyped());
    expect(wait).toBeGreaterThanOrEqual(1150);
    expect(wait).toBeLessThan(4000);
    expect((puts[0]!.body as { items: unknown[] }).items).toHaveLength(3);

    // A figure never saved, cleared: nothing about it goes out. A saved one, cleared: null.
    // The next save is the one these edits start (a second save of the first three would
    // have gone out before them).
    await input('Cocoa powder').fill('2');
    await input('Cocoa powder').fill('');
    await expect.poll(() => puts.length, { timeout: 8000 }).toBeGreaterThanOrEqual(2);
    expect(puts).toHaveLength(2);
    await puts[1]!.request.response();
    expect(puts[1]!.request.timing().startTime - (await lastTyped())).toBeGreaterThanOrEqual(1150);
    expect(JSON.stringify(puts[1]!.body)).not.toContain(line('Cocoa powder').org_ingredient_id);
    await input('Sugar').fill('');
    await expect.poll(() => puts.length, { timeout: 5000 }).toBe(3);
    expect((puts[2]!.body as { items: { org_ingredient_id: string; counted_qty: number | null }[] }).items).toContainEqual({ org_ingredient_id: line('Sugar').org_ingredient_id, counted_qty: null });

    // A reload brings the saved figures back.
    await page.reload();
    await expect.poll(() => input('Honey').inputValue()).toBe(String(line('Honey').book_qty));
    expect(await input('Cinnamon').inputValue()).toBe(String(line('Cinnamon').book_qty));
    expect(await input('Sugar').inputValue()).toBe('');

    // 89 of 100 at a 10 % tolerance: flagged, a reason needed, finalize held back.
    await input('Semolina').fill('89');
    const row = page.locator('[data-testid="count-line"][data-ingredient="Semolina"]');
    await expect.poll(() => row.textContent()).toContain(en.counts.panel.flagged);
    expect(await page.getByTestId('count-need-reason').textContent()).toBe('1 need a reason');
    const finalize = page.getByRole('button', { name: en.counts.panel.finalize });
    expect(await finalize.isDisabled()).toBe(true);
    await screenshot(page, 'inventory-count-flagged-en');
    expect(await seriousViolations(page)).toEqual([]);
    await pickOption(page, row.getByTestId('reason-select').locator('button'), en.counts.reasons.spoilage);
    expect(await finalize.isDisabled()).toBe(false);
    await finalize.click();

    const report = page.getByTestId('variance-report');
    await report.waitFor();
    const figures = await api<{ net_variance_value: number; rows: { variance_value: number | null }[] }>('GET', `/stocktakes/${open.id}/variance-report`);
    expect(figures.net_variance_value).toBe(figures.rows.reduce((s, r) => s + (r.variance_value ?? 0), 0));
    expect(figures.net_variance_value).toBe(-33000);
    expect(await report.getByTestId('report-net').textContent()).toContain('−EGP 330.00');
    await screenshot(page, 'inventory-variance-report-en');
    expect(await seriousViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');

    await page.goto(`${shop.origin}/inventory/ingredients?branchId=${branch.zamalek}&ingredient=${semolina.id}`);
    const first = page.getByTestId('ingredient-drawer').getByTestId('movement').first();
    await first.waitFor();
    expect(await first.textContent()).toContain(en.movement.stock_count);
    expect(await first.getByTestId('movement-qty').textContent()).toBe('−11 kg');
    expect(await first.getByTestId('movement-balance').textContent()).toBe('Balance 89 kg');
    await screenshot(page, 'inventory-drawer-en');
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  }, 120_000);
});

describe('the ingredient editor', () => {
  it('offers only units of the same kind, converts on one write, and locks pieces', async () => {
    const saffron = await newIngredient({ name: 'Saffron threads', unit: 'g', cost_per_unit: 95 });
    await countTo(branch.zamalek, saffron.id, 1000);
    await countTo(branch.zamalek, saffron.id, 2500);
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    const patches = watchRequests(page, 'PATCH', /\/catalog\//);
    await page.goto(`${shop.origin}/inventory/ingredients?branchId=${branch.zamalek}&ingredient=${saffron.id}`);
    const drawer = page.getByTestId('ingredient-drawer');
    await expect.poll(() => drawer.getByTestId('on-hand').textContent()).toBe('2,500 g');
    await drawer.getByRole('button', { name: en.drawer.edit }).click();
    const editor = page.getByTestId('ingredient-editor');
    const unit = editor.locator('.vm-select-field', { hasText: en.editor.unit }).locator('button');
    await unit.click();
    expect(await page.getByRole('listbox').getByRole('option').allTextContents()).toEqual(['g', 'kg']);
    await page.getByRole('option', { name: 'kg', exact: true }).click();
    await editor.getByText(en.editor.unitWarning).waitFor();
    await screenshot(page, 'inventory-editor-unit-en');
    await editor.getByRole('button', { name: en.common.save, exact: true }).click();
    await editor.waitFor({ state: 'detached' });
    expect(patches).toHaveLength(1);
    expect(patches[0]!.body).not.toHaveProperty('cost_per_unit');
    expect((await entryNamed('Saffron threads')).unit).toBe('kg');

    await page.goto(`${shop.origin}/inventory/ingredients?branchId=${branch.zamalek}&ingredient=${saffron.id}`);
    await expect.poll(() => drawer.getByTestId('on-hand').textContent()).toBe('2.5 kg');
    expect(await drawer.getByTestId('movement-balance').allTextContents()).toEqual(['Balance 2.5 kg', 'Balance 1 kg']);

    const eggs = await entryNamed('Eggs');
    await page.goto(`${shop.origin}/inventory/ingredients?branchId=${branch.zamalek}&ingredient=${eggs.id}`);
    await drawer.getByRole('button', { name: en.drawer.edit }).click();
    expect(await page.getByTestId('ingredient-editor').getByTestId('unit-locked').isDisabled()).toBe(true);
    await context.close();
  });

  it('after a failed reorder level, Save again creates nothing twice', async () => {
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    const errors = collectPageErrors(page);
    const posts = watchRequests(page, 'POST', /\/inventory\/orgs\/[^/]+\/(catalog|categories)$/);
    // The second branch's reorder level fails once, at the service, whatever id the new entry gets.
    await page.route(/\/api\/inventory\/orgs\/[^/]+\/catalog$/, async (route) => {
      if (route.request().method() !== 'POST') return route.continue();
      const response = await route.fetch();
      const created = (await response.json()) as Entry;
      await testSwitch('faults', { method: 'PUT', path: `/inventory/branches/${branch.maadi}/stock/${created.id}/par`, times: 1, status: 503 });
      await route.fulfill({ response });
    });
    await page.goto(`${shop.origin}/inventory/ingredients?branchId=${branch.zamalek}`);
    await page.getByRole('button', { name: en.ingredients.new }).click();
    const editor = page.getByTestId('ingredient-editor');
    await editor.getByLabel(en.editor.name, { exact: true }).fill('Sumac');
    await pickOption(page, editor.locator('.vm-select-field', { hasText: en.editor.category }).first().locator('button'), en.editor.newCategory);
    await editor.getByLabel(en.editor.categoryName).fill('Spices');
    await editor.getByTestId('pars-Zamalek').getByLabel(en.editor.reorderPoint).fill('100');
    await editor.getByTestId('pars-Zamalek').getByLabel(en.editor.orderUpTo).fill('500');
    await editor.getByTestId('pars-Maadi').getByLabel(en.editor.reorderPoint).fill('50');
    await editor.getByRole('button', { name: en.common.save, exact: true }).click();
    await page.locator('[data-sonner-toast][data-type="error"]').first().waitFor();
    expect(await editor.isVisible()).toBe(true);
    await editor.getByRole('button', { name: en.common.save, exact: true }).click();
    await editor.waitFor({ state: 'detached' });

    const sumacs = (await api<Entry[]>('GET', `/inventory/orgs/${shop.org}/catalog`)).filter((e) => e.name === 'Sumac');
    expect(sumacs).toHaveLength(1);
    expect((await api<{ name: string }[]>('GET', `/inventory/orgs/${shop.org}/categories`)).filter((c) => c.name === 'Spices')).toHaveLength(1);
    expect(posts.map((p) => new URL(p.url).pathname.split('/').pop())).toEqual(['categories', 'catalog']);
    for (const [b, min] of [[branch.zamalek, 100], [branch.maadi, 50]] as const) {
      const row = (await api<{ org_ingredient_id: string; par_min: number }[]>('GET', `/inventory/branches/${b}/stock`)).find((r) => r.org_ingredient_id === sumacs[0]!.id);
      expect(row?.par_min).toBe(min);
    }
    expect(pageProblems(errors).filter((e) => !e.includes('503'))).toEqual([]);
    await context.close();
  });
});

describe('inventory settings', () => {
  it('shows why a tolerance of −1 is refused and sends nothing; a used category asks where its ingredients go', async () => {
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    const puts = watchRequests(page, 'PUT', /\/settings$/);
    await page.goto(`${shop.origin}/inventory`);
    await page.waitForURL((u) => u.pathname === '/inventory/today');
    await page.goto(`${shop.origin}/inventory/items`);
    await page.waitForURL((u) => u.pathname === '/inventory/ingredients');
    await page.goto(`${shop.origin}/inventory/settings`);
    const tolerance = page.getByTestId('tolerance');
    const percent = tolerance.getByLabel(en.settings.tolerance.percent);
    await expect.poll(() => percent.inputValue()).toBe('10');
    await percent.fill('-1');
    await tolerance.getByRole('button', { name: en.common.save, exact: true }).click();
    await tolerance.getByText('0').first().waitFor();
    expect(await percent.getAttribute('aria-invalid')).toBe('true');
    expect(puts).toHaveLength(0);
    // The first write that goes out is the valid one: −1 was never sent.
    await percent.fill('12.5');
    await tolerance.getByRole('button', { name: en.common.save, exact: true }).click();
    await expect.poll(() => puts.length).toBeGreaterThanOrEqual(1);
    expect(puts).toHaveLength(1);
    expect(puts[0]!.body).toEqual({ stocktake_variance_threshold_pct: 12.5 });
    await api('PUT', `/inventory/orgs/${shop.org}/settings`, { stocktake_variance_threshold_pct: 10 });

    expect(await page.getByTestId('category-general').getByRole('button', { name: /Delete/ }).count()).toBe(0);
    await page.getByTestId('category-bakery').getByRole('button', { name: 'Delete Bakery' }).click();
    const dialog = page.getByTestId('delete-category');
    const confirm = dialog.getByRole('button', { name: en.settings.delete.confirm, exact: true });
    expect(await confirm.isDisabled()).toBe(true);
    await pickOption(page, dialog.getByTestId('move-to').locator('button'), 'General');
    expect(await confirm.isDisabled()).toBe(false);
    await screenshot(page, 'inventory-settings-delete-en');
    expect(await seriousViolations(page)).toEqual([]);
    await dialog.getByRole('button', { name: en.common.cancel }).click();
    await context.close();
  });
});

describe('in Arabic', () => {
  it('Maadi starts in its first run, counts the whole branch, and shows each screen right to left', async () => {
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin', { lang: 'ar' });
    const errors = collectPageErrors(page);
    await page.goto(`${shop.origin}/inventory/today?branchId=${branch.maadi}`);
    await page.getByTestId('first-run').waitFor();
    expect(await page.locator('html').getAttribute('dir')).toBe('rtl');
    await screenshot(page, 'inventory-today-ar');
    expect(await seriousViolations(page)).toEqual([]);

    await page.goto(`${shop.origin}/inventory/ingredients?branchId=${branch.maadi}`);
    await page.getByTestId('ingredients-table').locator('tbody tr').first().waitFor();
    await screenshot(page, 'inventory-ingredients-ar');
    expect(await seriousViolations(page)).toEqual([]);

    await page.goto(`${shop.origin}/inventory/counts?branchId=${branch.maadi}`);
    await page.getByTestId('count-first-run').getByRole('button', { name: ar.counts.firstRun.action }).click();
    await page.getByTestId('start-count').getByRole('button', { name: ar.counts.start.submit }).click();
    const line = page.locator('[data-testid="count-line"][data-ingredient="Oat milk"]');
    await line.locator('input').fill('4');
    // Nothing was on the books here: any figure differs from it and needs a reason.
    await expect.poll(() => line.textContent()).toContain(ar.counts.panel.flagged);
    await pickOption(page, line.getByTestId('reason-select').locator('button'), ar.counts.reasons.other);
    await screenshot(page, 'inventory-count-ar');
    expect(await seriousViolations(page)).toEqual([]);
    // The count is finalized with the service's clock held fourteen days back: that is its time.
    const fourteenDays = 1_209_600_000;
    const now = Date.now();
    await testSwitch('clock', { now_ms: now - fourteenDays, frozen: true });
    await page.getByRole('button', { name: ar.counts.panel.finalize }).click();
    await page.getByTestId('variance-report').waitFor();
    await testSwitch('clock', { frozen: false, now_ms: Date.now() });
    await screenshot(page, 'inventory-variance-report-ar');
    await page.keyboard.press('Escape');

    // Counted exactly fourteen days ago is not due yet; a millisecond later it is.
    const due = async (at: number) => {
      await page.clock.setFixedTime(at);
      await page.goto(`${shop.origin}/inventory/today?branchId=${branch.maadi}`);
      // The card shows nothing while its query runs and a dash without an answer: wait for the
      // figure itself, which only the finished query writes.
      const figure = page.getByTestId('card-due').locator('.vm-figure__value');
      let text = '';
      await expect.poll(async () => (text = (await figure.textContent()) ?? ''), { timeout: 15_000 }).toMatch(/[\d\u0660-\u0669]/);
      return Number(text.replace(/[\u0660-\u0669]/g, (d) => String(d.charCodeAt(0) - 0x0660)).replace(/[^\d]/g, ''));
    };
    const notYet = await due(now);
    expect(await due(now + 1)).toBe(notYet + 1);

    await page.goto(`${shop.origin}/inventory/settings`);
    await page.getByTestId('categories').locator('li').first().waitFor();
    await screenshot(page, 'inventory-settings-ar');
    expect(await seriousViolations(page)).toEqual([]);
    expect(pathOf(page)).toBe('/inventory/settings');
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  }, 150_000);
});
