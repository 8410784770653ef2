// Per-call cost of representative core operations, natively and through the site's
// WebAssembly binding in Node, in one run:
//   node bench/core/run.mjs [build-dir]        (default: build)
// Prints each call's cost and the WebAssembly-to-native ratio, then the module size.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { rolldown } from 'rolldown';

const repo = resolve(import.meta.dirname, '../..');
const build = resolve(process.argv[2] ?? join(repo, 'build'));
const wasmPath = join(build, 'core/velmora-core.wasm');
const nativeBench = join(build, 'bench/core/velmora_core_bench');
const { cases } = JSON.parse(readFileSync(join(import.meta.dirname, 'cases.json'), 'utf8'));

// Native: Google Benchmark, both the typed API and the JSON dispatch.
const report = JSON.parse(
  execFileSync(nativeBench, ['--benchmark_format=json', '--benchmark_min_time=0.3'], { encoding: 'utf8' }),
);
const native = new Map(report.benchmarks.map((b) => [b.name, b.cpu_time * { ns: 1, us: 1e3, ms: 1e6 }[b.time_unit]]));

// WebAssembly: the site's own binding, bundled from its TypeScript source.
const out = mkdtempSync(join(tmpdir(), 'velmora-bench-'));
const bundle = await rolldown({ input: join(repo, 'site/frame/core/index.ts'), logLevel: 'silent' });
await bundle.write({ file: join(out, 'core.mjs'), format: 'esm' });
const binding = await import(pathToFileURL(join(out, 'core.mjs')).href);
rmSync(out, { recursive: true, force: true });
await binding.loadCore(readFileSync(wasmPath));

// CPU time, like Google Benchmark's cpu_time: the machine may be shared with other work.
function perCallNs(fn) {
  for (let i = 0; i < 20000; i++) fn();
  let calls = 1000;
  for (;;) {
    const start = process.cpuUsage();
    for (let i = 0; i < calls; i++) fn();
    const used = process.cpuUsage(start);
    const ns = (used.user + used.system) * 1000;
    if (ns > 300e6) return ns / calls;
    calls *= 4;
  }
}

const rows = [];
for (const { op, args } of cases) {
  const wasm = perCallNs(() => binding[op](...args));
  rows.push({
    operation: op,
    'native typed ns': native.get(`typed/${op}`)?.toFixed(0) ?? '-',
    'native dispatch ns': native.get(`dispatch/${op}`)?.toFixed(0) ?? '-',
    'wasm via binding ns': wasm.toFixed(0),
    'wasm / native typed': native.has(`typed/${op}`) ? (wasm / native.get(`typed/${op}`)).toFixed(1) : '-',
    'wasm / native dispatch': native.has(`dispatch/${op}`) ? (wasm / native.get(`dispatch/${op}`)).toFixed(1) : '-',
    'calls/s via binding': Math.round(1e9 / wasm).toLocaleString('en'),
  });
}
console.table(rows);
console.log(`module ${wasmPath}: ${statSync(wasmPath).size} bytes (goal: under 150 KB); scalar call goal: under 2000 ns`);
