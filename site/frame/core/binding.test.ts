import { afterEach, beforeAll, describe, expect, test, vi } from 'vitest';
import {
  CoreError,
  CoreLoadError,
  average_ticket,
  bill_discount,
  combo_extras,
  decode,
  encode,
  fromText,
  guard,
  instantiateCore,
  loadCore,
  loyalty_card,
  operationNames,
  phone_canonical,
  quantity_milli,
  till_plan_lines,
  useCore,
  type Core,
} from './index';
import { coreModuleBytes, loadVectors } from './testing';

let bytes: Uint8Array<ArrayBuffer>;
let handle: Core;

beforeAll(async () => {
  bytes = coreModuleBytes();
  handle = await instantiateCore(bytes);
  useCore(handle);
});

afterEach(() => {
  vi.unstubAllGlobals();
  useCore(handle);
});

describe('typed operations', () => {
  test('values, null and refusals come back as values', () => {
    expect(quantity_milli(1.2345)).toBe(1235);
    expect(loyalty_card(150, 100)).toEqual({ rewards_ready: 1, progress_to_next: 50, points_to_next_reward: 50, can_redeem: true });
    expect(phone_canonical('0101234567')).toBeNull();
    expect(
      till_plan_lines([{ method: 'card', is_cash: false, system_total: 10, order_count: 1 }], 0, 0, null, [{ method: 'card', status: 'disagreed' }], false),
    ).toEqual({ code: 'RECONCILIATION_AMOUNT_REQUIRED', method: 'card' });
  });

  test('a malformed argument throws CoreError with the core message', () => {
    expect(() => average_ticket(1.5, 2)).toThrow(new CoreError('average_ticket', 'expected a whole number in range'));
    try {
      bill_discount(100, 'fixed', ' 1');
      expect.unreachable();
    } catch (error) {
      expect(error).toBeInstanceOf(CoreError);
      expect((error as CoreError).message).toBe('expected a decimal string');
      expect((error as CoreError).operation).toBe('bill_discount');
    }
  });

  test('combo extras answer through the typed function', () => {
    expect(combo_extras([{ quantity: 2, surcharge_unit: 100, extras_unit: 50 }])).toBe(300);
  });

  test('there is one function for each of the 49 operations', async () => {
    const module = (await import('./index')) as Record<string, unknown>;
    expect(new Set(operationNames).size).toBe(49);
    for (const name of operationNames) {
      expect(typeof module[name]).toBe('function');
      // Each is known to the core: it either answers or says it is not built yet.
      const outcome = handle.outcome(name, []);
      if (outcome.kind === 'failure') expect(outcome.message).not.toMatch(/^unknown operation/);
    }
  });

  test('guard turns failures into null or the given fallback', () => {
    expect(guard(() => average_ticket(1.5, 2))).toBeNull();
    expect(guard(() => average_ticket(1.5, 2), 0)).toBe(0);
    expect(guard(() => average_ticket(1001, 2), 0)).toBe(501);
    expect(() => guard(() => { throw new TypeError('not a core failure'); })).toThrow(TypeError);
  });
});

describe('non-finite numbers cross the boundary', () => {
  test('NaN and infinities are sent as themselves, not as null', () => {
    expect(encode([NaN, Infinity, -Infinity, -0, undefined, { a: undefined, b: 1 }])).toBe('[NaN,Infinity,-Infinity,-0,null,{"b":1}]');
    // Plain JSON would send null here, which the core refuses as a missing quantity.
    expect(quantity_milli(NaN)).toBe(0);
    expect(handle.callText('quantity_milli', JSON.stringify([NaN]))).toBe('fargument `quantity`: expected a number, found null');
  });

  test('non-finite results are read back', () => {
    const back = decode('[NaN,Infinity,-Infinity,-0,{"x":[1e+21,"NaN"]}]') as unknown[];
    expect(back[0]).toBeNaN();
    expect(back.slice(1, 3)).toEqual([Infinity, -Infinity]);
    expect(Object.is(back[3], -0)).toBe(true);
    expect(back[4]).toEqual({ x: [1e21, 'NaN'] });
    expect(() => decode('[NaN')).toThrow(SyntaxError);
  });

  test('texts survive both ways, escapes and Arabic included', () => {
    const text = 'a"b\\c\n\u0001 ٠١ 😀';
    expect(handle.callText('category_order', encode([[{ id: text, name: text }], text]))).toBe('v[0]');
    expect(decode(encode({ [text]: text }))).toEqual({ [text]: text });
  });
});

describe('typed calls read answers in place', () => {
  // call() writes plain arguments straight into the module and reads numbers and plain texts
  // from its memory; every case of the shared tables must come out as the outcome text says.
  test('call agrees with the outcome text on every table case', () => {
    let checked = 0;
    for (const c of loadVectors()) {
      let args: unknown;
      try {
        args = decode(c.argsText);
      } catch {
        continue;
      }
      // Only arguments that say the same once decoded (a field given twice does not).
      if (!Array.isArray(args) || encode(args) !== c.argsText) continue;
      const expected = fromText(handle.callText(c.op, c.argsText));
      let got: unknown;
      try {
        got = handle.call(c.op, args);
      } catch (error) {
        expect(error, `${c.file}: ${c.name}`).toBeInstanceOf(CoreError);
        expect(expected, `${c.file}: ${c.name}`).toEqual({ kind: 'failure', message: (error as CoreError).message });
        checked++;
        continue;
      }
      expect(expected.kind, `${c.file}: ${c.name}`).not.toBe('failure');
      if (expected.kind !== 'failure') expect(got, `${c.file}: ${c.name}`).toStrictEqual(expected.value);
      checked++;
    }
    expect(checked).toBeGreaterThan(100);
  });

  test('numbers and texts keep their exact form', () => {
    const cases: [string, unknown[], unknown][] = [
      ['quantity_dec', [-0.0005], -0.001],
      ['quantity_dec', [-0], -0],
      ['quantity_dec', [1e21], 1e21],
      ['quantity_dec', [123456789012345.6], 123456789012345.6],
      ['quantity_milli', [9e15], 9e18],
      ['margin', [4500, 1330], 0.7044444444444444],
      ['margin', [1, -9007199254740991], 9007199254740992],
      ['average_ticket', [-9007199254740991, 1], -9007199254740991],
      ['phone_canonical', ['+20 101 234 5678'], '201012345678'],
      ['phone_canonical', ['٠١٠١٢٣٤٥٦٧٨'], handle.call('phone_canonical', ['01012345678'])],
      ['units_of', ['kg'], ['g', 'kg']],
      ['unit_spec', ['pcs'], ['count', 1]],
    ];
    for (const [op, args, value] of cases) {
      const got = handle.call(op, args);
      expect(got, op).toStrictEqual(value);
      expect(fromText(handle.callText(op, encode(args))), op).toStrictEqual({ kind: 'value', value: got });
      if (typeof value === 'number') expect(Object.is(got, value), op).toBe(true);
    }
    // Texts that need escaping or are not ASCII take the text path and arrive unchanged.
    const text = 'a"b\\c\n\u0001 ٠١ 😀';
    expect(handle.call('category_order', [[{ id: text, name: text }], text])).toEqual([0]);
    expect(() => handle.call('bill_discount', [100, 'fixed', 'x"'])).toThrow(new CoreError('bill_discount', 'expected a decimal string'));
  });
});

describe('loading', () => {
  test('corrupt bytes reject with a clear error', async () => {
    await expect(instantiateCore(new Uint8Array([0, 97, 115, 109, 9, 9, 9, 9]))).rejects.toThrow(CoreLoadError);
    await expect(instantiateCore(new Uint8Array([1, 2, 3]))).rejects.toThrow(/calculation core could not be loaded/);
  });

  test('a module without the core exports is refused', async () => {
    const empty = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]);
    await expect(instantiateCore(empty)).rejects.toThrow(/lacks its export memory/);
  });

  test('a missing module rejects the load', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => new Response('not found', { status: 404 })));
    await expect(instantiateCore('/assets/velmora-core.wasm')).rejects.toThrow(
      'the calculation core could not be fetched from /assets/velmora-core.wasm: HTTP 404',
    );
    vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(new TypeError('network down'))));
    await expect(instantiateCore('/assets/velmora-core.wasm')).rejects.toThrow(/network down/);
  });

  test('loads from a URL whether or not the host labels it application/wasm', async () => {
    for (const type of ['application/wasm', 'application/octet-stream']) {
      vi.stubGlobal('fetch', vi.fn(async () => new Response(bytes.slice(), { headers: { 'content-type': type } })));
      const fetched = await instantiateCore(new URL('https://dashboard.invalid/core.wasm'));
      expect(fetched.call('average_ticket', [1001, 2])).toBe(501);
    }
  });

  test('loadCore shares one handle and retries after a failure', async () => {
    useCore(undefined);
    expect(() => quantity_milli(1)).toThrow(CoreLoadError);
    await expect(loadCore(new Uint8Array([1, 2, 3]))).rejects.toThrow(CoreLoadError);
    const first = await loadCore(bytes);
    const second = await loadCore(new Uint8Array([1, 2, 3]));
    expect(second).toBe(first);
    expect(quantity_milli(0.0005)).toBe(1);
  });

  test('independent handles do not share memory state', async () => {
    const other = await instantiateCore(bytes);
    const big = 'x'.repeat(100_000);
    expect(other.call('phone_canonical', [big])).toBeNull();
    expect(handle.call('phone_canonical', ['01012345678'])).toBe('201012345678');
  });
});
