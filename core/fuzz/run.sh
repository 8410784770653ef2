#!/bin/sh
# Builds and runs the core's fuzz target: core/fuzz/run.sh [seconds] (default 600).
# Build output and the growing corpus go to $VELMORA_FUZZ_DIR (default build/fuzz).
set -eu
seconds=${1:-600}
repo=$(cd "$(dirname "$0")/../.." && pwd)
out=${VELMORA_FUZZ_DIR:-$repo/build/fuzz}
mkdir -p "$out/corpus" "$out/seeds"

# Generated sources the library build also makes (the time-zone tables).
generated=""
if [ -f "$repo/core/tzdata/tzgen.cpp" ]; then
  clang++-14 -std=c++20 -O1 "$repo/core/tzdata/tzgen.cpp" -o "$out/tzgen"
  "$out/tzgen" "$repo/core/tzdata/tzdata.zi" "$out/tz_tables.cpp"
  generated="$out/tz_tables.cpp"
fi

clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$repo/core/include" -I"$repo/core" \
  "$repo"/core/src/*.cpp $(ls "$repo"/core/boundary/*.cpp | grep -v wasm_) $generated \
  "$repo/core/fuzz/fuzz_core.cpp" -o "$out/fuzz_core"

# Seeds: every case of the shared tables, in the free-form "operation\narguments" shape,
# plus the decimal texts they use.
node --input-type=module - "$repo/core/vectors" "$out/seeds" <<'JS'
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
const [dir, seeds] = process.argv.slice(2);
let n = 0;
for (const file of readdirSync(dir).filter((f) => f.endsWith('.json'))) {
  for (const c of JSON.parse(readFileSync(`${dir}/${file}`, 'utf8')).cases) {
    const args = c.args_text ?? JSON.stringify(c.args);
    writeFileSync(`${seeds}/case-${n++}`, Buffer.concat([Buffer.from([0xfe]), Buffer.from(`${c.op}\n${args}`)]));
    if (c.op === 'bill_discount' && typeof c.args?.[2] === 'string')
      writeFileSync(`${seeds}/decimal-${n++}`, Buffer.concat([Buffer.from([0xff]), Buffer.from(c.args[2])]));
  }
}
JS

exec "$out/fuzz_core" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
  -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
