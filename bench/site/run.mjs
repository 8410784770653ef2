// The dashboard's first load, in one run:
//   node bench/site/run.mjs [build-dir]        (default: build; needs site/, core/ and service/ there)
// 1. What /login downloads: every script and style sheet the page asks for, brotli-compressed
//    at quality 11, against the goal of 200 KB.
// 2. Navigation to the signed-in layout being interactive (its sidebar links rendered) in
//    headless Chromium, beside a bare React page built by the same Vite and plugin, served by
//    the same kind of static server, measured the same way. Goal: within 1.5x the bare page.
//    A third page shows the floor under that figure: the pieces the dashboard cannot start
//    without (React, the router, the query cache, i18n and the calculation core), loaded the
//    way the dashboard loads them, rendering one translated link and nothing of our own.
// 3. The data table of the screen toolkit, on the kit build of the site: the first screen of a
//    10,000-row × 8-column table against a 100-row one (goal: within +50 ms), and a scroll
//    through all 10,000 rows with every frame timed (goal: 60 frames per second, dropped frames
//    counted).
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
// A fast fling: ten 40-pixel rows a frame, 24,000 pixels a second at 60 frames per second.
const SCROLL_STEP = 400;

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

async function startService(site = siteDir) {
  const port = await freePort();
  const dataDir = mkdtempSync(join(tmpdir(), 'velmora-bench-'));
  const child = spawn(join(buildDir, 'service/velmora-service'), ['--port', String(port), '--data-dir', dataDir, '--site-dir', site, '--demo'], {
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

// Reference pages, built with the dashboard's Vite and React plugin inside the repository (so
// they resolve the same installed packages), each showing #ready once it is interactive.
async function buildPage(name, files) {
  const root = mkdtempSync(join(repo, 'node_modules', `.velmora-${name}-`));
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(join(root, path, '..'), { recursive: true });
    writeFileSync(join(root, path), text);
  }
  await build({ root, configFile: false, logLevel: 'silent', plugins: [react()], resolve: { dedupe: ['react', 'react-dom'] }, build: { outDir: join(root, 'dist'), target: 'es2022' } });
  return { root, dist: join(root, 'dist') };
}

const html = (head = '') => `<!doctype html><html><head><meta charset="utf-8"><title>reference</title>${head}</head><body><div id="root"></div><script type="module" src="/main.jsx"></script></body></html>`;

// The bare page: React mounting one button.
const buildBarePage = () =>
  buildPage('bare', {
    'index.html': html(),
    'main.jsx': "import { createRoot } from 'react-dom/client';\nfunction App() { return <button id=\"ready\" onClick={() => {}}>Ready</button>; }\ncreateRoot(document.getElementById('root')).render(<App />);\n",
  });

// The floor: the core compiles while the libraries load, as in the dashboard's boot, then one
// route renders one translated link through the query cache.
const buildFloorPage = () =>
  buildPage('floor', {
    'index.html': html('<link rel="preload" as="fetch" type="application/wasm" crossorigin href="/core.wasm">'),
    'public/core.wasm': readFileSync(join(buildDir, 'core/velmora-core.wasm')),
    'main.jsx': "const core = WebAssembly.instantiateStreaming(fetch('/core.wasm'), {});\nconst app = import('./app.jsx');\nawait core;\n(await app).start();\n",
    'app.jsx': `import { createRoot } from 'react-dom/client';
import { QueryClient, QueryClientProvider, useQuery } from '@tanstack/react-query';
import { createRootRoute, createRoute, createRouter, RouterProvider, Link, Outlet } from '@tanstack/react-router';
import i18next from 'i18next';
import { initReactI18next, useTranslation } from 'react-i18next';
export function start() {
  i18next.use(initReactI18next).init({ lng: 'en', initImmediate: false, resources: { en: { translation: { home: 'Home', items_one: '{{count}} item', items_other: '{{count}} items' } } } });
  const queryClient = new QueryClient();
  function Home() {
    const { t } = useTranslation();
    const q = useQuery({ queryKey: ['items'], queryFn: async () => 1 });
    return <nav><Link id="ready" to="/">{t('home')} {t('items', { count: q.data ?? 0 })}</Link></nav>;
  }
  const rootRoute = createRootRoute({ component: Outlet });
  const router = createRouter({ routeTree: rootRoute.addChildren([createRoute({ getParentRoute: () => rootRoute, path: '/', component: Home })]) });
  createRoot(document.getElementById('root')).render(<QueryClientProvider client={queryClient}><RouterProvider router={router} /></QueryClientProvider>);
}
`,
  });

function serveStatic(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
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

// The kit build: the production build with the toolkit's development page, which the
// benchmark page of the table lives on.
async function buildKitSite() {
  const outDir = join(buildDir, 'site-kit');
  await build({ configFile: join(repo, 'vite.config.ts'), mode: 'kit', logLevel: 'silent', build: { outDir } });
  return outDir;
}

// Inside the page: scrolls the table from top to bottom, a fixed distance each frame, and
// times every frame. A frame that took longer than one refresh counts the refreshes it missed.
const scrollThrough = (pxPerFrame) =>
  new Promise((done) => {
    const scroller = window.__tableBench.scroller();
    const stamps = [];
    const step = (now) => {
      stamps.push(now);
      if (scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1) {
        const gaps = stamps.slice(1).map((t, i) => t - stamps[i]);
        const refresh = [...gaps].sort((a, b) => a - b)[Math.floor(gaps.length / 2)];
        const dropped = gaps.reduce((n, g) => n + Math.max(0, Math.round(g / refresh) - 1), 0);
        const seconds = (stamps[stamps.length - 1] - stamps[0]) / 1000;
        done({ frames: gaps.length, dropped, seconds, fps: gaps.length / seconds, refresh, rows: scroller.querySelectorAll('tbody tr.vm-table__row').length });
        return;
      }
      scroller.scrollTop += pxPerFrame;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });

async function tableBench(browser, origin) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  await context.addInitScript(() => localStorage.setItem('velmora.lang', 'en'));
  const page = await context.newPage();
  await page.goto(`${origin}/__kit?bench=table`);
  await page.waitForFunction(() => document.body.dataset.benchReady === 'true');
  const mount = async (rows) => {
    const ms = await page.evaluate((n) => window.__tableBench.mount(n), rows);
    await page.evaluate(() => window.__tableBench.unmount());
    return ms;
  };
  for (const n of [100, 10_000, 100, 10_000]) await mount(n);
  const small = [];
  const large = [];
  for (let i = 0; i < RUNS * 2; i++) {
    for (const n of i % 2 ? [10_000, 100] : [100, 10_000]) (n === 100 ? small : large).push(await mount(n));
  }
  await page.evaluate(() => window.__tableBench.mount(10_000));
  const scroll = await page.evaluate(scrollThrough, SCROLL_STEP);
  await context.close();
  return { small: median(small), large: median(large), smallRuns: small, largeRuns: large, scroll };
}

const service = await startService();
const kitService = await startService(await buildKitSite());
const bare = await buildBarePage();
const bareServer = await serveStatic(bare.dist);
const floor = await buildFloorPage();
const floorServer = await serveStatic(floor.dist);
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
  const pages = [
    { name: 'signed-in layout', url: `${service.origin}/?preset=30d`, ready: '[data-testid="sidebar"] nav a', init: seed, runs: [] },
    { name: 'bare React page', url: bareServer.origin, ready: '#ready', runs: [] },
    { name: 'libraries floor', url: floorServer.origin, ready: '#ready', runs: [] },
  ];
  // One warm-up of each (the first launch of a context pays for the browser's own start), then
  // the pages in turn, the order reversed every other round so no page always goes first.
  for (const p of pages) await timeToReady(browser, p.url, p.ready, p.init);
  for (let i = 0; i < RUNS; i++) {
    for (const p of i % 2 ? [...pages].reverse() : pages) p.runs.push(await timeToReady(browser, p.url, p.ready, p.init));
  }
  const [l, b, f] = pages.map((p) => median(p.runs));
  console.log(`navigation to interactive, median of ${RUNS}:`);
  for (const p of pages) console.log(`  ${p.name.padEnd(17)} ${median(p.runs).toFixed(0)} ms   (runs: ${p.runs.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`  ratio ${(l / b).toFixed(2)}x (goal <= 1.5x): ${l / b <= 1.5 ? 'met' : 'NOT met'}`);
  console.log(`  the libraries floor alone: ${(f / b).toFixed(2)}x the bare page; the dashboard's own work adds ${(l - f).toFixed(0)} ms`);

  // 3. The data table.
  const table = await tableBench(browser, kitService.origin);
  const extra = table.large - table.small;
  console.log(`data table, 8 columns, first screen drawn (median of ${table.smallRuns.length}):`);
  console.log(`  100 rows     ${table.small.toFixed(1)} ms   (runs: ${table.smallRuns.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`  10,000 rows  ${table.large.toFixed(1)} ms   (runs: ${table.largeRuns.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`  10,000 rows take ${extra >= 0 ? '+' : ''}${extra.toFixed(1)} ms more (goal <= +50 ms): ${extra <= 50 ? 'met' : 'NOT met'}`);
  const sc = table.scroll;
  console.log(`data table, scrolling through 10,000 rows at ${SCROLL_STEP} px a frame (${sc.rows} rows drawn at a time):`);
  console.log(`  ${sc.frames} frames in ${sc.seconds.toFixed(2)} s = ${sc.fps.toFixed(1)} frames per second (refresh ${sc.refresh.toFixed(1)} ms), ${sc.dropped} dropped`);
  console.log(`  goal 60 frames per second with no dropped frame: ${sc.fps >= 59.5 && sc.dropped === 0 ? 'met' : 'NOT met'}`);
} finally {
  await browser.close();
  bareServer.stop();
  floorServer.stop();
  service.stop();
  kitService.stop();
  for (const page of [bare, floor]) rmSync(page.root, { recursive: true, force: true });
}
