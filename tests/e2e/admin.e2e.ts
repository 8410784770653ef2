// Administration against the real service and its demo shops, in English and Arabic: the
// operator's register of shops and its wizard, and the shop's branches and warehouses.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page, Request } from 'playwright-core';
import en from '../../site/i18n/en/features/admin.json';
import ar from '../../site/i18n/ar/features/admin.json';
import { collectPageErrors, screenshot, seriousViolations, startService, type Service } from './harness';
import { apiLogin, apiSend, launchChromium, pageProblems, signedIn, type DemoRole } from './session';

let service: Service;
let browser: Browser;
const tokens: Partial<Record<DemoRole, string>> = {};

async function api<T = Record<string, unknown>>(role: DemoRole, method: string, path: string, body?: unknown): Promise<T> {
  tokens[role] ??= (await apiLogin(service.origin, role)).token;
  const answer = await apiSend<T>(service.origin, tokens[role]!, method, path, body);
  if (answer.status >= 300) throw new Error(`${method} ${path}: ${answer.status} ${JSON.stringify(answer.body)}`);
  return answer.body;
}

/** The JSON bodies a page sends whose method and path match, in order. */
function watchBodies(page: Page, method: string, path: RegExp) {
  const seen: Record<string, unknown>[] = [];
  page.on('request', (r: Request) => {
    if (r.method() === method && path.test(new URL(r.url()).pathname)) seen.push(r.postDataJSON() as Record<string, unknown>);
  });
  return seen;
}

/** A signed-in page that reports a missing element within seconds, not at the test's end. */
async function open(role: DemoRole, lang: 'en' | 'ar' = 'en') {
  const session = await signedIn(browser, service.origin, role, { lang });
  session.page.setDefaultTimeout(10_000);
  return session;
}
const poll = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 10_000 });

/** A label as it starts: an edited field's label carries the unsaved mark after it. */
const labelled = (label: string) => new RegExp(`^${label.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`);
/** The control of a labelled field inside the element with the test id. */
const field = (page: Page, scope: string, label: string) => page.getByTestId(scope).getByLabel(labelled(label)).first();
/** The message shown under a labelled field. */
const fieldError = (page: Page, scope: string, label: string) =>
  page.getByTestId(scope).locator('.vm-field', { has: page.locator('label', { hasText: labelled(label) }) }).locator('.vm-field__error');

beforeAll(async () => {
  service = await startService(['--test-switches']);
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

describe('the register of shops', () => {
  it('is for operators only: the owner sees the restricted panel', async () => {
    const { context, page } = await open('org_admin');
    await page.goto(`${service.origin}/orgs`);
    await poll(() => page.locator('#vm-main').textContent()).toContain(en.orgs.restricted);
    expect(await page.getByTestId('orgs-table').count()).toBe(0);
    await context.close();
  });

  it.each(['en', 'ar'] as const)('opens a shop with its branch and owner through the wizard (%s)', async (lang) => {
    const t = lang === 'en' ? en : ar;
    const slug = `nile-roasters-${lang}`;
    const { context, page } = await open('super_admin', lang);
    const errors = collectPageErrors(page);
    const provisions = watchBodies(page, 'POST', /^\/api\/orgs\/provision$/);
    await page.goto(`${service.origin}/orgs`);
    await poll(() => page.getByTestId('orgs-table').locator('tbody tr').count()).toBeGreaterThan(1);
    await screenshot(page, `admin-orgs-${lang}`);
    expect(await seriousViolations(page)).toEqual([]);

    await page.getByRole('button', { name: t.common.new, exact: true }).click();
    const wizard = page.getByTestId('org-wizard');
    await wizard.waitFor();
    // The name writes the slug: runs of spaces become one hyphen, the rest of the alphabet goes.
    await field(page, 'org-wizard', t.orgDialog.name).fill('Bean &  Leaf Café');
    await poll(() => field(page, 'org-wizard', t.orgDialog.slug).inputValue()).toBe('bean--leaf-caf');
    // "Next" holds on the step's own missing fields.
    await wizard.getByRole('button', { name: t.common.next }).click();
    await poll(() => wizard.textContent()).toContain(t.wizard.templateRequired);
    await wizard.getByText(lang === 'en' ? 'Café' : 'مقهى', { exact: true }).click();
    expect(await wizard.getByRole('radio', { name: lang === 'en' ? 'Café' : 'مقهى' }).isChecked()).toBe(true);

    // A slug another shop holds: the service's clash brings the wizard back to "Business".
    await field(page, 'org-wizard', t.orgDialog.slug).fill('bean-there');
    await wizard.getByRole('button', { name: t.common.next }).click();
    await field(page, 'org-wizard', t.wizard.branchName).fill('Garden City');
    await wizard.getByRole('button', { name: t.common.next }).click();
    await field(page, 'org-wizard', t.wizard.ownerName).fill('Nour Adel');
    await field(page, 'org-wizard', t.wizard.email).fill(`nour@${slug}.example`);
    await field(page, 'org-wizard', t.wizard.password).fill('roasting-2026');
    await field(page, 'org-wizard', t.wizard.pin).fill('12a34');
    await wizard.getByRole('button', { name: t.common.create }).click();
    await poll(() => fieldError(page, 'org-wizard', t.wizard.pin).textContent()).toBe(t.wizard.pinInvalid);
    await field(page, 'org-wizard', t.wizard.pin).fill('');
    await screenshot(page, `admin-wizard-owner-${lang}`);
    await wizard.getByRole('button', { name: t.common.create }).click();
    await poll(() => field(page, 'org-wizard', t.orgDialog.slug).isVisible()).toBe(true);
    await poll(() => fieldError(page, 'org-wizard', t.orgDialog.slug).textContent()).toMatch(lang === 'en' ? /slug/i : /slug|الرابط/);
    expect(await wizard.textContent()).toContain(t.wizard.steps.business);
    await screenshot(page, `admin-wizard-slug-clash-${lang}`);

    // A free slug goes through; the body carries the fraction and leaves empty options out.
    await field(page, 'org-wizard', t.orgDialog.slug).fill(slug);
    await field(page, 'org-wizard', t.orgDialog.taxRate).fill('14');
    await wizard.getByRole('button', { name: t.common.next }).click();
    await wizard.getByRole('button', { name: t.common.next }).click();
    await wizard.getByRole('button', { name: t.common.create }).click();
    await wizard.waitFor({ state: 'detached' });
    const sent = provisions.at(-1)!;
    expect(sent).toMatchObject({ slug, tax_rate: 0.14, currency_code: 'EGP', timezone: 'Africa/Cairo', branch: { name: 'Garden City' } });
    expect(sent.branch).not.toHaveProperty('address');
    expect(sent.owner).not.toHaveProperty('pin');

    // It is listed under "By Velmora", and its owner signs in.
    await page.goto(`${service.origin}/orgs?source=admin&q=${slug}`);
    await poll(() => page.getByTestId('orgs-table').locator('tbody').textContent()).toContain('Bean &  Leaf Café');
    const owner = await fetch(`${service.origin}/api/auth/login`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ email: `nour@${slug}.example`, password: 'roasting-2026' }),
    });
    expect(owner.status).toBe(200);
    await page.goto(`${service.origin}/orgs?source=self&q=${slug}`);
    await poll(() => page.getByTestId('orgs-table').textContent()).toContain(t.orgs.empty);
    // The browser's own note on the slug's 409 is the only one.
    expect(pageProblems(errors).filter((e) => !e.includes('status of 409'))).toEqual([]);
    await context.close();
  }, 120_000);

  it('edits a shop: percent typed, fraction kept, an http link refused under its field', async () => {
    const { context, page } = await open('super_admin');
    const patches = watchBodies(page, 'PATCH', /^\/api\/orgs\/[^/]+$/);
    const shop = (await api<{ id: string; slug: string }[]>('super_admin', 'GET', '/orgs')).find((o) => o.slug === 'bean-there')!;
    await api('super_admin', 'PATCH', `/orgs/${shop.id}`, { tax_rate: 0.125 });
    await page.goto(`${service.origin}/orgs?edit=${shop.id}`);
    const dialog = page.getByTestId('org-dialog');
    await poll(() => field(page, 'org-dialog', en.orgDialog.taxRate).inputValue()).toBe('12.5');
    await field(page, 'org-dialog', en.orgDialog.socialNames.instagram).fill('http://instagram.com/beanthere');
    await dialog.getByRole('button', { name: en.common.save }).click();
    await poll(() => fieldError(page, 'org-dialog', en.orgDialog.socialNames.instagram).textContent()).toBe(en.orgDialog.socialInvalid);
    expect(patches).toHaveLength(0);
    await field(page, 'org-dialog', en.orgDialog.socialNames.instagram).fill('https://instagram.com/beanthere');
    await field(page, 'org-dialog', en.orgDialog.taxRate).fill('14');
    await screenshot(page, 'admin-org-edit-en');
    expect(await seriousViolations(page)).toEqual([]);
    await dialog.getByRole('button', { name: en.common.save }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(patches[0]).toMatchObject({ tax_rate: 0.14, social_links: { instagram: 'https://instagram.com/beanthere' } });
    await context.close();
  });
});

describe('branches and warehouses', () => {
  it.each(['en', 'ar'] as const)('creates a branch in two requests and sends no printer as nulls (%s)', async (lang) => {
    const t = lang === 'en' ? en : ar;
    const { context, page } = await open('org_admin', lang);
    const errors = collectPageErrors(page);
    const posts = watchBodies(page, 'POST', /^\/api\/branches$/);
    const patches = watchBodies(page, 'PATCH', /^\/api\/branches\/[^/]+$/);
    await page.goto(`${service.origin}/branches`);
    await poll(() => page.getByTestId('branches-table').textContent()).toContain('Zamalek');
    await screenshot(page, `admin-branches-${lang}`);
    expect(await seriousViolations(page)).toEqual([]);

    const name = `Heliopolis ${lang}`;
    await page.getByRole('button', { name: t.common.new, exact: true }).click();
    const dialog = page.getByTestId('branch-dialog');
    await field(page, 'branch-dialog', t.branchDialog.branchName).fill(name);
    await field(page, 'branch-dialog', t.branchDialog.oldBills).fill('200');
    await dialog.getByRole('button', { name: t.common.create }).click();
    await poll(() => fieldError(page, 'branch-dialog', t.branchDialog.oldBills).count()).toBe(1);
    expect(posts).toHaveLength(0);
    await field(page, 'branch-dialog', t.branchDialog.oldBills).fill('5');
    await screenshot(page, `admin-branch-dialog-${lang}`);
    expect(await seriousViolations(page)).toEqual([]);
    await dialog.getByRole('button', { name: t.common.create }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(posts).toHaveLength(1);
    expect(posts[0]).toMatchObject({ name, kind: 'branch', printer_brand: null, printer_ip: null, printer_port: null });
    expect(posts[0]).not.toHaveProperty('old_bill_hours');
    expect(patches.at(-1)).toMatchObject({ old_bill_hours: 5 });
    await poll(() => page.getByTestId('branches-table').textContent()).toContain(name);
    const made = (await api<{ id: string; name: string; old_bill_hours: number }[]>('org_admin', 'GET', '/branches?include_warehouses=true')).find((b) => b.name === name)!;
    expect(made.old_bill_hours).toBe(5);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });
});

describe('staff accounts', () => {
  it.each(['en', 'ar'] as const)('creates a cashier by PIN, refusing what each kind of account lacks (%s)', async (lang) => {
    const t = lang === 'en' ? en : ar;
    const { context, page } = await open('org_admin', lang);
    const errors = collectPageErrors(page);
    const posts = watchBodies(page, 'POST', /^\/api\/users$/);
    await page.goto(`${service.origin}/access/users`);
    await poll(() => page.getByTestId('users-table').textContent()).toContain('Yara Fathy');
    await screenshot(page, `admin-users-${lang}`);
    expect(await seriousViolations(page)).toEqual([]);

    await page.getByRole('button', { name: t.common.new, exact: true }).click();
    const name = `Salma ${lang}`;
    await field(page, 'user-dialog', t.userDialog.name).fill(name);
    // A cashier with a password but no e-mail, and no PIN: both refused under their fields.
    await field(page, 'user-dialog', t.userDialog.passwordOptional).fill('counter-2026');
    await page.getByTestId('user-dialog').getByRole('button', { name: t.common.create }).click();
    await poll(() => fieldError(page, 'user-dialog', t.userDialog.pinTill).textContent()).toBe(t.userDialog.problems.pinRequired);
    expect(await fieldError(page, 'user-dialog', t.userDialog.emailOptional).textContent()).toBe(t.userDialog.problems.emailRequired);
    await field(page, 'user-dialog', t.userDialog.passwordOptional).fill('');
    await page.getByTestId('user-dialog').getByRole('button', { name: t.userDialog.generate }).click();
    await poll(() => field(page, 'user-dialog', t.userDialog.pinTill).inputValue()).toMatch(/^\d{6}$/);
    await screenshot(page, `admin-user-dialog-${lang}`);
    expect(await seriousViolations(page)).toEqual([]);
    await page.getByTestId('user-dialog').getByRole('button', { name: t.common.create }).click();
    await page.getByTestId('user-dialog').waitFor({ state: 'detached' });
    expect(posts).toHaveLength(1);
    expect(posts[0]).toMatchObject({ name, role: 'teller', email: null, phone: null });
    expect(posts[0]).not.toHaveProperty('password');
    await poll(() => page.getByTestId('users-table').textContent()).toContain(name);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });

  it('edits without resending PIN or password, and gives branch access one switch at a time', async () => {
    const { context, page } = await open('org_admin');
    const patches = watchBodies(page, 'PATCH', /^\/api\/users\/[^/]+$/);
    const branchPosts = watchBodies(page, 'POST', /^\/api\/users\/[^/]+\/branches$/);
    const dina = (await api<{ id: string; name: string }[]>('org_admin', 'GET', '/users')).find((u) => u.name === 'Dina Samir')!;
    await page.goto(`${service.origin}/access/users?edit=${dina.id}`);
    await field(page, 'user-dialog', en.userDialog.phone).fill('01001234567');
    await page.getByTestId('user-dialog').getByRole('button', { name: en.common.save }).click();
    await page.getByTestId('user-dialog').waitFor({ state: 'detached' });
    expect(patches[0]).toMatchObject({ name: 'Dina Samir', phone: '01001234567', is_active: true });
    expect(patches[0]).not.toHaveProperty('pin');
    expect(patches[0]).not.toHaveProperty('password');

    await page.goto(`${service.origin}/access/users?branches=${dina.id}`);
    const dialog = page.getByTestId('branch-access-dialog');
    const zamalek = dialog.getByRole('switch', { name: 'Zamalek' });
    await poll(() => zamalek.isChecked()).toBe(false);
    await zamalek.click({ force: true });
    await poll(() => zamalek.isChecked()).toBe(true);
    expect(branchPosts).toHaveLength(1);
    await screenshot(page, 'admin-branch-access-en');
    expect(await seriousViolations(page)).toEqual([]);
    await context.close();
  });

  it('offers a branch manager only the till roles', async () => {
    const manager = (await api<{ id: string; email: string | null }[]>('org_admin', 'GET', '/users')).find((u) => u.email === 'manager@demo.velmora.local')!;
    await api('org_admin', 'PUT', `/authz/users/${manager.id}/overrides`, { capability: 'staff.users.create', effect: 'allow', branch_id: null, reason: null, limits: null });
    const { context, page } = await open('branch_manager');
    await page.goto(`${service.origin}/access/users`);
    await page.getByRole('button', { name: en.common.new, exact: true }).click();
    const dialog = page.getByTestId('user-dialog');
    await dialog.waitFor();
    await field(page, 'user-dialog', en.userDialog.role).click();
    const offered = await page.getByRole('option').allTextContents();
    expect(offered).toEqual(['Cashier', 'Waiter', 'Kitchen']);
    await context.close();
  });
});

describe('devices and activation codes', () => {
  const zamalekId = async () => (await api<{ id: string; name: string }[]>('org_admin', 'GET', '/branches?include_warehouses=true')).find((b) => b.name === 'Zamalek')!.id;

  it.each(['en', 'ar'] as const)('recodes a device in upper case and refuses a hyphen (%s)', async (lang) => {
    const t = lang === 'en' ? en : ar;
    const zamalek = await zamalekId();
    const { context, page } = await open('org_admin', lang);
    const errors = collectPageErrors(page);
    const patches = watchBodies(page, 'PATCH', /^\/api\/devices\/[^/]+$/);
    await page.goto(`${service.origin}/devices?branchId=${zamalek}`);
    const label = lang === 'en' ? 'Bar tablet' : 'Front counter';
    await poll(() => page.getByTestId('devices-table').textContent()).toContain(label);
    if (lang === 'en') expect(await page.getByTestId('devices-table').textContent()).toContain(t.devices.conflict);
    await screenshot(page, `admin-devices-${lang}`);
    expect(await seriousViolations(page)).toEqual([]);

    await page.getByRole('button', { name: t.devices.editDevice.replace('{{name}}', label) }).click();
    await field(page, 'device-dialog', t.deviceDialog.code).fill('a-1');
    await page.getByTestId('device-dialog').getByRole('button', { name: t.common.save }).click();
    await poll(() => fieldError(page, 'device-dialog', t.deviceDialog.code).textContent()).toBe(t.deviceDialog.codeInvalid);
    expect(patches).toHaveLength(0);
    const code = lang === 'en' ? 'ab1' : 'ab2';
    await field(page, 'device-dialog', t.deviceDialog.code).fill(code);
    await page.getByTestId('device-dialog').getByRole('button', { name: t.common.save }).click();
    await page.getByTestId('device-dialog').waitFor({ state: 'detached' });
    expect(patches[0]).toMatchObject({ code: code.toUpperCase() });
    const saved = (await api<{ label: string; code: string }[]>('org_admin', 'GET', `/devices?branch_id=${zamalek}`)).find((d) => d.label === label)!;
    expect(saved.code).toBe(code.toUpperCase());
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });

  it('issues a code shown as two groups of four, withdraws it, and shows one past its day as expired', async () => {
    const zamalek = await zamalekId();
    const { context, page } = await open('org_admin');
    await page.goto(`${service.origin}/devices?branchId=${zamalek}`);
    const codes = page.getByTestId('activation-codes');
    await codes.getByRole('button', { name: en.codes.new }).click();
    const dialog = page.getByTestId('issue-code-dialog');
    await field(page, 'issue-code-dialog', en.codes.tabletName).fill('Patio');
    await dialog.getByRole('button', { name: en.codes.issue }).click();
    const shown = (await dialog.getByTestId('issued-code').textContent()) ?? '';
    expect(shown).toMatch(/^[A-Z0-9]{4} [A-Z0-9]{4}$/);
    await screenshot(page, 'admin-code-issued-en');
    await dialog.getByRole('button', { name: en.common.done }).click();
    const row = codes.getByTestId('codes-table').locator('tr', { hasText: shown });
    await poll(() => row.textContent()).toContain(en.codes.states.free);
    await row.getByRole('button', { name: en.codes.withdraw }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: en.codes.withdraw }).click();
    await poll(() => row.textContent()).toContain(en.codes.states.revoked);

    // A code issued a day and a minute ago on the service's clock reads as expired now.
    const clock = (body: unknown) => fetch(`${service.origin}/__test/clock`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) });
    await clock({ now_ms: Date.now() - (24 * 60 + 1) * 60_000, frozen: true });
    let stale: { code: string };
    try {
      const then = (await apiLogin(service.origin, 'org_admin')).token;
      stale = (await apiSend<{ code: string }>(service.origin, then, 'POST', '/devices/activation-codes', { branch_id: zamalek, label: 'Yesterday', kind: 'kds' })).body;
    } finally {
      await clock({ frozen: false, now_ms: Date.now() });
    }
    await page.reload();
    const later = codes.getByTestId('codes-table').locator('tr', { hasText: `${stale.code.slice(0, 4)} ${stale.code.slice(4)}` });
    await poll(() => later.textContent()).toContain(en.codes.states.expired);
    await context.close();
  });

  it('leaves the default 14-day window out of the address', async () => {
    const { context, page } = await open('org_admin');
    await page.goto(`${service.origin}/devices?view=clients&days=30`);
    await poll(() => page.getByTestId('client-figures').textContent()).toContain(en.clients.figures.seen);
    await page.locator('#vm-main').getByRole('button', { name: new RegExp(en.clients.lastDays.replace('{{count}}', '30')) }).click();
    await page.getByRole('option', { name: en.clients.lastDays.replace('{{count}}', '14') }).click();
    await page.waitForURL((u) => !u.searchParams.has('days'));
    await screenshot(page, 'admin-clients-en');
    expect(await seriousViolations(page)).toEqual([]);
    await context.close();
  });

  it('takes the devices away from a cashier denied them at one branch', async () => {
    const zamalek = await zamalekId();
    const teller = (await api<{ id: string; email: string | null }[]>('org_admin', 'GET', '/users')).find((u) => u.email === 'teller@demo.velmora.local')!;
    await api('org_admin', 'PUT', `/authz/users/${teller.id}/overrides`, { capability: 'till.open', effect: 'deny', branch_id: zamalek, reason: null, limits: null });
    const token = (await apiLogin(service.origin, 'teller')).token;
    expect((await apiSend(service.origin, token, 'GET', `/devices?branch_id=${zamalek}`)).status).toBe(403);
    const { context, page } = await open('teller');
    await page.goto(`${service.origin}/?branchId=${zamalek}`);
    await page.getByTestId('sidebar').waitFor();
    await poll(() => page.getByTestId('sidebar').locator('[data-nav-path="/devices"]').count()).toBe(0);
    await api('org_admin', 'PUT', `/authz/users/${teller.id}/overrides`, { capability: 'till.open', effect: 'inherit', branch_id: zamalek, reason: null, limits: null });
    await context.close();
  });
});
