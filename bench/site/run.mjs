// The dashboard's first load, in one run:
//   node bench/site/run.mjs [build-dir]        (default: build; needs site/ and service/ there)
// 1. What /login downloads: every script and style sheet the page asks for, brotli-compressed
//    at quality 11, against the goal of 200 KB.
// 2. Navigation to the signed-in layout being interactive (its sidebar links rendered) in
//    headless Chromium, beside a bare React page built by the same Vite and plugin, served by
//    the same kind of static server, measured the same way. Goal: within 1.5x the bare page.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { createServer as netServer } from 'node:net';
import { mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { brotliCompressSync, constants as zlib } from 'node:zlib';
import { chromium } from 'playwright-core';
import { build } from 'vite';
import react from '@vitejs/plugin-react';

const repo = resolve(import.meta.dirname, '../..');
const buildDir = resolve(process.argv[2] ?? join(repo, 'build'));
const siteDir = join(buildDir, 'site');
const RUNS = Number(process.env.BENCH_RUNS ?? 9);
const PASSWORD = 'bench-pass-2026';

const freePort = () =>
  new Promise((ok) => {
    const s = netServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => ok(port));
    });
  });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const br = (buf) => brotliCompressSync(buf, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } }).length;

async function startService() {
  const port = await freePort();
  const dataDir = mkdtempSync(join(tmpdir(), 'velmora-bench-'));
  const child = spawn(join(buildDir, 'service/velmora-service'), ['--port', String(port), '--data-dir', dataDir, '--site-dir', siteDir, '--demo'], {
    stdio: 'ignore',
    env: { ...process.env, VELMORA_DEMO_PASSWORD: PASSWORD },
  });
  const origin = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 200; i++) {
    try {
      await fetch(`${origin}/api/auth/me`);
      return { origin, stop: () => (child.kill('SIGTERM'), rmSync(dataDir, { recursive: true, force: true })) };
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error('the service did not start');
}

// The bare page: React mounting one button, built with the dashboard's Vite and React plugin.
async function buildBarePage() {
  // Inside the repository, so the page resolves the same installed React.
  const root = mkdtempSync(join(repo, 'node_modules', '.velmora-bare-'));
  writeFileSync(join(root, 'index.html'), '<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head><body><div id="root"></div><script type="module" src="/main.jsx"></script></body></html>');
  writeFileSync(
    join(root, 'main.jsx'),
    "import { createRoot } from 'react-dom/client';\nfunction App() { return <button id=\"ready\" onClick={() => {}}>Ready</button>; }\ncreateRoot(document.getElementById('root')).render(<App />);\n",
  );
  await build({ root, configFile: false, logLevel: 'silent', plugins: [react()], resolve: { dedupe: ['react', 'react-dom'] }, build: { outDir: join(root, 'dist'), target: 'es2022' } });
  return { root, dist: join(root, 'dist') };
}

function serveStatic(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  const server = createServer((req, res) => {
    const path = new URL(req.url, 'http://x').pathname;
    const file = join(dir, path === '/' ? 'index.html' : path);
    if (!existsSync(file)) return res.writeHead(404).end();
    res.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' }).end(readFileSync(file));
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok({ origin: `http://127.0.0.1:${server.address().port}`, stop: () => server.close() })));
}

// Records, inside the page, when the selector first matches; polling from outside would add its own delay.
const watch = (selector) => {
  new MutationObserver((_, obs) => {
    if (document.querySelector(selector)) {
      window.__readyAt = performance.now();
      obs.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
};

async function timeToReady(browser, url, selector, init) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  if (init) await context.addInitScript(init.fn, init.arg);
  await context.addInitScript(watch, selector);
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.__readyAt !== undefined, null, { timeout: 30_000 });
  const ms = await page.evaluate(() => window.__readyAt);
  await context.close();
  return ms;
}

const service = await startService();
const bare = await buildBarePage();
const bareServer = await serveStatic(bare.dist);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

try {
  // 1. /login downloads.
  const context = await browser.newContext();
  const page = await context.newPage();
  const asked = new Set();
  page.on('request', (r) => {
    if (['script', 'stylesheet'].includes(r.resourceType())) asked.add(new URL(r.url()).pathname);
  });
  await page.goto(`${service.origin}/login`, { waitUntil: 'networkidle' });
  await page.locator('input[name="email"]').waitFor();
  await context.close();
  let total = 0;
  console.log('/login downloads (brotli, quality 11):');
  for (const path of [...asked].sort()) {
    const size = br(readFileSync(join(siteDir, path)));
    total += size;
    console.log(`  ${path.padEnd(48)} ${kb(size)}`);
  }
  const allScripts = readdirSync(join(siteDir, 'assets')).filter((f) => f.endsWith('.js'));
  const loadedScripts = [...asked].filter((p) => p.endsWith('.js')).length;
  console.log(`  total ${kb(total)} (goal < 200 KB): ${total < 200 * 1024 ? 'met' : 'NOT met'}`);
  console.log(`  scripts loaded for /login: ${loadedScripts} of ${allScripts.length}; the layout and screens stay unloaded: ${![...asked].some((p) => /\/(Layout|Placeholder)-/.test(p))}`);

  // 2. Time to an interactive signed-in layout, against the bare page, interleaved.
  const login = await (await fetch(`${service.origin}/api/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email: 'owner@demo.velmora.local', password: PASSWORD }) })).json();
  const seed = {
    fn: (auth) => localStorage.setItem('velmora.auth', JSON.stringify({ state: auth, version: 0 })),
    arg: { token: login.token, user: login.user },
  };
  const layout = [];
  const barePage = [];
  // One warm-up of each: the first launch of a context pays for the browser's own start.
  await timeToReady(browser, `${service.origin}/?preset=30d`, '[data-testid="sidebar"] nav a', seed);
  await timeToReady(browser, bareServer.origin, '#ready');
  for (let i = 0; i < RUNS; i++) {
    layout.push(await timeToReady(browser, `${service.origin}/?preset=30d`, '[data-testid="sidebar"] nav a', seed));
    barePage.push(await timeToReady(browser, bareServer.origin, '#ready'));
  }
  const l = median(layout);
  const b = median(barePage);
  console.log(`navigation to interactive, median of ${RUNS}:`);
  console.log(`  signed-in layout  ${l.toFixed(0)} ms   (runs: ${layout.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`  bare React page   ${b.toFixed(0)} ms   (runs: ${barePage.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`  ratio ${(l / b).toFixed(2)}x (goal <= 1.5x): ${l / b <= 1.5 ? 'met' : 'NOT met'}`);
} finally {
  await browser.close();
  bareServer.stop();
  service.stop();
  rmSync(bare.root, { recursive: true, force: true });
}
