// Signing in through the dashboard's own sign-in form, and what the service says a demo
// account may do.
import { type Browser, type BrowserContext, type Page } from 'playwright-core';
import { openContext, type Language } from './harness';

/** Headless Chromium from the system; each context starts with empty storage anyway. */
export { launchBrowser as launchChromium } from './harness';

export const DEMO_PASSWORD = 'demo-pass-2026';
// Every demo account shares the password given to the service.
process.env.VELMORA_DEMO_PASSWORD = DEMO_PASSWORD;

export const DEMO = {
  super_admin: 'operator@demo.velmora.local',
  org_admin: 'owner@demo.velmora.local',
  branch_manager: 'manager@demo.velmora.local',
  teller: 'teller@demo.velmora.local',
  waiter: 'waiter@demo.velmora.local',
  kitchen: 'kitchen@demo.velmora.local',
} as const;
export type DemoRole = keyof typeof DEMO;

export async function apiLogin(origin: string, role: DemoRole): Promise<{ token: string; user: Record<string, unknown> }> {
  const answer = await fetch(`${origin}/api/auth/login`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ email: DEMO[role], password: DEMO_PASSWORD }),
  });
  if (!answer.ok) throw new Error(`sign-in of ${role} failed: ${answer.status} ${await answer.text()}`);
  return (await answer.json()) as { token: string; user: Record<string, unknown> };
}

export async function apiGet<T>(origin: string, token: string, path: string): Promise<{ status: number; body: T }> {
  const answer = await fetch(`${origin}/api${path}`, { headers: { authorization: `Bearer ${token}` } });
  return { status: answer.status, body: (await answer.json().catch(() => null)) as T };
}

/** Any request to the API as a signed-in account; the answer's status and body. */
export async function apiSend<T>(origin: string, token: string, method: string, path: string, body?: unknown): Promise<{ status: number; body: T }> {
  const answer = await fetch(`${origin}/api${path}`, {
    method,
    headers: { authorization: `Bearer ${token}`, ...(body === undefined ? {} : { 'content-type': 'application/json' }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: answer.status, body: (await answer.json().catch(() => null)) as T };
}

/** Fills the sign-in form the page is on and waits for the signed-in layout. */
export async function signInWithForm(page: Page, role: DemoRole): Promise<void> {
  await page.locator('input[name="email"]').fill(DEMO[role]);
  await page.locator('input[name="password"]').fill(DEMO_PASSWORD);
  await page.locator('form button[type="submit"]').click();
  await page.getByTestId('signed-in-layout').waitFor();
}

export interface SignedIn {
  context: BrowserContext;
  page: Page;
}

/** A fresh context signed in as a demo role, on the dashboard's home. */
export async function signedIn(browser: Browser, origin: string, role: DemoRole, options: { lang?: Language; theme?: 'light' | 'dark'; viewport?: { width: number; height: number } } = {}): Promise<SignedIn> {
  const context = await openContext(browser, options.lang ?? 'en');
  if (options.theme) {
    await context.addInitScript((theme) => window.localStorage.setItem('velmora.theme', theme), options.theme);
  }
  const page = await context.newPage();
  if (options.viewport) await page.setViewportSize(options.viewport);
  await page.goto(`${origin}/login`);
  await signInWithForm(page, role);
  return { context, page };
}

/** Opens every "more" toggle and sub-menu, then lists the paths the sidebar links to. */
export async function sidebarPaths(page: Page): Promise<string[]> {
  const sidebar = page.getByTestId('sidebar');
  for (;;) {
    const closed = sidebar.locator('button[aria-expanded="false"]');
    if ((await closed.count()) === 0) break;
    await closed.first().click();
  }
  return sidebar.locator('nav [data-nav-path]').evaluateAll((links) => links.map((a) => a.getAttribute('data-nav-path') ?? ''));
}

export function searchOf(page: Page): URLSearchParams {
  return new URL(page.url()).searchParams;
}

export function pathOf(page: Page): string {
  return new URL(page.url()).pathname;
}

/** A signed token whose expiry lies an hour in the past (the signature is never checked here). */
export function expiredToken(): string {
  const b64 = (v: object) => Buffer.from(JSON.stringify(v)).toString('base64url');
  return `${b64({ alg: 'HS256', typ: 'JWT' })}.${b64({ sub: 'u', exp: Math.floor(Date.now() / 1000) - 3600 })}.sig`;
}

/** Page errors, leaving out the browser's own notes on answers the service does not give yet. */
export function pageProblems(errors: string[]): string[] {
  return errors.filter((e) => !/Failed to load resource: the server responded with a status of (404|501)/.test(e));
}
