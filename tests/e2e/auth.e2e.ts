// Sign-in and sign-up against the real service, with the WhatsApp codes read from its outbox.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { collectPageErrors, openContext, repo, screenshot, startService, type Language, type Service } from './harness';
import { DEMO, DEMO_PASSWORD, launchChromium, pageProblems, pathOf, signInWithForm } from './session';

let service: Service;
let browser: Browser;

beforeAll(async () => {
  service = await startService(['--test-switches']);
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await service?.stop();
});

// ---- helpers ------------------------------------------------------------------------------

let nextPhone = 0;
/** A fresh Egyptian mobile: the ten national digits. */
function freshDigits(prefix = '10'): string {
  nextPhone += 1;
  return `${prefix}${String(Date.now() % 1_000_000).padStart(6, '0')}${String(nextPhone).padStart(2, '0')}`;
}

async function outboxCode(phone: string): Promise<string> {
  for (let i = 0; i < 50; i++) {
    const answer = (await (await fetch(`${service.origin}/__test/outbox`)).json()) as { messages: { to: string; code: string }[] };
    const mine = answer.messages.filter((m) => m.to === phone);
    if (mine.length > 0) return mine[mine.length - 1]!.code;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no code for ${phone} in the outbox`);
}

async function advanceServiceClock(ms: number): Promise<void> {
  await fetch(`${service.origin}/__test/clock`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ advance_ms: ms }) });
}

async function armFault(path: string, status: number): Promise<void> {
  await fetch(`${service.origin}/__test/faults`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ method: 'POST', path, times: 1, status }),
  });
}

async function api(path: string, body: unknown): Promise<{ status: number; body: Record<string, unknown> }> {
  const res = await fetch(`${service.origin}/api${path}`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) });
  return { status: res.status, body: (await res.json()) as Record<string, unknown> };
}

interface Open {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

async function open(path: string, lang: Language = 'en', viewport = { width: 1400, height: 900 }, theme?: 'dark'): Promise<Open> {
  const context = await openContext(browser, lang);
  if (theme) await context.addInitScript((t) => window.localStorage.setItem('velmora.theme', t), theme);
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  const errors = collectPageErrors(page);
  await page.goto(`${service.origin}${path}`);
  await page.locator('.vm-auth h1').waitFor();
  return { context, page, errors };
}

const phoneField = (page: Page) => page.locator('input[name="phone"]');
const codeBox = (page: Page, n: number) => page.locator('.vm-code__box').nth(n);
const problem = (page: Page) => page.locator('.vm-auth__problem');
const heading = (page: Page) => page.locator('.vm-auth h1');

async function toCodeStep(page: Page, digits: string, button = 'Send the code'): Promise<void> {
  await phoneField(page).fill(digits);
  await page.getByRole('button', { name: button }).click();
  await codeBox(page, 0).waitFor();
}

async function typeCode(page: Page, code: string): Promise<void> {
  await codeBox(page, 0).click();
  await page.keyboard.type(code);
}

async function pasteCode(page: Page, code: string): Promise<void> {
  await codeBox(page, 0).focus();
  await codeBox(page, 0).evaluate((el, text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    el.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, code);
}

/** Phone and code steps done through the screen; on the details step afterwards. */
async function toDetailsStep(page: Page, digits: string, labels = { send: 'Send the code', title: 'Set up your shop' }): Promise<void> {
  await toCodeStep(page, digits, labels.send);
  await typeCode(page, await outboxCode(`20${digits}`));
  await heading(page).filter({ hasText: labels.title }).waitFor();
}

async function fillDetails(page: Page, values: { shop: string; owner: string; email: string; password: string }): Promise<void> {
  await page.locator('#signup-shop_name').fill(values.shop);
  await page.locator('#signup-owner_name').fill(values.owner);
  await page.locator('#signup-email').fill(values.email);
  await page.locator('#signup-password').fill(values.password);
  await page.locator('.vm-consent input').check();
}

async function storedSession(page: Page): Promise<{ token: string | null; role: string | null; branch: string | null }> {
  return page.evaluate(() => {
    const auth = JSON.parse(localStorage.getItem('velmora.auth') ?? '{}').state ?? {};
    const app = JSON.parse(localStorage.getItem('velmora.app') ?? '{}').state ?? {};
    return { token: auth.token ?? null, role: auth.user?.role ?? null, branch: app.selectedBranchId ?? null };
  });
}

async function seriousViolations(page: Page): Promise<{ id: string; targets: string[] }[]> {
  if (!(await page.evaluate(() => 'axe' in window))) {
    await page.addScriptTag({ content: readFileSync(join(repo, 'node_modules/axe-core/axe.min.js'), 'utf8') });
  }
  return page.evaluate(async () => {
    type Result = { violations: { id: string; impact: string; nodes: { target: string[] }[] }[] };
    const axe = (window as unknown as { axe: { run: (ctx: unknown, o: unknown) => Promise<Result> } }).axe;
    const result = await axe.run(document, { resultTypes: ['violations'] });
    return result.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => ({ id: v.id, targets: v.nodes.slice(0, 3).map((n) => n.target.join(' ')) }));
  });
}

// ---- sign-up --------------------------------------------------------------------------------

describe('sign-up', () => {
  it.each([
    {
      lang: 'en' as const,
      viewport: { width: 1400, height: 900 },
      type: (digits: string) => digits,
      labels: { send: 'Send the code', title: 'Set up your shop', create: 'Create my shop', fair: 'Fair' },
      shop: 'Corner Cup',
    },
    {
      lang: 'ar' as const,
      viewport: { width: 1024, height: 700 },
      // Typed as a person in Egypt would: the local 0 and Arabic-Indic digits.
      type: (digits: string) => `0${digits}`.replace(/\d/g, (d) => String.fromCharCode(0x0660 + Number(d))),
      labels: { send: 'أرسل الرمز', title: 'جهّز متجرك', create: 'أنشئ متجري', fair: 'مقبولة' },
      shop: 'قهوة الركن',
    },
  ])('creates a shop in $lang, signs its owner in with the new branch and opens onboarding', async ({ lang, viewport, type, labels, shop }) => {
    const { context, page, errors } = await open('/signup', lang, viewport);
    expect(await page.evaluate(() => document.documentElement.dir)).toBe(lang === 'ar' ? 'rtl' : 'ltr');
    expect(await page.locator('#about-velmora').isHidden()).toBe(true);
    await screenshot(page, `signup-phone-${lang}`);

    const digits = freshDigits('11');
    await phoneField(page).fill(type(digits));
    expect(await phoneField(page).inputValue()).toBe(`${digits.slice(0, 3)} ${digits.slice(3, 6)} ${digits.slice(6)}`);
    await page.getByRole('button', { name: labels.send }).click();
    await codeBox(page, 0).waitFor();
    expect(await page.locator('.vm-auth__phone').textContent()).toBe(`+20 ${digits.slice(0, 3)} ${digits.slice(3, 6)} ${digits.slice(6)}`);
    expect(await codeBox(page, 0).getAttribute('autocomplete')).toBe('one-time-code');
    expect(await page.locator('.vm-auth__resend').textContent()).toMatch(/[01]:\d\d/);
    await screenshot(page, `signup-code-${lang}`);

    await typeCode(page, await outboxCode(`20${digits}`));
    await heading(page).filter({ hasText: labels.title }).waitFor();
    // Empty fields are refused in place, in the page's language.
    await page.getByRole('button', { name: labels.create }).click();
    expect(await page.locator('.vm-field__error').count()).toBe(5);
    const email = `owner-${lang}-${digits}@corner.example`;
    await fillDetails(page, { shop, owner: lang === 'ar' ? 'هدى سمير' : 'Hoda Samir', email, password: 'Corner2026' });
    await page.locator('.vm-kind__card').nth(1).click();
    expect(await page.getByRole('radio', { name: lang === 'ar' ? /مطعم/ : /Restaurant/ }).isChecked()).toBe(true);
    expect(await page.locator('.vm-strength__level').textContent()).toBe(labels.fair);
    await screenshot(page, `signup-details-${lang}`);

    await page.getByRole('button', { name: labels.create }).click();
    await page.waitForURL((u) => u.pathname === '/onboarding');
    const session = await storedSession(page);
    expect(session.role).toBe('org_admin');
    expect(session.token).toBeTruthy();
    // The selected branch is the one the service made for the shop.
    const branches = (await (await fetch(`${service.origin}/api/branches`, { headers: { authorization: `Bearer ${session.token}` } })).json()) as { id: string; name: string }[];
    expect(branches.map((b) => [b.id, b.name])).toEqual([[session.branch, shop]]);
    await screenshot(page, `signup-done-${lang}`);
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });

  it('reads Arabic-Indic digits and 0020 as the same number and tells about a wrong start or a short number', async () => {
    const { context, page } = await open('/signup');
    const send = page.getByRole('button', { name: 'Send the code' });
    for (const typed of ['٠١٠٠١٢٣٤٥٦٧', '۰۱۰۰۱۲۳۴۵۶۷', '0020 100 123 4567', '+20 100 123 4567']) {
      await phoneField(page).fill(typed);
      expect([typed, await phoneField(page).inputValue(), await send.isEnabled()]).toEqual([typed, '100 123 4567', true]);
    }
    await phoneField(page).fill('13');
    await page.getByText('Egyptian mobile numbers start with 10, 11, 12 or 15.').waitFor();
    expect(await send.isEnabled()).toBe(false);
    await phoneField(page).fill('100123');
    expect(await page.getByText('Enter all 10 digits after +20, for example 100 123 4567.').count()).toBe(0);
    await phoneField(page).blur();
    await page.getByText('Enter all 10 digits after +20, for example 100 123 4567.').waitFor();
    expect(await send.isEnabled()).toBe(false);
    await context.close();
  });

  it('sends exactly one check for six pasted digits, and none when the checked code is entered again', async () => {
    const { context, page } = await open('/signup');
    const checks: string[] = [];
    page.on('request', (r) => {
      if (r.url().endsWith('/api/public/signup/verify')) checks.push(r.postData() ?? '');
    });
    const digits = freshDigits('12');
    await toCodeStep(page, digits);
    await pasteCode(page, await outboxCode(`20${digits}`));
    await heading(page).filter({ hasText: 'Set up your shop' }).waitFor();
    await page.waitForTimeout(500);
    expect(checks).toHaveLength(1);
    // Back to the code step, which kept its digits: going on again asks nothing of the service.
    await page.getByRole('button', { name: 'Code' }).click();
    await codeBox(page, 5).waitFor();
    expect(await codeBox(page, 5).inputValue()).toMatch(/^\d$/);
    await page.getByRole('button', { name: 'Continue' }).click();
    await heading(page).filter({ hasText: 'Set up your shop' }).waitFor();
    expect(checks).toHaveLength(1);
    await context.close();
  });

  it('shows each refusal of the phone and code steps where it belongs', async () => {
    const { context, page } = await open('/signup');
    // The demo owner's number is taken.
    await phoneField(page).fill('1005550100');
    await page.getByRole('button', { name: 'Send the code' }).click();
    await problem(page).filter({ hasText: 'A shop already uses this phone number.' }).waitFor();
    expect(await page.getByRole('link', { name: 'Sign in instead' }).getAttribute('href')).toBe('/login');
    // Typing again clears it.
    await phoneField(page).fill('100555010');
    expect(await problem(page).count()).toBe(0);

    // A wrong code clears the boxes and sends the focus back to the first.
    const digits = freshDigits('15');
    const phone = `20${digits}`;
    await toCodeStep(page, digits);
    const code = await outboxCode(phone);
    const wrong = code === '000000' ? '111111' : '000000';
    await typeCode(page, wrong);
    await problem(page).filter({ hasText: 'That code is not right. Check the digits and try again.' }).waitFor();
    expect(await codeBox(page, 0).inputValue()).toBe('');
    expect(await codeBox(page, 0).evaluate((el) => el === document.activeElement)).toBe(true);
    await screenshot(page, 'signup-code-wrong-en');

    // Going back keeps the number; sending again at once meets the cooldown but still opens the code step.
    await page.getByRole('button', { name: 'Change' }).click();
    expect(await phoneField(page).inputValue()).toBe(`${digits.slice(0, 3)} ${digits.slice(3, 6)} ${digits.slice(6)}`);
    await page.getByRole('button', { name: 'Send the code' }).click();
    await page.getByText('A code was sent a moment ago. It should arrive on WhatsApp shortly.').waitFor();
    expect(await page.locator('.vm-auth__resend').textContent()).toMatch(/Resend the code in (1:00|0:5\d)/);

    // Four more wrong tries lock the code; the timer is cleared so a new one can be asked for.
    for (let i = 0; i < 4; i++) {
      await typeCode(page, wrong);
      await problem(page).waitFor();
    }
    await problem(page).filter({ hasText: 'Too many wrong tries. Send a new code to try again.' }).waitFor();
    await page.getByRole('button', { name: 'Send the code again' }).click();
    await page.getByText(/Resend the code in/).waitFor();
    expect(await problem(page).count()).toBe(0);

    // A code left for ten minutes has expired.
    await advanceServiceClock(10 * 60 * 1000);
    await typeCode(page, await outboxCode(phone));
    await problem(page).filter({ hasText: 'That code has expired or was already used. Send a new one.' }).waitFor();
    expect(await page.getByRole('button', { name: 'Send the code again' }).isEnabled()).toBe(true);

    // Too many at once from the service, and anything else through the resolver.
    await armFault('/public/signup/otp', 429);
    await page.getByRole('button', { name: 'Send the code again' }).click();
    await problem(page).filter({ hasText: 'Too many attempts just now. Wait a moment and try again.' }).waitFor();
    await armFault('/public/signup/otp', 503);
    await page.getByRole('button', { name: 'Send the code again' }).click();
    await page.locator('[data-problem="other"]').waitFor();
    expect(await page.locator('[data-problem="other"]').textContent()).toMatch(/\S/);
    await context.close();
  });

  it('stops a number after five codes in an hour', async () => {
    const digits = freshDigits('10');
    const phone = `20${digits}`;
    for (let i = 0; i < 5; i++) {
      expect((await api('/public/signup/otp', { phone })).status).toBe(200);
      await advanceServiceClock(61_000);
    }
    const { context, page } = await open('/signup');
    await phoneField(page).fill(digits);
    await page.getByRole('button', { name: 'Send the code' }).click();
    await problem(page).filter({ hasText: 'Too many codes for this number. Try again in an hour.' }).waitFor();
    await context.close();
  });

  it('shows the refusals of the last step above the form, and a timed-out check back on the phone step', async () => {
    const { context, page } = await open('/signup');
    const digits = freshDigits('11');
    const phone = `20${digits}`;
    await toDetailsStep(page, digits);
    const details = { shop: 'Tea Time', owner: 'Mona', email: DEMO.org_admin, password: 'tea-time-2026' };
    await fillDetails(page, details);
    await page.getByRole('button', { name: 'Create my shop' }).click();
    await problem(page).filter({ hasText: 'An account with this email already exists.' }).waitFor();
    await screenshot(page, 'signup-details-refused-en');

    // Someone else finishes with the same number first.
    expect((await api('/public/signup/otp', { phone })).status).toBe(200);
    const token = (await api('/public/signup/verify', { phone, code: await outboxCode(phone) })).body.signup_token;
    expect((await api('/public/signup', { password: details.password, shop_name: 'First', owner_name: 'A', email: `first-${digits}@tea.example`, template: 'cafe', signup_token: token, terms_version: '1.0' })).status).toBe(201);
    await page.locator('#signup-email').fill(`second-${digits}@tea.example`);
    await page.getByRole('button', { name: 'Create my shop' }).click();
    await problem(page).filter({ hasText: 'A shop already uses this phone number.' }).waitFor();
    await page.getByRole('link', { name: 'Sign in instead' }).waitFor();
    await page.getByRole('button', { name: 'Change' }).click();
    await phoneField(page).waitFor();

    // A check left for over half an hour has to be made again.
    const other = freshDigits('12');
    await phoneField(page).fill(other);
    await toDetailsStep(page, other);
    await advanceServiceClock(31 * 60 * 1000);
    await page.getByRole('button', { name: 'Create my shop' }).click();
    await problem(page).filter({ hasText: 'Your phone check timed out. Verify your number again to finish.' }).waitFor();
    expect(await phoneField(page).inputValue()).toBe(`${other.slice(0, 3)} ${other.slice(3, 6)} ${other.slice(6)}`);
    await context.close();
  });

  it.each(['en', 'ar'] as const)('has no serious accessibility violations on any step in %s', async (lang) => {
    const { context, page } = await open('/signup', lang);
    const found: Record<string, unknown> = {};
    found.phone = await seriousViolations(page);
    const digits = freshDigits('10');
    await phoneField(page).fill(digits);
    await page.locator('form button[type="submit"]').click();
    await codeBox(page, 0).waitFor();
    found.code = await seriousViolations(page);
    await typeCode(page, await outboxCode(`20${digits}`));
    await page.locator('#signup-shop_name').waitFor();
    await page.locator('form button[type="submit"]').click();
    await page.locator('.vm-field__error').first().waitFor();
    found.details = await seriousViolations(page);
    await page.goto(`${service.origin}/login`);
    await page.locator('input[name="email"]').waitFor();
    found.login = await seriousViolations(page);
    expect(found).toEqual({ phone: [], code: [], details: [], login: [] });
    await context.close();
  });

  it('lays out at 800 px with the side content as a compact card', async () => {
    const { context, page } = await open('/signup', 'en', { width: 800, height: 900 }, 'dark');
    expect(await page.locator('.vm-auth__side').isHidden()).toBe(true);
    await page.locator('.vm-signup-side--compact').waitFor();
    await screenshot(page, 'signup-phone-narrow-dark-en');
    await phoneField(page).fill('13');
    expect(await seriousViolations(page)).toEqual([]);
    await context.close();
  });
});

// ---- sign-in --------------------------------------------------------------------------------

describe('sign-in', () => {
  it.each(['en', 'ar'] as const)('shows the sign-in page in %s with its side panel and links', async (lang) => {
    const { context, page, errors } = await open('/login', lang, { width: 1024, height: 700 }, lang === 'ar' ? 'dark' : undefined);
    expect(await page.locator('.vm-auth__side').isVisible()).toBe(true);
    expect(await page.locator('.vm-orbit__label').count()).toBe(6);
    expect(await page.locator('.vm-auth h1').count()).toBe(1);
    await screenshot(page, `login-${lang}`);
    if (lang === 'en') {
      await page.getByRole('link', { name: 'Sign up free' }).click();
      await page.waitForURL((u) => u.pathname === '/signup');
      await page.getByRole('link', { name: 'Sign in', exact: true }).click();
      await page.waitForURL((u) => u.pathname === '/login');
    }
    expect(pageProblems(errors)).toEqual([]);
    await context.close();
  });

  it('checks the fields, shows and hides the password, and says "Invalid credentials" for a wrong password', async () => {
    const { context, page } = await open('/login');
    await page.locator('form button[type="submit"]').click();
    expect(await page.locator('.vm-field__error').allTextContents()).toEqual(['This field is required', 'This field is required']);
    await page.locator('input[name="email"]').fill('not-an-address');
    await page.locator('input[name="password"]').fill('wrong-password');
    await page.locator('form button[type="submit"]').click();
    expect(await page.locator('.vm-field__error').allTextContents()).toEqual(['Enter a valid email']);
    await page.getByRole('button', { name: 'Show password' }).click();
    expect(await page.locator('input[name="password"]').getAttribute('type')).toBe('text');
    await page.getByRole('button', { name: 'Hide password' }).click();
    expect(await page.locator('input[name="password"]').getAttribute('type')).toBe('password');

    await page.locator('input[name="email"]').fill(DEMO.org_admin);
    await page.locator('form button[type="submit"]').click();
    await page.getByText('Invalid credentials', { exact: true }).waitFor();
    expect(pathOf(page)).toBe('/login');
    await screenshot(page, 'login-refused-en');
    // Anything but a 401 is told by the error message resolver.
    await armFault('/auth/login', 500);
    await page.locator('input[name="password"]').fill(DEMO_PASSWORD);
    await page.locator('form button[type="submit"]').click();
    await page.getByText('a test fault was switched on for this path').waitFor();
    await context.close();
  });

  it('returns to a deep link after signing in', async () => {
    const context = await openContext(browser, 'en');
    const page = await context.newPage();
    await page.goto(`${service.origin}/orders?status=voided`);
    await page.waitForURL((u) => u.pathname === '/login');
    expect(new URL(page.url()).searchParams.get('redirect')).toBe('/orders?status=voided');
    await signInWithForm(page, 'org_admin');
    await page.waitForURL((u) => u.pathname === '/orders');
    expect(new URL(page.url()).searchParams.get('status')).toBe('voided');
    await context.close();
  });
});
