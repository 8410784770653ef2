// The menu screen, its dialogs and the recipe bases against the real service and its demo
// shop, in English and Arabic: costs from the core on cards and in the builder, pasted rows
// with a failing request and its retry, branch availability, the category order by
// keyboard (and back when the save fails), a base's lines alone, and the item dialog's
// add-ons leaving the other groups' rules alone.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { collectPageErrors, screenshot, startService, type Language, type Service } from './harness';
import { apiLogin, launchChromium, pageProblems, signedIn } from './session';
import { axeProblems } from './axe';

let service: Service;
let browser: Browser;
let token = '';
let zamalek = '';

beforeAll(async () => {
  service = await startService(['--test-switches']);
  browser = await launchChromium();
  token = (await apiLogin(service.origin, 'org_admin')).token;
  const branches = (await api('GET', '/branches')).body as { id: string; name: string }[];
  zamalek = branches.find((b) => b.name === 'Zamalek')!.id;
}, 120_000);

afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

async function api(method: string, path: string, body?: unknown): Promise<{ status: number; body: any }> {
  const answer = await fetch(`${service.origin}/api${path}`, {
    method,
    headers: { authorization: `Bearer ${token}`, 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: answer.status, body: await answer.json().catch(() => null) };
}

async function fault(method: string, path: string, times = 1): Promise<void> {
  await fetch(`${service.origin}/__test/faults`, { method: 'POST', body: JSON.stringify({ method, path, times, status: 500 }) });
}

async function itemNamed(name: string): Promise<any> {
  const list = (await api('GET', `/menu-items?per_page=500&search=${encodeURIComponent(name)}`)).body.data as any[];
  return list.find((i) => i.name === name);
}

async function open(lang: Language, path: string): Promise<{ page: Page; errors: string[]; close: () => Promise<void> }> {
  const { context, page } = await signedIn(browser, service.origin, 'org_admin', { lang });
  const errors = collectPageErrors(page);
  await page.goto(`${service.origin}${path}`);
  return { page, errors, close: () => context.close() };
}

const card = (page: Page, name: string) => page.getByRole('article', { name, exact: true });

describe.each(['en', 'ar'] as const)('the menu screen in %s', (lang) => {
  it('shows each size with its food cost from the core, and the builder agrees', async () => {
    const { page, errors, close } = await open(lang, '/menu/items?q=latte');
    const latte = card(page, lang === 'ar' ? 'لاتيه' : 'Latte');
    await latte.waitFor();
    await expect.poll(() => latte.getByTestId('food-cost-chip').count()).toBe(3);
    const m = latte.locator('.menu-costline').filter({ hasText: 'M' });
    await expect.poll(() => m.textContent()).toContain('27.73');
    expect(await m.getByTestId('food-cost-chip').textContent()).toMatch(/37/);
    expect(await page.getByTestId('tax-hint').textContent()).toContain('14');
    expect(await axeProblems(page)).toEqual([]);
    await screenshot(page, `menu-items-${lang}`);

    await latte.getByRole('button', { name: lang === 'ar' ? /إجراءات/ : /Actions for/ }).click();
    await page.getByRole('menuitem', { name: lang === 'ar' ? 'تعديل' : 'Edit', exact: true }).click();
    const dialog = page.getByTestId('item-dialog');
    await dialog.getByTestId('recipe-builder').waitFor();
    const mSize = dialog.getByTestId('recipe-size').filter({ has: page.getByRole('heading', { name: 'M', exact: true }) });
    await expect.poll(() => mSize.getByTestId('recipe-cost').textContent()).toContain('27.73');
    expect(await axeProblems(page)).toEqual([]);
    await screenshot(page, `menu-item-dialog-${lang}`);
    expect(pageProblems(errors)).toEqual([]);
    await close();
  });

  it('lists the recipe bases and opens one', async () => {
    const { page, errors, close } = await open(lang, '/menu/bases');
    await page.getByTestId('bases-list').waitFor();
    expect(await axeProblems(page)).toEqual([]);
    await page.getByRole('button', { name: lang === 'ar' ? /^تعديل:/ : /^Edit:/ }).first().click();
    await page.getByTestId('base-dialog').waitFor();
    expect(await axeProblems(page)).toEqual([]);
    await screenshot(page, `menu-base-dialog-${lang}`);
    expect(pageProblems(errors)).toEqual([]);
    await close();
  });
});

describe('the menu screen', () => {
  it('hides the chip and warns when an ingredient has no cost', async () => {
    const made = (await api('POST', '/menu-items', { name: 'Cardamom probe', base_price: 7500 })).body;
    const studio = (await api('GET', `/menu-items/${(await itemNamed('Turkish Coffee')).id}/studio`)).body;
    const cardamom = studio.sizes[0].recipe.find((l: any) => l.ingredient_name === 'Cardamom').ingredient_id;
    const beans = studio.sizes[0].recipe.find((l: any) => l.ingredient_name === 'Espresso beans').ingredient_id;
    expect((await api('PUT', `/menu-item-sizes/${made.sizes[0].id}/recipe`, { lines: [{ ingredient_id: beans, quantity: 18, unit: 'g' }, { ingredient_id: cardamom, quantity: 1, unit: 'g' }] })).status).toBe(200);
    const { page, close } = await open('en', '/menu/items?q=cardamom');
    const probe = card(page, 'Cardamom probe');
    await probe.getByRole('img', { name: 'Add ingredient costs to compute this' }).waitFor();
    expect(await probe.getByTestId('food-cost-chip').count()).toBe(0);
    await close();
  });

  it('creates pasted rows, reports a failed one and retries exactly it', async () => {
    const { page, close } = await open('en', '/menu/items');
    await page.getByRole('button', { name: 'Paste rows' }).click();
    const dialog = page.getByTestId('paste-rows');
    await dialog.locator('textarea').fill('Latte\t45\t hot coffee \nMocha\tx\nTea\t20\tNope');
    await dialog.getByRole('button', { name: 'Next' }).click();
    expect(await dialog.getByTestId('paste-summary').textContent()).toBe('1 of 3 rows are valid');
    await dialog.getByRole('button', { name: 'Back' }).click();
    await dialog.locator('textarea').fill('Pasted flat white\t55\tHot coffee\nPasted cortado\t50\tHot coffee');
    await dialog.getByRole('button', { name: 'Next' }).click();
    expect(await dialog.getByTestId('paste-summary').textContent()).toBe('2 of 2 rows are valid');

    await fault('POST', '/menu-items', 1);
    const posts: string[] = [];
    page.on('request', (r) => {
      if (r.method() === 'POST' && new URL(r.url()).pathname === '/api/menu-items') posts.push(r.postData() ?? '');
    });
    await dialog.getByRole('button', { name: 'Create 2' }).click();
    const toast = page.getByText('Created 1, 1 failed');
    await toast.waitFor();
    expect(posts).toHaveLength(2);
    await page.getByRole('button', { name: 'Retry failed' }).click();
    await page.getByText('Created 1 item').waitFor();
    expect(posts).toHaveLength(3);
    const names = ((await api('GET', '/menu-items?per_page=500&search=pasted')).body.data as any[]).map((i) => i.name).sort();
    expect(names).toEqual(['Pasted cortado', 'Pasted flat white']);
    await close();
  });

  it('switches an item off and on at a branch, keeping the branch price', async () => {
    const latte = await itemNamed('Latte');
    const m = latte.sizes.find((s: any) => s.label === 'M').id;
    const l = latte.sizes.find((s: any) => s.label === 'L').id;
    const label = new Map<string, string>(latte.sizes.map((s: any) => [s.id, s.label]));
    expect((await api('PUT', '/menu-price-overrides', { scope: 'branch', branch_id: zamalek, target_type: 'menu_item_size', target_id: m, price: 7000 })).status).toBe(200);
    const { page, close } = await open('en', `/menu/items?q=latte&branchId=${zamalek}`);
    const writes: string[] = [];
    page.on('request', (r) => {
      if (new URL(r.url()).pathname === '/api/menu-price-overrides') writes.push(`${r.method()} ${label.get(JSON.parse(r.postData() ?? '{}').target_id)}`);
    });
    const toggle = card(page, 'Latte').getByRole('switch', { name: 'Available at this branch' });
    await toggle.click({ force: true });
    await expect.poll(async () => (await api('GET', `/branch-menu-overrides?branch_id=${zamalek}`)).body.find((o: any) => o.menu_item_id === latte.id)?.is_available).toBe(false);
    const studio = (await api('GET', `/menu-items/${latte.id}/studio`)).body;
    const at = studio.availability.branches.find((b: any) => b.branch_id === zamalek).sizes;
    expect(at.find((s: any) => s.size_id === m)).toMatchObject({ price: 7000, is_available: false });
    expect(at.find((s: any) => s.size_id === l)).toMatchObject({ price: null, is_available: false });
    writes.length = 0;
    await toggle.click({ force: true });
    await expect.poll(() => writes.length).toBe(3);
    // M keeps its price of 70.00; S and L have none here, so their overrides go.
    expect(writes.sort()).toEqual(['DELETE L', 'DELETE S', 'PUT M']);
    await close();
  });

  it('moves a category by keyboard for good, and puts it back when the save fails', async () => {
    const before = ((await api('GET', '/categories')).body as any[]).map((c) => c.name);
    const { page, close } = await open('en', '/menu/items?tab=categories');
    await page.getByRole('button', { name: 'Reorder' }).click();
    const handle = page.getByRole('button', { name: `Drag "${before[0]}" to reorder` });
    await handle.focus();
    await page.keyboard.press('Space');
    await expect.poll(() => handle.getAttribute('aria-pressed')).toBe('true');
    await page.keyboard.press('ArrowDown');
    await page.getByText(`${before[0]} is over position 2.`).waitFor({ state: 'attached' });
    await page.keyboard.press('Space');
    const moved = [before[1], before[0], ...before.slice(2)];
    await expect.poll(async () => ((await api('GET', '/categories')).body as any[]).map((c) => c.name)).toEqual(moved);
    await page.reload();
    await page.getByRole('button', { name: 'Reorder' }).click();
    await expect.poll(() => page.getByTestId('reorder-row').allTextContents()).toEqual(moved);

    await fault('PUT', '/categories/order', 1);
    await page.getByRole('button', { name: `Move down: ${moved[0]}` }).click();
    await expect.poll(() => page.getByTestId('reorder-row').allTextContents()).toEqual(moved);
    expect(((await api('GET', '/categories')).body as any[]).map((c) => c.name)).toEqual(moved);
    await page.getByRole('button', { name: `Move up: ${moved[1]}` }).click();
    await expect.poll(async () => ((await api('GET', '/categories')).body as any[]).map((c) => c.name)).toEqual(before);
    await close();
  });

  it('saves only the lines of a base whose names did not change', async () => {
    const beans = (await api('GET', `/menu-items/${(await itemNamed('Latte')).id}/studio`)).body.sizes[0].recipe.find((l: any) => l.ingredient_name === 'Espresso beans').ingredient_id;
    const base = (await api('POST', '/recipe-bases', { name: 'Ristretto', lines: [{ size_label: null, ingredient_id: beans, quantity: 14, unit: 'g' }] })).body;
    const sizes = (await itemNamed('Hot Chocolate')).sizes as any[];
    for (const s of sizes) await api('PUT', `/menu-item-sizes/${s.id}/base`, { base_id: base.id });
    const { page, close } = await open('en', '/menu/bases');
    const sent: string[] = [];
    page.on('request', (r) => {
      if (new URL(r.url()).pathname.startsWith('/api/recipe-bases/') && r.method() !== 'GET') sent.push(`${r.method()} ${new URL(r.url()).pathname.endsWith('/lines') ? 'lines' : 'base'}`);
    });
    await page.getByRole('button', { name: 'Edit: Ristretto' }).click();
    const dialog = page.getByTestId('base-dialog');
    await dialog.getByText('Affects 1 items / 3 sizes').waitFor();
    await dialog.getByRole('textbox', { name: /Espresso beans, All sizes/ }).fill('16');
    await dialog.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Base saved · 3 sizes updated').waitFor();
    expect(sent).toEqual(['PUT lines']);
    await close();
  });

  it('changes only the add-on groups an item offers, keeping Milk required', async () => {
    const { page, close } = await open('en', '/menu/items?q=latte');
    const latte = card(page, 'Latte');
    await latte.getByRole('button', { name: /Actions for Latte/ }).click();
    await page.getByRole('menuitem', { name: 'Edit', exact: true }).click();
    const dialog = page.getByTestId('item-dialog');
    await dialog.getByRole('button', { name: 'Remove Caramel' }).click();
    await dialog.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Changes saved').first().waitFor();
    const groups = (await api('GET', `/menu-items/${(await itemNamed('Latte')).id}/studio`)).body.modifier_groups as any[];
    const milk = groups.find((g) => g.name === 'Milk');
    expect(milk).toMatchObject({ is_required: true, min: 1, max: 1 });
    const syrups = groups.find((g) => g.name === 'Syrups');
    expect(syrups.options.filter((o: any) => o.included).map((o: any) => o.name)).toEqual(['Vanilla', 'Hazelnut']);
    expect(groups.map((g) => g.name)).toEqual(['Milk', 'Beans', 'Syrups', 'Extras']);
    await close();
  });
});
