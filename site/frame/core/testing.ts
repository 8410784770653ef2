// Test helpers: where the built module lives and how case tables are read. Not used by the site.
import { readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { encode } from './wire';

export const repoRoot = resolve(import.meta.dirname, '../../..');

export function coreModuleBytes(): Uint8Array<ArrayBuffer> {
  const path = process.env.VELMORA_CORE_WASM ?? resolve(repoRoot, 'build/core/velmora-core.wasm');
  return new Uint8Array(readFileSync(path));
}

export interface VectorCase {
  file: string;
  name: string;
  op: string;
  argsText: string;
  expected: string;
}

interface RawCase {
  op: string;
  name: string;
  args?: unknown[];
  args_text?: string;
  value?: unknown;
  value_text?: string;
  null?: boolean;
  refusal?: unknown;
  failure?: string;
}

function expectedText(c: RawCase): string {
  if ('value' in c) return 'v' + encode(c.value);
  if (c.value_text !== undefined) return 'v' + c.value_text;
  if (c.null === true) return 'n';
  if ('refusal' in c) return 'r' + encode(c.refusal);
  if (c.failure !== undefined) return 'f' + c.failure;
  throw new Error(`case "${c.name}" has no expected outcome`);
}

export function loadVectors(): VectorCase[] {
  const dir = join(repoRoot, 'core/vectors');
  return readdirSync(dir)
    .filter((f) => f.endsWith('.json'))
    .sort()
    .flatMap((file) => {
      const table = JSON.parse(readFileSync(join(dir, file), 'utf8')) as { cases: RawCase[] };
      return table.cases.map((c) => ({
        file,
        name: c.name,
        op: c.op,
        argsText: c.args_text ?? encode(c.args),
        expected: expectedText(c),
      }));
    });
}
