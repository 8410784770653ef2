// Purchasing, transfers and waste against the real service and its demo shop, in English and
// Arabic: a purchase order from a low-stock row, an order received in two parts, sends held
// back by the stock they would take, a send recorded as received in one step, a short receipt,
// a retry after a failed dispatch, waste up to what is on hand, and the export ceiling.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import en from '../../site/i18n/en/features/inventory.json';
import ar from '../../site/i18n/ar/features/inventory.json';
import { collectPageErrors, screenshot, seriousViolations } from './harness';
import { api, closeShop, countTo, newIngredient, openShop, pickOption, shop, testSwitch, watchRequests } from './inventory-shop';
import { apiSend, pageProblems, signedIn } from './session';

const { branch } = shop;

interface Movement { movement_type: string; quantity: number; balance_after: number }
async function movements(branchId: string, ingredient: string): Promise<Movement[]> {
  const answer = await api<{ data: Movement[] } | Movement[]>('GET', `/inventory/branches/${branchId}/movements?org_ingredient_id=${ingredient}`);
  return Array.isArray(answer) ? answer : answer.data;
}
const onHand = async (branchId: string, ingredient: string) =>
  (await api<{ org_ingredient_id: string; on_hand: number }[]>('GET', `/inventory/branches/${branchId}/stock`)).find((r) => r.org_ingredient_id === ingredient)?.on_hand ?? 0;
/** Types into a searchable picker and takes the first option of that name. */
async function pickIngredient(page: Page, field: Locator, name: string) {
  await field.getByRole('combobox').fill(name);
  await page.getByRole('option').filter({ hasText: name }).first().click();
}
const toast = (page: Page, text: string) => page.locator('[data-sonner-toast]', { hasText: text }).first().waitFor();
const errorToast = (page: Page) => page.locator('[data-sonner-toast][data-type="error"]').first();
const selectField = (scope: Locator, label: string) => scope.locator('.vm-select-field', { hasText: label }).first().locator('button');

beforeAll(openShop);
afterAll(closeShop);

describe('purchasing', () => {
  it('orders from a low-stock row, with the typed total in whole piastres', async () => {
    // Reorder point 5, on hand 1.99: the suggestion is 3.01, and the order is for 4.
    const paste = await newIngredient({ name: 'Pistachio paste', unit: 'kg', cost_per_unit: 40000 });
    await api('PUT', `/inventory/branches/${branch.zamalek}/stock/${paste.id}/par`, { par_min: 5, par_max: null });
    await countTo(branch.zamalek, paste.id, 1.99);
    const low = await api<{ org_ingredient_id: string; suggested_qty: number }[]>('GET', `/reports/branches/${branch.zamalek}/low-stock`);
    expect(low.find((r) => r.org_ingredient_id === paste.id)?.suggested_qty).toBe(3.01);

    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    const errors = collectPageErrors(page);
    const posts = watchRequests(page, 'POST', /^\/api\/purchasing\/branches\/[^/]+\/orders$/);
    await page.goto(`${shop.origin}/inventory/today?branchId=${branch.zamalek}`);
    const row = page.getByRole('row').filter({ hasText: 'Pistachio paste' });
    await row.getByRole('button', { name: en.today.low.createPo }).click();
    const dialog = page.getByTestId('new-order');
    const line = dialog.getByTestId('order-line').first();
    await expect.poll(() => line.getByLabel(en.purchasing.order.ordered).inputValue()).toBe('4');
    expect(await line.getByTestId('line-total').inputValue()).toBe('1600.00');
    // 12.345 is 1,235 piastres, which over 4 kg is 3.087500 a kilogram.
    await line.getByTestId('line-total').fill('12.345');
    expect(await line.getByTestId('unit-cost').textContent()).toBe('3.087500');
    await screenshot(page, 'inventory-new-order-en');
    expect(await seriousViolations(page)).toEqual([]);

    // A second line with an ingredient and a quantity but no total holds the order back.
    await dialog.getByRole('button', { name: en.purchasing.order.addLine }).click();
    const second = dialog.getByTestId('order-line').nth(1);
    await pickIngredient(page, second, 'Sugar');
    await second.getByTestId('line-total').fill('');
    await second.getByLabel(en.purchasing.order.ordered).fill('2');
    await second.getByTestId('line-total').fill('');
    await second.getByText(en.purchasing.order.needsTotal).waitFor();
    const place = dialog.getByRole('button', { name: en.purchasing.order.place });
    expect(await place.isDisabled()).toBe(true);
    await second.getByRole('button', { name: en.purchasing.order.removeLine }).click();
    expect(await place.isDisabled()).toBe(false);
    await place.click();
    await toast(page, en.purchasing.order.created);
    expect(posts).toHaveLength(1);
    const sent = posts[0]!.body as { lines: { org_ingredient_id: string; quantity_ordered: number; line_cost: number }[] };
    expect(sent.lines).toEqual([expect.objectContaining({ org_ingredient_id: paste.id, quantity_ordered: 4, line_cost: 1235 })]);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  }, 90_000);

  it('receives 3 of 4 kg of a gram ingredient, then the rest; more than remains is refused', async () => {
    const vanilla = await newIngredient({ name: 'Vanilla pods', unit: 'g', cost_per_unit: 200 });
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    await page.goto(`${shop.origin}/inventory/purchasing?branchId=${branch.zamalek}`);
    await page.getByRole('button', { name: en.purchasing.newOrder }).click();
    const dialog = page.getByTestId('new-order');
    const line = dialog.getByTestId('order-line').first();
    await pickIngredient(page, line, 'Vanilla pods');
    await pickOption(page, selectField(line, en.purchasing.order.unit), 'kg');
    await line.getByLabel(en.purchasing.order.ordered).fill('4');
    expect(await line.getByTestId('line-total').inputValue()).toBe('8000.00');
    await line.getByTestId('line-total').fill('7600');
    await dialog.getByLabel(`${en.purchasing.order.reference} (${en.common.optional})`).fill('PO-VANILLA');
    await dialog.getByRole('button', { name: en.purchasing.order.place }).click();
    await toast(page, en.purchasing.order.created);

    const orders = page.getByTestId('orders-table');
    const row = orders.getByRole('row').filter({ hasText: 'PO-VANILLA' });
    await expect.poll(() => row.textContent()).toContain(en.purchasing.statuses.draft);
    await row.getByRole('button', { name: en.purchasing.place, exact: true }).click();
    await expect.poll(() => row.textContent()).toContain(en.purchasing.statuses.ordered);
    await screenshot(page, 'inventory-purchasing-en');
    expect(await seriousViolations(page)).toEqual([]);

    await row.getByRole('button', { name: en.purchasing.receive.submit, exact: true }).click();
    const receive = page.getByTestId('receive-order');
    const qty = receive.getByLabel(`Receiving of Vanilla pods`);
    await expect.poll(() => qty.inputValue()).toBe('4');
    await qty.fill('3');
    await screenshot(page, 'inventory-receive-order-en');
    expect(await seriousViolations(page)).toEqual([]);
    await receive.getByRole('button', { name: en.purchasing.receive.submit, exact: true }).click();
    await receive.waitFor({ state: 'detached' });
    await expect.poll(() => row.textContent()).toContain(en.purchasing.statuses.partially_received);
    expect((await movements(branch.zamalek, vanilla.id))[0]).toMatchObject({ movement_type: 'purchase_in', quantity: 3000, balance_after: 3000 });

    // More than the 1 kg that remains: refused, nothing received, the dialog keeps its figures.
    await row.getByRole('button', { name: en.purchasing.receiveRemaining }).click();
    await expect.poll(() => qty.inputValue()).toBe('1');
    await qty.fill('1.5');
    await receive.getByRole('button', { name: en.purchasing.receive.submit, exact: true }).click();
    await errorToast(page).waitFor();
    expect(await qty.inputValue()).toBe('1.5');
    expect(await movements(branch.zamalek, vanilla.id)).toHaveLength(1);
    await qty.fill('1');
    await receive.getByRole('button', { name: en.purchasing.receive.submit, exact: true }).click();
    await receive.waitFor({ state: 'detached' });
    await expect.poll(() => row.textContent()).toContain(en.purchasing.statuses.received);
    expect(await row.getByRole('button', { name: en.purchasing.receive.submit, exact: true }).count()).toBe(0);
    expect(await onHand(branch.zamalek, vanilla.id)).toBe(4000);

    // Viewed once received: nothing to receive, the history holds both deliveries.
    await row.click();
    await receive.waitFor();
    await expect.poll(() => qty.isDisabled()).toBe(true);
    expect(await receive.getByRole('button', { name: en.purchasing.receive.submit, exact: true }).count()).toBe(0);
    await receive.getByRole('tab', { name: en.purchasing.receive.history }).click();
    await expect.poll(() => receive.getByTestId('receipt').count()).toBe(2);
    await context.close();
  }, 120_000);
});

describe('transfers', () => {
  it('holds back a send above on hand, sends and receives in one step, and records a short receipt', async () => {
    const honey = (await api<{ id: string; name: string }[]>('GET', `/inventory/orgs/${shop.org}/catalog`)).find((e) => e.name === 'Honey')!;
    await countTo(branch.warehouse, honey.id, 20);
    const zamalekBefore = await onHand(branch.zamalek, honey.id);
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    const errors = collectPageErrors(page);
    await page.goto(`${shop.origin}/inventory/transfers?branchId=${branch.warehouse}`);
    await page.getByRole('button', { name: en.transfers.new }).click();
    const dialog = page.getByTestId('transfer-dialog');
    await pickOption(page, dialog.getByTestId('transfer-to').locator('button'), 'Zamalek');
    await pickIngredient(page, dialog.getByTestId('transfer-line').first(), 'Honey');
    await dialog.getByTestId('transfer-qty').fill('25');
    const sendNow = dialog.getByRole('button', { name: en.transfers.dialog.sendNow });
    await expect.poll(() => dialog.getByTestId('transfer-stock').textContent()).toContain('20');
    expect(await sendNow.isDisabled()).toBe(true);
    expect(await dialog.getByTestId('transfer-stock').getAttribute('class')).toContain('vm-inv-minus');
    await screenshot(page, 'inventory-transfer-above-en');
    expect(await seriousViolations(page)).toEqual([]);
    await dialog.getByRole('button', { name: en.transfers.dialog.saveDraft }).click();
    await toast(page, en.transfers.toasts.draft);
    await page.getByTestId('transfer-detail').waitFor();
    await page.keyboard.press('Escape');

    // The owner works at both ends: "It's already there" sends and receives in one save.
    await page.getByRole('button', { name: en.transfers.new }).click();
    await pickOption(page, dialog.getByTestId('transfer-to').locator('button'), 'Zamalek');
    await pickIngredient(page, dialog.getByTestId('transfer-line').first(), 'Honey');
    await dialog.getByTestId('transfer-qty').fill('2');
    await dialog.getByText(en.transfers.dialog.alreadyThere).click();
    await dialog.getByRole('button', { name: en.transfers.dialog.sendAndReceive }).click();
    await toast(page, en.transfers.toasts.received);
    expect((await movements(branch.warehouse, honey.id))[0]).toMatchObject({ movement_type: 'transfer_out', quantity: -2, balance_after: 18 });
    expect((await movements(branch.zamalek, honey.id))[0]).toMatchObject({ movement_type: 'transfer_in', quantity: 2, balance_after: zamalekBefore + 2 });
    await page.keyboard.press('Escape');

    // 10 sent, 9.5 arrive: short by 0.5 and lost in transit; 10.5 would need a note.
    const sent = await api<{ id: string; reference: string }>('POST', '/inventory/transfers', {
      source_branch_id: branch.warehouse, destination_branch_id: branch.zamalek, request: false, lines: [{ org_ingredient_id: honey.id, quantity: 10 }], note: null,
    });
    await api('POST', `/inventory/transfers/${sent.id}/dispatch`);
    await page.goto(`${shop.origin}/inventory/transfers?branchId=${branch.zamalek}&tab=dispatched`);
    await page.getByTestId('transfers-table').getByRole('row').filter({ hasText: sent.reference }).click();
    const detail = page.getByTestId('transfer-detail');
    await detail.getByRole('button', { name: en.transfers.detail.receive, exact: true }).click();
    const receive = page.getByTestId('receive-transfer');
    const arrived = receive.getByTestId('received-qty');
    await arrived.fill('10.5');
    const confirm = receive.getByRole('button', { name: en.transfers.detail.receive, exact: true });
    await expect.poll(() => confirm.isDisabled()).toBe(true);
    await receive.getByText(en.transfers.receive.why).waitFor();
    await arrived.fill('9.5');
    await receive.getByText('Short by 0.5 kg').waitFor();
    expect(await confirm.isDisabled()).toBe(false);
    await screenshot(page, 'inventory-transfer-receive-en');
    expect(await seriousViolations(page)).toEqual([]);
    await confirm.click();
    await toast(page, en.transfers.toasts.received);
    await expect.poll(() => detail.textContent()).toContain('Lost in transit: ');
    await screenshot(page, 'inventory-transfer-lost-en');
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  }, 120_000);

  it('after a failed dispatch, Send now again sends the same transfer', async () => {
    const cocoa = (await api<{ id: string; name: string }[]>('GET', `/inventory/orgs/${shop.org}/catalog`)).find((e) => e.name === 'Cocoa powder')!;
    await countTo(branch.warehouse, cocoa.id, 8);
    const count = async () => (await api<{ total: number }>('GET', `/inventory/branches/${branch.warehouse}/transfers?limit=1&offset=0`)).total;
    const before = await count();
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    // The created transfer's dispatch fails once, at the service.
    await page.route(/\/api\/inventory\/transfers$/, async (route) => {
      if (route.request().method() !== 'POST') return route.continue();
      const response = await route.fetch();
      const created = (await response.json()) as { id: string };
      await testSwitch('faults', { method: 'POST', path: `/inventory/transfers/${created.id}/dispatch`, times: 1, status: 503 });
      await route.fulfill({ response });
    });
    await page.goto(`${shop.origin}/inventory/transfers?branchId=${branch.warehouse}`);
    await page.getByRole('button', { name: en.transfers.new }).click();
    const dialog = page.getByTestId('transfer-dialog');
    await pickOption(page, dialog.getByTestId('transfer-to').locator('button'), 'Maadi');
    await pickIngredient(page, dialog.getByTestId('transfer-line').first(), 'Cocoa powder');
    await dialog.getByTestId('transfer-qty').fill('3');
    const sendNow = dialog.getByRole('button', { name: en.transfers.dialog.sendNow });
    await sendNow.click();
    await errorToast(page).waitFor();
    expect(await dialog.isVisible()).toBe(true);
    await sendNow.click();
    await toast(page, en.transfers.toasts.sent);
    await dialog.waitFor({ state: 'detached' });
    expect(await count()).toBe(before + 1);
    expect(await onHand(branch.warehouse, cocoa.id)).toBe(5);
    await context.close();
  }, 90_000);
});

describe('waste', () => {
  it('takes exactly what is on hand and no more, and shows it today and by reason', async () => {
    const cream = await newIngredient({ name: 'Clotted cream', unit: 'kg', cost_per_unit: 30000 });
    await countTo(branch.zamalek, cream.id, 2.5);
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    const errors = collectPageErrors(page);
    await page.goto(`${shop.origin}/inventory/waste?branchId=${branch.zamalek}`);
    await page.getByTestId('waste-table').locator('tbody tr').first().waitFor();
    await screenshot(page, 'inventory-waste-en');
    expect(await seriousViolations(page)).toEqual([]);
    await page.getByRole('button', { name: en.waste.dialog.title }).click();
    const dialog = page.getByTestId('waste-dialog');
    await pickIngredient(page, dialog.getByTestId('waste-ingredient'), 'Clotted cream');
    const record = dialog.getByRole('button', { name: en.waste.dialog.submit });
    await dialog.getByTestId('waste-quantity').fill('2.5001');
    await dialog.getByText(en.waste.dialog.aboveOnHand).waitFor();
    expect(await record.isDisabled()).toBe(true);
    // The service refuses it too.
    const refused = await apiSend(shop.origin, shop.token, 'POST', `/inventory/branches/${branch.zamalek}/waste`, { org_ingredient_id: cream.id, quantity: 2.5001, reason: 'spoiled', note: null });
    expect(refused.status).toBe(422);
    await dialog.getByTestId('waste-quantity').fill('2.5');
    await pickOption(page, selectField(dialog, en.waste.dialog.reason), en.waste.reasons.spoiled);
    await screenshot(page, 'inventory-waste-dialog-en');
    expect(await seriousViolations(page)).toEqual([]);
    await record.click();
    await toast(page, en.waste.dialog.done);
    expect(await onHand(branch.zamalek, cream.id)).toBe(0);
    await expect.poll(() => page.getByTestId('waste-table').locator('tbody tr').first().textContent()).toContain('Clotted cream');
    await expect.poll(() => page.getByTestId('waste-by-reason').textContent()).toContain(en.waste.reasons.spoiled);

    await page.goto(`${shop.origin}/inventory/today?branchId=${branch.zamalek}`);
    await expect.poll(() => page.getByTestId('todays-waste').textContent()).toContain('Clotted cream');
    await screenshot(page, 'inventory-today-en');
    expect(await seriousViolations(page)).toEqual([]);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  }, 90_000);

  it('refuses to export more than a browser-built spreadsheet holds', async () => {
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin');
    // A waste log of 50,001 entries, as the service would report it to an export.
    await page.route(/\/api\/inventory\/branches\/[^/]+\/waste\?/, async (route) => {
      if (route.request().headers()['x-velmora-export'] !== '1') return route.continue();
      await route.fulfill({ json: { data: [], total: 50_001 } });
    });
    await page.goto(`${shop.origin}/inventory/waste?branchId=${branch.zamalek}`);
    await page.getByTestId('waste-table').locator('tbody tr').first().waitFor();
    await page.getByRole('button', { name: /Export/ }).first().click();
    await page.locator('[data-sonner-toast]', { hasText: 'That is about 50,001 rows, and a spreadsheet built in the browser tops out around 50,000.' }).waitFor();
    await context.close();
  });
});

describe('in Arabic', () => {
  it('shows purchasing, transfers and waste right to left, and records waste', async () => {
    const { context, page } = await signedIn(shop.browser, shop.origin, 'org_admin', { lang: 'ar' });
    const errors = collectPageErrors(page);
    await page.goto(`${shop.origin}/inventory/purchasing?branchId=${branch.zamalek}`);
    await page.getByTestId('orders-table').locator('tbody tr').first().waitFor();
    expect(await page.locator('html').getAttribute('dir')).toBe('rtl');
    await screenshot(page, 'inventory-purchasing-ar');
    expect(await seriousViolations(page)).toEqual([]);
    await page.getByRole('tab', { name: ar.purchasing.tabs.reorder }).click();
    await page.getByTestId('reorder-group').first().waitFor();
    await page.getByTestId('reorder-group').first().getByRole('button', { name: ar.purchasing.reorder.create }).click();
    await page.getByTestId('new-order').getByTestId('order-line').first().waitFor();
    await screenshot(page, 'inventory-new-order-ar');
    expect(await seriousViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');

    await page.goto(`${shop.origin}/inventory/transfers?branchId=${branch.warehouse}`);
    await page.getByTestId('transfers-table').locator('tbody tr').first().waitFor();
    await screenshot(page, 'inventory-transfers-ar');
    expect(await seriousViolations(page)).toEqual([]);
    await page.getByTestId('transfers-table').locator('tbody tr').first().click();
    await page.getByTestId('transfer-detail').waitFor();
    await screenshot(page, 'inventory-transfer-detail-ar');
    expect(await seriousViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');

    const figs = await newIngredient({ name: 'Dried figs', unit: 'kg', cost_per_unit: 15000 });
    await countTo(branch.zamalek, figs.id, 3);
    await page.goto(`${shop.origin}/inventory/waste?branchId=${branch.zamalek}`);
    await page.getByTestId('waste-table').locator('tbody tr').first().waitFor();
    await page.getByRole('button', { name: ar.waste.dialog.title }).click();
    const dialog = page.getByTestId('waste-dialog');
    await pickIngredient(page, dialog.getByTestId('waste-ingredient'), 'Dried figs');
    await dialog.getByTestId('waste-quantity').fill('1');
    await pickOption(page, selectField(dialog, ar.waste.dialog.reason), ar.waste.reasons.damaged);
    await screenshot(page, 'inventory-waste-dialog-ar');
    expect(await seriousViolations(page)).toEqual([]);
    await dialog.getByRole('button', { name: ar.waste.dialog.submit }).click();
    await toast(page, ar.waste.dialog.done);
    expect(await onHand(branch.zamalek, figs.id)).toBe(2);
    await expect.poll(() => page.getByTestId('waste-by-reason').textContent()).toContain(ar.waste.reasons.damaged);
    await screenshot(page, 'inventory-waste-ar');
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  }, 150_000);
});
