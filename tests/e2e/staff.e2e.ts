// The staff screens in Chromium against the real service, in English and Arabic: adding and
// importing people, the set-up checklist, the rules and the attendance records, each screen
// scanned for accessibility and photographed.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Locator, Page, Request } from 'playwright-core';
import { collectPageErrors, launchBrowser, repo, screenshot, seriousViolations, startService, type Language, type Service } from './harness';
import { apiLogin, DEMO_PASSWORD, pageProblems, signedIn } from './session';
import { openContext } from './harness';

let service: Service;
let browser: Browser;

beforeAll(async () => {
  service = await startService();
  browser = await launchBrowser();
}, 120_000);

afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

type Tree = Record<string, unknown>;
const dictionaries = Object.fromEntries(
  (['en', 'ar'] as const).map((lang) => [
    lang,
    {
      staff: JSON.parse(readFileSync(join(repo, `site/i18n/${lang}/features/staff.json`), 'utf8')) as Tree,
      errors: JSON.parse(readFileSync(join(repo, `site/i18n/${lang}/errors.json`), 'utf8')) as Tree,
    },
  ]),
) as Record<Language, { staff: Tree; errors: Tree }>;

/** A text of the dictionaries with its values filled in, as the page shows it. */
function text(lang: Language, key: string, values: Record<string, string | number> = {}): string {
  const [root, ...path] = key.split('.');
  let node: unknown = dictionaries[lang][root as 'staff' | 'errors'];
  for (const part of path) node = (node as Tree)[part];
  if (typeof node !== 'string') throw new Error(`no text ${key}`);
  return node.replace(/\{\{(\w+)\}\}/g, (_m, name: string) => String(values[name] ?? ''));
}

async function api<T>(method: string, path: string, token: string, body?: unknown): Promise<{ status: number; body: T }> {
  const answer = await fetch(`${service.origin}/api${path}`, {
    method,
    headers: { authorization: `Bearer ${token}`, ...(body === undefined ? {} : { 'content-type': 'application/json', origin: service.origin }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: answer.status, body: (await answer.json().catch(() => null)) as T };
}

/** A new one-branch shop (Heliopolis) and its owner signed in on a page in `lang`. */
async function freshShop(lang: Language): Promise<{ page: Page; token: string; close: () => Promise<void> }> {
  const operator = await apiLogin(service.origin, 'super_admin');
  const slug = `leaf-${lang}-${Date.now()}`;
  const email = `owner-${slug}@leaf.example`;
  const made = await api('POST', '/orgs/provision', operator.token, {
    name: `Leaf ${lang}`,
    slug,
    template: 'cafe',
    branch: { name: 'Heliopolis' },
    owner: { name: 'Rana', email, password: DEMO_PASSWORD },
  });
  expect(made.status).toBe(201);
  const context = await openContext(browser, lang);
  const page = await context.newPage();
  await page.goto(`${service.origin}/login`);
  await page.locator('input[name="email"]').fill(email);
  await page.locator('input[name="password"]').fill(DEMO_PASSWORD);
  await page.locator('form button[type="submit"]').click();
  await page.waitForURL((url) => !url.pathname.startsWith('/login'));
  const login = await fetch(`${service.origin}/api/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email, password: DEMO_PASSWORD }) });
  const token = ((await login.json()) as { token: string }).token;
  return { page, token, close: () => context.close() };
}

async function open(page: Page, path: string, ready: Locator): Promise<void> {
  await page.goto(`${service.origin}${path}`);
  await ready.waitFor();
}

/** Types a YYYY-MM-DD date into a date picker's segments. */
async function setDate(picker: Locator, date: string): Promise<void> {
  const [y, m, d] = date.split('-');
  for (const [type, value] of [['day', d], ['month', m], ['year', y]] as const) {
    await picker.locator(`[data-type="${type}"]`).click();
    await picker.page().keyboard.type(value!);
  }
}

function requestsTo(page: Page, method: string, path: string): Request[] {
  const seen: Request[] = [];
  page.on('request', (r) => {
    if (r.method() === method && new URL(r.url()).pathname === `/api${path}`) seen.push(r);
  });
  return seen;
}

// A dialog still fading in is measured at part opacity: the scan waits for it to settle.
async function expectAccessible(page: Page, name: string): Promise<void> {
  await expect.poll(() => page.locator('[data-entering], [data-exiting]').count()).toBe(0);
  expect(await seriousViolations(page), name).toEqual([]);
  await screenshot(page, name);
}

describe.each(['en', 'ar'] as const)('staff screens in %s', (lang) => {
  const phone = lang === 'en' ? '01012345678' : '01098765432';
  const canonical = lang === 'en' ? '201012345678' : '201098765432';
  const shown = lang === 'en' ? '+20 101 234 5678' : '+20 109 876 5432';
  const again = lang === 'en' ? '+20 1012345678' : '+20 1098765432';

  it('adds a staff-app person: what is missing is said, the number is kept canonical and refused twice', async () => {
    const { page, context } = await signedIn(browser, service.origin, 'org_admin', { lang });
    const errors = collectPageErrors(page);
    await open(page, '/staff/employees', page.getByTestId('employees-table').locator('tbody tr').first());
    await expectAccessible(page, `staff-employees-${lang}`);

    await page.getByTestId('add-employee').click();
    const dialog = page.getByTestId('add-employee-dialog');
    await dialog.getByTestId('add-name').fill(`Rania ${lang}`);
    await dialog.getByText('Zamalek', { exact: true }).click();
    await expect.poll(() => dialog.getByTestId('add-missing').textContent()).toBe(text(lang, 'staff.add.toAdd', { what: text(lang, 'staff.add.missing.phone') }));
    expect(await dialog.getByTestId('add-submit').isDisabled()).toBe(true);
    await expectAccessible(page, `staff-add-employee-${lang}`);
    await dialog.getByTestId('add-phone').fill(phone);
    await dialog.getByTestId('add-submit').click();
    await dialog.waitFor({ state: 'detached' });

    const owner = await apiLogin(service.origin, 'org_admin');
    const people = (await api<{ name: string; phone: string }[]>('GET', '/staff/employees', owner.token)).body;
    expect(people.find((p) => p.name === `Rania ${lang}`)?.phone).toBe(canonical);

    await page.getByTestId('employees-table').getByText(`Rania ${lang}`).click();
    const editor = page.getByTestId('employee-dialog');
    await expect.poll(() => editor.getByLabel(text(lang, 'staff.employee.phone')).inputValue()).toBe(shown);
    await expectAccessible(page, `staff-employee-dialog-${lang}`);
    await page.keyboard.press('Escape');
    await editor.waitFor({ state: 'detached' });

    await page.getByTestId('add-employee').click();
    await dialog.getByTestId('add-name').fill(`Someone ${lang}`);
    await dialog.getByText('Zamalek', { exact: true }).click();
    await dialog.getByTestId('add-phone').fill(again);
    await dialog.getByTestId('add-submit').click();
    await expect.poll(() => dialog.getByTestId('add-phone-field').locator('.vm-field__error').textContent()).toBe(text(lang, 'errors.codes.PHONE_TAKEN', { phone: shown }));
    await screenshot(page, `staff-phone-taken-${lang}`);
    expect(pageProblems(errors).filter((e) => !e.includes('409'))).toEqual([]);
    await context.close();
  });

  it('sets up a new shop: pins by pasted coordinates, refuses short links and radii out of range, previews unsaved rules on 26 days, and imports a sheet once', async () => {
    const { page, token, close } = await freshShop(lang);
    const errors = collectPageErrors(page);
    await open(page, '/staff/setup', page.getByTestId('step-branches'));
    const row = page.getByTestId('branch-row-Heliopolis');
    const editor = row.locator('[data-testid^="pin-"]').first();
    await editor.getByTestId('pin-paste').fill('https://maps.app.goo.gl/AbCdEf123');
    await expect.poll(() => row.locator('.vm-field__error').first().textContent()).toBe(text(lang, 'staff.pin.shortLink'));
    await editor.getByTestId('pin-paste').fill('30.0444, 31.2357');
    await expect.poll(() => editor.getByTestId('pin-preview').textContent()).toContain('30.04440, 31.23570');
    for (const radius of ['5', '5050']) {
      await editor.getByTestId('pin-radius').fill(radius);
      expect(await editor.getByTestId('pin-save').isDisabled(), radius).toBe(true);
    }
    await editor.getByTestId('pin-radius').fill('237');
    await expectAccessible(page, `staff-setup-pin-${lang}`);
    await editor.getByTestId('pin-save').click();
    await page.getByText(text(lang, 'staff.pin.saved', { name: 'Heliopolis' })).waitFor();
    const branch = (await api<{ latitude: number; longitude: number; geo_radius_meters: number }[]>('GET', '/branches', token)).body[0]!;
    expect([branch.latitude, branch.longitude, branch.geo_radius_meters]).toEqual([30.0444, 31.2357, 237]);

    // Rules never saved: the first rung on EGP 12,000 is EGP 14.42, on 26 working days.
    await page.getByTestId('step-rules').click();
    const preview = page.getByTestId('rules-preview');
    await expect.poll(() => preview.locator('tbody tr').first().locator('td').last().textContent()).toMatch(/14\.42/);
    await expectAccessible(page, `staff-setup-rules-${lang}`);

    // The people step imports a sheet with Arabic headers.
    await page.getByTestId('step-employees').click();
    await page.getByRole('button', { name: text(lang, 'staff.import.open') }).click();
    const dir = mkdtempSync(join(tmpdir(), 'staff-import-'));
    const file = join(dir, 'team.csv');
    writeFileSync(
      file,
      ['الاسم,الموبايل,الفرع,المرتب', 'Mona Adel,01012345670,,"12,500"', 'Rami,+20 101 234 5670,,9000', 'Sara,01122334455,,0', 'Hany,01222334455,,abc', 'Youssef,01555666777,,'].join('\r\n'),
    );
    const dialog = page.getByTestId('import-dialog');
    await dialog.getByTestId('import-file').setInputFiles(file);
    const marked = dialog.locator('tbody tr[data-problem]');
    await expect.poll(() => marked.evaluateAll((rows) => rows.map((r) => r.getAttribute('data-problem')))).toEqual(['repeatedPhone', 'badSalary', 'badSalary']);
    expect(await dialog.getByText(text(lang, 'staff.import.skipped'), { exact: true }).count()).toBe(3);
    await expectAccessible(page, `staff-import-${lang}`);
    const posts = requestsTo(page, 'POST', '/staff/employees');
    await dialog.getByTestId('import-add').dblclick();
    await expect.poll(() => dialog.getByText(text(lang, 'staff.import.added'), { exact: true }).count()).toBe(2);
    await dialog.getByTestId('import-add').click({ force: true }).catch(() => undefined);
    const people = (await api<{ name: string; base_salary_piastres: number | null }[]>('GET', '/staff/employees', token)).body;
    expect(people.map((p) => p.name).sort()).toEqual(['Mona Adel', 'Youssef']);
    expect(people.find((p) => p.name === 'Mona Adel')?.base_salary_piastres).toBe(1_250_000);
    expect(posts).toHaveLength(2);
    expect(pageProblems(errors)).toEqual([]);
    await close();
  });

  it('shows the demo shop all set', async () => {
    const { page, context } = await signedIn(browser, service.origin, 'org_admin', { lang });
    await open(page, '/staff/setup', page.getByTestId('setup-all-set'));
    expect(await page.getByTestId('setup-all-set').textContent()).toContain(text(lang, 'staff.setup.allSet'));
    await expectAccessible(page, `staff-setup-done-${lang}`);
    await context.close();
  });

  it('rules: overlapping rungs are named, the ladder prices a lateness, a branch hands cover pay back alone, and nothing changed sends nothing', async () => {
    const owner = await apiLogin(service.origin, 'org_admin');
    const branches = (await api<{ id: string; name: string }[]>('GET', '/branches', owner.token)).body;
    const maadi = branches.find((b) => b.name === 'Maadi')!.id;
    expect((await api('PUT', '/staff/attendance/settings', owner.token, { branch_id: maadi, cover_pay_mode: 'full_block' })).status).toBe(200);

    const { page, context } = await signedIn(browser, service.origin, 'org_admin', { lang });
    const errors = collectPageErrors(page);
    await open(page, '/staff/rules', page.getByTestId('rung-0'));
    await expectAccessible(page, `staff-rules-${lang}`);
    const tryResult = page.getByTestId('try-result');
    await expect.poll(() => tryResult.textContent()).toMatch(/28\.85/);

    const second = page.getByTestId('rung-1').getByLabel(text(lang, 'staff.rules.from'));
    await second.fill('15');
    await second.press('Tab');
    await expect.poll(() => page.getByTestId('ladder-problem').textContent()).toBe(text(lang, 'staff.rules.ladderProblem.overlap', { n: 15 }));
    expect(await page.getByTestId('rules-save').isDisabled()).toBe(true);
    await screenshot(page, `staff-rules-overlap-${lang}`);
    await page.getByRole('button', { name: text(lang, 'staff.rules.discard') }).click();

    await open(page, `/staff/rules?for=${maadi}`, page.getByTestId('branch-card'));
    const puts = requestsTo(page, 'PUT', '/staff/attendance/settings');
    await page.getByTestId('rules-save').click();
    await page.getByText(text(lang, 'staff.rules.nothingChanged')).waitFor();
    expect(puts).toHaveLength(0);

    await page.getByText(new RegExp(`^${text(lang, 'staff.rules.cover.business')}`)).click();
    await page.getByTestId('rules-save').click();
    await page.getByRole('alertdialog').getByRole('button', { name: text(lang, 'staff.rules.change.confirm') }).click();
    await page.getByText(text(lang, 'staff.rules.saved'), { exact: true }).waitFor();
    expect(puts.map((r) => r.postDataJSON())).toEqual([{ branch_id: maadi, inherit: ['cover_pay_mode'] }]);
    await expectAccessible(page, `staff-rules-branch-${lang}`);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });

  it('attendance: times are the branch clock in winter and summer, and a day of a closed month cannot be added to', async () => {
    const { page, context } = await signedIn(browser, service.origin, 'org_admin', { lang });
    const errors = collectPageErrors(page);
    await open(page, '/staff/attendance', page.getByTestId('attendance-table').locator('tbody tr').first());
    await expectAccessible(page, `staff-attendance-${lang}`);
    const posts = requestsTo(page, 'POST', '/staff/attendance');

    const addAt = async (date: string, time: string) => {
      await page.getByTestId('add-record').click();
      const dialog = page.getByTestId('add-record-dialog');
      await dialog.getByTestId('add-record-employee').locator('button').click();
      await page.getByRole('option', { name: 'Mahmoud Reda' }).click();
      await setDate(dialog.getByTestId('add-record-date'), date);
      await dialog.getByTestId('add-record-in-time').fill(time);
      await dialog.getByTestId('add-record-in-time').press('Tab');
      await dialog.getByTestId('add-record-reason').fill('The app missed this day');
      return dialog;
    };
    const winterDay = lang === 'en' ? '2026-01-14' : '2026-01-15';
    let dialog = await addAt(winterDay, '09:00');
    await expectAccessible(page, `staff-add-record-${lang}`);
    await dialog.getByTestId('add-record-save').click();
    await dialog.waitFor({ state: 'detached' });
    const summerDay = lang === 'en' ? '2026-07-15' : '2026-07-16';
    dialog = await addAt(summerDay, '09:00');
    await dialog.getByTestId('add-record-save').click();
    await dialog.waitFor({ state: 'detached' });
    expect(posts.map((r) => (r.postDataJSON() as { check_in_at: string }).check_in_at)).toEqual([`${winterDay}T07:00:00.000Z`, `${summerDay}T06:00:00.000Z`]);

    // The last day of last month lies in the approved payroll month of the demo shop.
    const owner = await apiLogin(service.origin, 'org_admin');
    const records = (await api<{ business_date: string; month_closed: boolean }[]>('GET', '/staff/attendance', owner.token)).body;
    const closedDay = records.filter((r) => r.month_closed).map((r) => r.business_date).sort()[0]!;
    dialog = await addAt(closedDay, '09:00');
    await dialog.getByTestId('day-frozen').waitFor();
    expect(await dialog.getByTestId('add-record-save').isDisabled()).toBe(true);
    expect(posts).toHaveLength(2);
    await screenshot(page, `staff-add-record-frozen-${lang}`);
    const refused = await api<{ code: string }>('POST', '/staff/attendance', owner.token, {
      employee_id: (await api<{ id: string; name: string }[]>('GET', '/staff/employees', owner.token)).body.find((e) => e.name === 'Mahmoud Reda')!.id,
      branch_id: (await api<{ id: string; name: string }[]>('GET', '/branches', owner.token)).body.find((b) => b.name === 'Maadi')!.id,
      business_date: closedDay,
      status: 'absent',
      reason: 'x',
    });
    expect([refused.status, refused.body.code]).toEqual([409, 'PERIOD_CLOSED']);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });
});
