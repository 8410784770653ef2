// Starts the real local service on a free loopback port with a fresh data directory and the
// demo shop, and a headless Chromium from the system to drive the built site against it.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync, mkdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';

export const repo = resolve(import.meta.dirname, '../..');
export const buildDir = process.env.VELMORA_BUILD_DIR ?? join(repo, 'build');
export const artifactsDir = join(repo, 'tests/e2e/artifacts');

async function freePort(): Promise<number> {
  return new Promise((ok, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      const port = typeof address === 'object' && address ? address.port : 0;
      server.close(() => ok(port));
    });
  });
}

export interface Service {
  origin: string;
  dataDir: string;
  output: () => string;
  stop: () => Promise<void>;
}

export async function startService(extraArgs: string[] = [], options: { siteDir?: string } = {}): Promise<Service> {
  const binary = join(buildDir, 'service/velmora-service');
  if (!existsSync(binary)) throw new Error(`the local service is not built (${binary})`);
  const port = await freePort();
  const dataDir = mkdtempSync(join(tmpdir(), 'velmora-e2e-'));
  const child: ChildProcess = spawn(
    binary,
    // The flows sign in far more often than a person would: the sign-in rate limit stays on
    // but out of their way.
    ['--port', String(port), '--data-dir', dataDir, '--site-dir', options.siteDir ?? join(buildDir, 'site'), '--demo', '--login-rate', '1000', ...extraArgs],
    { stdio: ['ignore', 'pipe', 'pipe'] },
  );
  let log = '';
  child.stdout?.on('data', (chunk: Buffer) => (log += chunk.toString()));
  child.stderr?.on('data', (chunk: Buffer) => (log += chunk.toString()));
  const origin = `http://127.0.0.1:${port}`;
  const deadline = Date.now() + 20_000;
  for (;;) {
    if (child.exitCode !== null) throw new Error(`the local service exited early:\n${log}`);
    try {
      // Any HTTP answer means it is listening; the envelope 401 is the usual one here.
      await fetch(`${origin}/api/auth/me`);
      break;
    } catch {
      // not listening yet
    }
    if (Date.now() > deadline) throw new Error(`the local service did not answer in time:\n${log}`);
    await new Promise((r) => setTimeout(r, 100));
  }
  return {
    origin,
    dataDir,
    output: () => log,
    stop: async () => {
      if (child.exitCode === null) {
        const exited = new Promise((r) => child.once('exit', r));
        child.kill('SIGTERM');
        await exited;
      }
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

// Each launch gets a fresh temporary profile from playwright itself.
export async function launchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
}

export type Language = 'en' | 'ar';

// A fresh browser context with the interface language chosen the way a returning user would
// have it: stored in the page's own storage before the first script runs.
export async function openContext(browser: Browser, language: Language): Promise<BrowserContext> {
  const context = await browser.newContext({
    viewport: { width: 1400, height: 900 },
    locale: language === 'ar' ? 'ar-EG' : 'en-GB',
  });
  await context.addInitScript((lang) => {
    try {
      window.localStorage.setItem('velmora.lang', lang);
    } catch {
      // storage unavailable: the page falls back to its detection
    }
  }, language);
  return context;
}

export function collectPageErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  return errors;
}

export async function screenshot(page: Page, name: string): Promise<void> {
  mkdirSync(artifactsDir, { recursive: true });
  await page.screenshot({ path: join(artifactsDir, `${name}.png`), animations: 'disabled' });
}

export interface AxeViolation {
  id: string;
  impact: string;
  targets: string[];
}

/**
 * The serious and critical accessibility violations axe finds on the page once its overlays have
 * settled. The
 * toast list is left out: a toast is the frame's, and it comes and goes while a screen is scanned.
 */
export async function seriousViolations(page: Page): Promise<AxeViolation[]> {
  // An overlay still fading in or out is measured at part opacity: scan once it has settled.
  await page.waitForFunction(() => document.querySelectorAll('[data-entering], [data-exiting]').length === 0, undefined, { timeout: 10_000 });
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: readFileSync(join(repo, 'node_modules/axe-core/axe.min.js'), 'utf8') });
  const all = await page.evaluate(async () => {
    type Result = { violations: { id: string; impact: string; nodes: { target: string[] }[] }[] };
    const result = await (window as unknown as { axe: { run: (ctx: unknown, o: unknown) => Promise<Result> } }).axe.run({ exclude: [['[data-sonner-toaster]']] }, { resultTypes: ['violations'] });
    return result.violations.map((v) => ({ id: v.id, impact: v.impact, targets: v.nodes.slice(0, 3).map((n) => n.target.join(' ')) }));
  });
  return all.filter((v) => v.impact === 'serious' || v.impact === 'critical');
}
