// The toolkit's page lives only in the kit build of the site (`vite build --mode kit`); the
// flows and the benchmark build it beside the production site and serve it with the service.
import { spawnSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { buildDir, repo } from './harness';

export const kitSiteDir = resolve(buildDir, 'site-kit');

export function buildKitSite(): string {
  const result = spawnSync(process.execPath, [join(repo, 'node_modules/vite/bin/vite.js'), 'build', '--mode', 'kit', '--logLevel', 'warn'], {
    cwd: repo,
    env: { ...process.env, VELMORA_SITE_OUT: kitSiteDir, VELMORA_CORE_WASM: resolve(buildDir, 'core/velmora-core.wasm') },
    encoding: 'utf8',
  });
  if (result.status !== 0) throw new Error(`the kit build failed:\n${result.stdout}\n${result.stderr}`);
  return kitSiteDir;
}
