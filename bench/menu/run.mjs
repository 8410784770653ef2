// The menu screen at scale, in one run:
//   node bench/menu/run.mjs [build-dir]      (default: build; needs service/ and site/ there)
// 1. The first cards of the Items tab in headless Chromium, on a menu of 5,000 items against
//    one of 100 (the demo shop's items plus generated ones, each with three sizes and a
//    recipe). Goal: within +50 ms of the 100-item menu.
// 2. GET /costing/catalog, page after page of 24 over the 5,000 items, with wrk at 16
//    connections. Goal: p99 under 20 ms.
import { spawn, spawnSync } from 'node:child_process';
import { createServer } from 'node:net';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

const repo = resolve(import.meta.dirname, '../..');
const buildDir = resolve(process.argv[2] ?? join(repo, 'build'));
const RUNS = Number(process.env.BENCH_RUNS ?? 9);
const PASSWORD = 'bench-pass-2026';
const FIRST_CARDS_GOAL_MS = 50;
const P99_GOAL_MS = 20;

const freePort = () =>
  new Promise((ok) => {
    const s = createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => ok(port));
    });
  });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function startService() {
  const port = await freePort();
  const dataDir = mkdtempSync(join(tmpdir(), 'velmora-menu-bench-'));
  const child = spawn(join(buildDir, 'service/velmora-service'), ['--port', String(port), '--data-dir', dataDir, '--site-dir', join(buildDir, 'site'), '--demo', '--quiet', '--rate-limit', '0', '--login-rate', '100000'], {
    stdio: 'ignore',
    env: { ...process.env, VELMORA_DEMO_PASSWORD: PASSWORD },
  });
  const origin = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 300; i++) {
    try {
      await fetch(`${origin}/api/auth/me`);
      return { origin, stop: () => (child.kill('SIGTERM'), rmSync(dataDir, { recursive: true, force: true })) };
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error('the service did not start');
}

async function login(origin) {
  const answer = await fetch(`${origin}/api/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email: 'owner@demo.velmora.local', password: PASSWORD }) });
  return (await answer.json()).token;
}

/** Adds items until the menu holds `total`: three sizes each, a two-line recipe on every size. */
async function growMenu(origin, token, total) {
  const call = async (method, path, body) => {
    const answer = await fetch(`${origin}/api${path}`, { method, headers: { authorization: `Bearer ${token}`, 'content-type': 'application/json' }, body: body && JSON.stringify(body) });
    if (!answer.ok) throw new Error(`${method} ${path}: ${answer.status} ${await answer.text()}`);
    return answer.json();
  };
  const have = (await call('GET', '/menu-items?per_page=1')).total;
  const categories = await call('GET', '/categories');
  const latte = (await call('GET', '/menu-items?search=latte&per_page=50')).data.find((i) => i.name === 'Latte');
  const studio = await call('GET', `/menu-items/${latte.id}/studio`);
  const lines = studio.sizes[0].recipe.map((l) => ({ ingredient_id: l.ingredient_id, quantity: l.quantity, unit: l.unit }));
  let next = 0;
  const count = total - have;
  const lane = async () => {
    while (next < count) {
      const n = next++;
      const item = await call('POST', '/menu-items', {
        name: `Bench drink ${String(n).padStart(5, '0')}`,
        category_id: categories[n % categories.length].id,
        sizes: [{ label: 'S', price: 5000 + n }, { label: 'M', price: 6000 + n }, { label: 'L', price: 7000 + n }],
      });
      for (const s of item.sizes) await call('PUT', `/menu-item-sizes/${s.id}/recipe`, { lines });
    }
  };
  await Promise.all(Array.from({ length: 8 }, lane));
}

/** Milliseconds from navigation to the first card on screen, median of RUNS. */
async function firstCards(browser, origin) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  const page = await context.newPage();
  await page.goto(`${origin}/login`);
  await page.locator('input[name="email"]').fill('owner@demo.velmora.local');
  await page.locator('input[name="password"]').fill(PASSWORD);
  await page.locator('form button[type="submit"]').click();
  await page.getByTestId('signed-in-layout').waitFor();
  const times = [];
  for (let i = 0; i < RUNS + 1; i++) {
    await page.goto(`${origin}/menu/items?page=${1 + (i % 3)}`);
    await page.getByTestId('menu-card').first().waitFor();
    const ms = await page.evaluate(() => {
      const nav = performance.getEntriesByType('navigation')[0];
      return performance.now() - (nav ? nav.startTime : 0);
    });
    if (i > 0) times.push(ms); // the first run warms the caches
  }
  await context.close();
  return median(times);
}

function catalogP99(origin, token, orgId, pages) {
  const script = join(mkdtempSync(join(tmpdir(), 'velmora-wrk-')), 'pages.lua');
  writeFileSync(
    script,
    `local page = 0
request = function()
  page = (page % ${pages}) + 1
  return wrk.format("GET", "/api/costing/catalog?org_id=${orgId}&per_page=24&page=" .. page, { ["Authorization"] = "Bearer ${token}" })
end
`,
  );
  const run = spawnSync('wrk', ['-t', '2', '-c', '16', '-d', '10s', '--latency', '-s', script, origin], { encoding: 'utf8' });
  const line = run.stdout.split('\n').find((l) => /^\s+99%/.test(l));
  if (!line) throw new Error(`wrk gave no p99:\n${run.stdout}${run.stderr}`);
  const [, value, unit] = line.trim().split(/\s+/)[1].match(/([\d.]+)(us|ms|s)/);
  const ms = unit === 'us' ? Number(value) / 1000 : unit === 's' ? Number(value) * 1000 : Number(value);
  const rps = run.stdout.match(/Requests\/sec:\s+([\d.]+)/)?.[1];
  return { ms, rps };
}

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'] });
const small = await startService();
const large = await startService();
try {
  const smallToken = await login(small.origin);
  const largeToken = await login(large.origin);
  console.log('Building the menus (100 and 5,000 items)…');
  await growMenu(small.origin, smallToken, 100);
  await growMenu(large.origin, largeToken, 5000);
  const orgId = (await (await fetch(`${large.origin}/api/auth/me`, { headers: { authorization: `Bearer ${largeToken}` } })).json()).org_id;

  const hundred = await firstCards(browser, small.origin);
  const fiveThousand = await firstCards(browser, large.origin);
  const extra = fiveThousand - hundred;
  console.log(`First cards, 100 items:   ${hundred.toFixed(1)} ms`);
  console.log(`First cards, 5,000 items: ${fiveThousand.toFixed(1)} ms  (+${extra.toFixed(1)} ms; goal: within +${FIRST_CARDS_GOAL_MS} ms) ${extra <= FIRST_CARDS_GOAL_MS ? 'MET' : 'MISSED'}`);

  const p99 = catalogP99(large.origin, largeToken, orgId, Math.ceil(5000 / 24));
  console.log(`GET /costing/catalog over 5,000 items, 16 connections: p99 ${p99.ms.toFixed(2)} ms, ${p99.rps} requests/s (goal: p99 under ${P99_GOAL_MS} ms) ${p99.ms < P99_GOAL_MS ? 'MET' : 'MISSED'}`);
} finally {
  await browser.close();
  small.stop();
  large.stop();
}
