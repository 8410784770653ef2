// The demo shop the inventory flows run against: the service with its test switches, a
// browser, the owner's token, the organisation and its three locations, and the few writes the
// flows make through the service to set up what the screens then show.
import type { Browser, Locator, Page, Request } from 'playwright-core';
import { startService, type Service } from './harness';
import { apiLogin, apiSend, launchChromium } from './session';

export const shop = {
  service: null as unknown as Service,
  browser: null as unknown as Browser,
  origin: '',
  token: '',
  org: '',
  branch: { zamalek: '', maadi: '', warehouse: '' },
};

export async function openShop(): Promise<void> {
  shop.service = await startService(['--test-switches']);
  shop.origin = shop.service.origin;
  shop.browser = await launchChromium();
  shop.token = (await apiLogin(shop.origin, 'org_admin')).token;
  shop.org = (await api<{ org_id: string }>('GET', '/auth/me')).org_id;
  for (const b of await api<{ id: string; name: string; kind: string }[]>('GET', '/branches?include_warehouses=true')) {
    if (b.name === 'Zamalek') shop.branch.zamalek = b.id;
    if (b.name === 'Maadi') shop.branch.maadi = b.id;
    if (b.kind === 'warehouse') shop.branch.warehouse = b.id;
  }
}

export async function closeShop(): Promise<void> {
  await shop.browser?.close();
  await shop.service?.stop();
}

/** A request as the owner; anything but success fails the flow. */
export async function api<T = Record<string, unknown>>(method: string, path: string, body?: unknown): Promise<T> {
  const answer = await apiSend<T>(shop.origin, shop.token, method, path, body);
  if (answer.status >= 300) throw new Error(`${method} ${path}: ${answer.status} ${JSON.stringify(answer.body)}`);
  return answer.body;
}

export interface Entry { id: string; name: string; unit: string }
export const newIngredient = (body: Record<string, unknown>) => api<Entry>('POST', `/inventory/orgs/${shop.org}/catalog`, body);
export const entryNamed = async (name: string) => (await api<Entry[]>('GET', `/inventory/orgs/${shop.org}/catalog`)).find((e) => e.name === name)!;

/** Brings book stock to `qty` with a one-item count, as a manager at the shelf would. */
export async function countTo(branchId: string, ingredient: string, qty: number): Promise<void> {
  const count = await api<{ id: string }>('POST', `/stocktakes/branches/${branchId}`, { org_ingredient_ids: [ingredient] });
  await api('PUT', `/stocktakes/${count.id}/items`, { items: [{ org_ingredient_id: ingredient, counted_qty: qty, variance_reason: 'other' }] });
  await api('POST', `/stocktakes/${count.id}/finalize`);
}

/** Sets one of the service's test switches (faults, clock). */
export const testSwitch = (path: string, body: unknown) =>
  fetch(`${shop.origin}/__test/${path}`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) });

/** The requests a page sends whose method and path match, as they go out. */
export function watchRequests(page: Page, method: string, path: RegExp) {
  const seen: { request: Request; body: unknown; url: string }[] = [];
  page.on('request', (r: Request) => {
    if (r.method() === method && path.test(new URL(r.url()).pathname)) seen.push({ request: r, body: r.postDataJSON(), url: r.url() });
  });
  return seen;
}

/** When the page last took typing, by the page's own clock (compare with a request's start time). */
export async function watchTyping(page: Page): Promise<() => Promise<number>> {
  await page.evaluate(() => document.addEventListener('input', () => ((window as unknown as { lastInputAt: number }).lastInputAt = Date.now()), true));
  return () => page.evaluate(() => (window as unknown as { lastInputAt: number }).lastInputAt);
}

/** Opens a select (its trigger) and picks the option of that name from its list. */
export async function pickOption(page: Page, trigger: Locator, name: string): Promise<void> {
  await trigger.click();
  await page.getByRole('listbox').getByRole('option', { name, exact: true }).click();
}
