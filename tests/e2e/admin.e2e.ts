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
