// Fails when the core's module imports anything: the site instantiates it with an empty import object.
import { readFileSync } from 'node:fs';

const path = process.argv[2];
const module = new WebAssembly.Module(readFileSync(path));
const imports = WebAssembly.Module.imports(module);
if (imports.length > 0) {
  console.error(`${path} imports ${imports.map((i) => `${i.module}.${i.name}`).join(', ')}`);
  process.exit(1);
}
const exports = WebAssembly.Module.exports(module).map((e) => e.name);
for (const name of ['memory', 'velmora_alloc', 'velmora_free', 'velmora_call']) {
  if (!exports.includes(name)) {
    console.error(`${path} does not export ${name}`);
    process.exit(1);
  }
}
console.log(`${path}: no imports, ${readFileSync(path).length} bytes`);
