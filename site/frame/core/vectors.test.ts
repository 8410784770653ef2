// The shared case tables against the WebAssembly module; the native build runs the same
// tables (core/tests/vectors_test.cpp). Both compare the exact outcome text.
import { beforeAll, describe, expect, test } from 'vitest';
import { instantiateCore, type Core } from './module';
import { coreModuleBytes, loadVectors } from './testing';

const cases = loadVectors();
let core: Core;

beforeAll(async () => {
  core = await instantiateCore(coreModuleBytes());
});

describe('core case tables', () => {
  test('there are tables to run', () => {
    expect(cases.length).toBeGreaterThan(100);
  });

  test.each(cases.map((c) => [`${c.file}: ${c.op}: ${c.name}`, c] as const))('%s', (_, c) => {
    expect(core.callText(c.op, c.argsText)).toBe(c.expected);
  });
});
