// Writes catalogue.gen.ts from the shared server API catalogue (contracts/api-catalogue.json):
// one client function per operation, with its cache key builder and its cached-query or
// mutation form. Run after the catalogue changes:
//   node site/frame/api/generate-client.mjs
// The unit tests fail while the generated file is out of date.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const pascal = (text) =>
  text
    .split(/[^A-Za-z0-9]+/)
    .filter(Boolean)
    .map((w) => w[0].toUpperCase() + w.slice(1))
    .join('');

/** getBranchesByBranchIdTablesByTableIdQr for GET /branches/{branchId}/tables/{tableId}/qr */
export function operationName(op) {
  const parts = op.path
    .split('/')
    .filter(Boolean)
    .map((seg) => (seg.startsWith('{') ? `By${pascal(seg.slice(1, -1))}` : pascal(seg)));
  return op.method.toLowerCase() + parts.join('');
}

export function pathParams(path) {
  return [...path.matchAll(/\{(\w+)\}/g)].map((m) => m[1]);
}

export function renderClient(catalogue) {
  const ops = catalogue.operations;
  const seen = new Set();
  const lines = [
    '// Generated from contracts/api-catalogue.json by site/frame/api/generate-client.mjs. Do not edit.',
    "import type { QueryParams } from './http';",
    "import { call, cacheKey, type Operation, type PathArg } from './call';",
    '',
    // One constant per operation, so a bundle keeps only the operations its screens call.
  ];
  const index = ['export const operations = {'];
  const body = [];
  for (const op of ops) {
    const name = operationName(op);
    if (seen.has(name)) throw new Error(`two operations would be named ${name}`);
    seen.add(name);
    const fields = [`method: '${op.method}'`, `path: '${op.path}'`, `query: ${op.query ? 'true' : 'false'}`, `body: '${op.body}'`, `area: '${op.area}'`];
    if (op.public) fields.push('public: true');
    if (op.stream) fields.push('stream: true');
    const ref = `${name}Op`;
    lines.push(`const ${ref} = { ${fields.join(', ')} } as const satisfies Operation;`);
    index.push(`  ${name}: ${ref},`);
    if (op.stream) continue; // read as a stream by their own clients, not through here

    const params = pathParams(op.path);
    const args = params.map((p) => `${p}: PathArg`);
    const forward = `[${params.join(', ')}]`;
    // A body after the query record makes the record a required (possibly undefined) argument.
    if (op.query) args.push(op.body !== 'none' ? 'params: QueryParams | undefined' : 'params?: QueryParams');
    if (op.body !== 'none') args.push(`body: ${op.body === 'form' ? 'Record<string, unknown>' : 'unknown'}`);
    const q = op.query ? 'params' : 'undefined';
    const b = op.body !== 'none' ? 'body' : 'undefined';
    body.push(
      `export const ${name} = <T = unknown>(${[...args, 'signal?: AbortSignal'].join(', ')}): Promise<T> =>`,
      `  call<T>(${ref}, ${forward}, ${q}, ${b}, signal);`,
    );
    if (op.method === 'GET') {
      const keyArgs = params.map((p) => `${p}: PathArg`);
      if (op.query) keyArgs.push('params?: QueryParams');
      body.push(
        `export const ${name}Key = (${keyArgs.join(', ')}) => cacheKey(${ref}, ${forward}, ${op.query ? 'params' : 'undefined'});`,
        `export const ${name}Query = <T = unknown>(${keyArgs.join(', ')}) => ({`,
        `  queryKey: ${name}Key(${[...params, ...(op.query ? ['params'] : [])].join(', ')}),`,
        `  queryFn: ({ signal }: { signal: AbortSignal }) => ${name}<T>(${[...params, ...(op.query ? ['params'] : []), 'signal'].join(', ')}),`,
        '});',
      );
    } else {
      const varFields = [];
      if (params.length) varFields.push(`path: [${params.map(() => 'PathArg').join(', ')}]`);
      if (op.query) varFields.push('params?: QueryParams');
      if (op.body !== 'none') varFields.push(`body: ${op.body === 'form' ? 'Record<string, unknown>' : 'unknown'}`);
      const v = varFields.length ? `v: { ${varFields.join('; ')} }` : '_v?: void';
      const callArgs = [...params.map((_, i) => `v.path[${i}]`), ...(op.query ? ['v.params'] : []), ...(op.body !== 'none' ? ['v.body'] : [])];
      body.push(
        `export const ${name}Mutation = <T = unknown>() => ({`,
        `  mutationFn: (${v}) => ${name}<T>(${callArgs.join(', ')}),`,
        '});',
      );
    }
  }
  index.push('} as const satisfies Record<string, Operation>;');
  lines.push('', ...index, '', ...body, '');
  return lines.join('\n');
}

const here = dirname(fileURLToPath(import.meta.url));
export const cataloguePath = resolve(here, '../../../contracts/api-catalogue.json');
export const generatedPath = resolve(here, 'catalogue.gen.ts');

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const catalogue = JSON.parse(readFileSync(cataloguePath, 'utf8'));
  writeFileSync(generatedPath, renderClient(catalogue));
  console.log(`wrote ${generatedPath} (${catalogue.operations.length} operations)`);
}
