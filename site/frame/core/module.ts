// Loading the core's WebAssembly module and calling into it. The module is import-free:
// it gets an empty import object and talks only through its exported memory.
import { decode, encode } from './wire';

/** A malformed-argument failure of a core operation, carrying the core's own message. */
export class CoreError extends Error {
  override readonly name = 'CoreError';
  constructor(
    readonly operation: string,
    message: string,
  ) {
    super(message);
  }
}

/** The core module could not be fetched, compiled or instantiated. */
export class CoreLoadError extends Error {
  override readonly name = 'CoreLoadError';
}

export type Outcome =
  | { readonly kind: 'value'; readonly value: unknown }
  | { readonly kind: 'null'; readonly value: null }
  | { readonly kind: 'refusal'; readonly value: unknown }
  | { readonly kind: 'failure'; readonly message: string };

export interface Core {
  /** The outcome of one call; a refusal and `null` are values, a failure throws CoreError. */
  call(operation: string, args: readonly unknown[]): unknown;
  /** The outcome without throwing. */
  outcome(operation: string, args: readonly unknown[]): Outcome;
  /** The encoded outcome text for an argument text, exactly as the core writes it. */
  callText(operation: string, argsText: string): string;
}

interface CoreExports {
  memory: WebAssembly.Memory;
  _initialize?: () => void;
  velmora_abi_version: () => number;
  velmora_alloc: (size: number) => number;
  velmora_free: (pointer: number) => void;
  velmora_call: (op: number, opLength: number, args: number, argsLength: number) => number;
}

const ABI_VERSION = 1;
const encoder = new TextEncoder();
const textDecoder = new TextDecoder('utf-8', { fatal: false });

export type CoreSource = URL | string | BufferSource;

/** Fetches (or takes) the module bytes and instantiates a fresh core. */
export async function instantiateCore(source: CoreSource): Promise<Core> {
  let instance: WebAssembly.Instance;
  try {
    instance =
      typeof source === 'string' || source instanceof URL
        ? await instantiateFromUrl(source)
        : (await WebAssembly.instantiate(source, {})).instance;
  } catch (error) {
    if (error instanceof CoreLoadError) throw error;
    throw new CoreLoadError(`the calculation core could not be loaded: ${describe(error)}`, { cause: error });
  }
  return bind(checkExports(instance.exports));
}

async function instantiateFromUrl(url: URL | string): Promise<WebAssembly.Instance> {
  let response: Response;
  try {
    response = await fetch(url);
  } catch (error) {
    throw new CoreLoadError(`the calculation core could not be fetched from ${String(url)}: ${describe(error)}`, {
      cause: error,
    });
  }
  if (!response.ok) {
    throw new CoreLoadError(`the calculation core could not be fetched from ${String(url)}: HTTP ${response.status}`);
  }
  const type = response.headers.get('content-type') ?? '';
  if (typeof WebAssembly.instantiateStreaming === 'function' && type.split(';')[0]?.trim() === 'application/wasm') {
    return (await WebAssembly.instantiateStreaming(response, {})).instance;
  }
  // Hosts that serve the module with another content type cannot stream-compile it.
  return (await WebAssembly.instantiate(await response.arrayBuffer(), {})).instance;
}

function describe(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

function checkExports(exports: WebAssembly.Exports): CoreExports {
  for (const name of ['memory', 'velmora_abi_version', 'velmora_alloc', 'velmora_free', 'velmora_call']) {
    if (!(name in exports)) throw new CoreLoadError(`the calculation core module lacks its export ${name}`);
  }
  const core = exports as unknown as CoreExports;
  const version = core.velmora_abi_version();
  if (version !== ABI_VERSION) {
    throw new CoreLoadError(`the calculation core speaks interface ${version}, this dashboard expects ${ABI_VERSION}`);
  }
  core._initialize?.();
  return core;
}

function bind(core: CoreExports): Core {
  // One scratch block for the operation name and arguments, grown when a call needs more.
  let scratch = 0;
  let scratchSize = 0;
  // The memory view is replaced only when the module's memory grows: the old buffer is then
  // detached and the view's length drops to 0. (Reading memory.buffer on every call is slow.)
  let view = new Uint8Array(core.memory.buffer);
  const bytes = (): Uint8Array => (view.length !== 0 ? view : (view = new Uint8Array(core.memory.buffer)));

  const reserve = (operation: string, needed: number): void => {
    if (needed <= scratchSize) return;
    if (scratch !== 0) core.velmora_free(scratch);
    scratchSize = Math.max(needed, 256);
    scratch = core.velmora_alloc(scratchSize);
    if (scratch === 0) {
      scratchSize = 0;
      throw new CoreError(operation, 'the calculation core ran out of memory');
    }
  };

  // Runs the operation on argument bytes already in the scratch block after the name; the
  // answer block: a little-endian 32-bit length, the outcome letter, then the body.
  const invoke = (operation: string, opLength: number, argsLength: number): number => {
    const result = core.velmora_call(scratch, opLength, scratch + opLength, argsLength);
    if (result === 0) throw new CoreError(operation, 'the calculation core ran out of memory');
    return result;
  };

  const blockLength = (memory: Uint8Array, at: number): number =>
    (memory[at]! | (memory[at + 1]! << 8) | (memory[at + 2]! << 16)) + memory[at + 3]! * 0x1000000;

  const callText = (operation: string, argsText: string): string => {
    reserve(operation, (operation.length + argsText.length) * 3 + 8);
    let memory = bytes();
    const opLength = writeText(memory, scratch, operation);
    const argsLength = writeText(memory, scratch + opLength, argsText);
    const result = invoke(operation, opLength, argsLength);
    memory = bytes();
    const text = readText(memory, result + 4, blockLength(memory, result));
    core.velmora_free(result);
    return text;
  };

  const outcome = (operation: string, args: readonly unknown[]): Outcome => fromText(callText(operation, encodeArgs(args)));

  const call = (operation: string, args: readonly unknown[]): unknown => {
    // Arguments that are all numbers and plain ASCII texts (most calls) are written straight
    // into the module's memory; anything else goes through the argument text.
    const argsBound = scalarArgsBound(args);
    if (argsBound < 0) return fromAnswer(operation, callText(operation, encodeArgs(args)));
    reserve(operation, operation.length * 3 + argsBound);
    let memory = bytes();
    const opLength = writeText(memory, scratch, operation);
    const argsLength = writeScalarArgs(memory, scratch + opLength, args);
    if (argsLength < 0) return fromAnswer(operation, callText(operation, encodeArgs(args)));
    const result = invoke(operation, opLength, argsLength);
    memory = bytes();
    const end = result + 4 + blockLength(memory, result);
    const kind = memory[result + 4];
    // Null, numbers and plain texts are read in place; the rest is decoded from the text.
    const value =
      kind === 0x6e /* n */ ? null : kind === 0x76 /* v */ || kind === 0x72 /* r */ ? readPlainValue(memory, result + 5, end) : undefined;
    if (value !== undefined) {
      core.velmora_free(result);
      return value;
    }
    const text = readText(memory, result + 4, end - result - 4);
    core.velmora_free(result);
    return fromAnswer(operation, text);
  };

  return { call, outcome, callText };
}

// The value of an encoded outcome text, or the CoreError it stands for.
function fromAnswer(operation: string, text: string): unknown {
  switch (text.charCodeAt(0)) {
    case 0x76: // v
    case 0x72: // r
      return decode(text.slice(1));
    case 0x6e: // n
      return null;
    default: {
      const result = fromText(text);
      throw new CoreError(operation, result.kind === 'failure' ? result.message : 'unreadable answer');
    }
  }
}

// An upper bound of the bytes the arguments take when every one is a number, a boolean,
// null, undefined or a text; -1 otherwise.
function scalarArgsBound(args: readonly unknown[]): number {
  let bound = 2 + args.length;
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (typeof arg === 'string') bound += arg.length + 2; // more than ASCII falls back
    else if (typeof arg === 'number' || typeof arg === 'boolean' || arg == null) bound += 25;
    else return -1;
  }
  return bound;
}

// Writes the argument list as the core reads it (the same bytes encode() gives), or returns
// -1 when a text needs escaping or is not ASCII, which the text encoder then handles.
function writeScalarArgs(memory: Uint8Array, at: number, args: readonly unknown[]): number {
  let p = at;
  memory[p++] = 0x5b; // [
  for (let i = 0; i < args.length; i++) {
    if (i > 0) memory[p++] = 0x2c; // ,
    const arg = args[i];
    if (typeof arg === 'string') {
      memory[p++] = 0x22;
      for (let k = 0; k < arg.length; k++) {
        const c = arg.charCodeAt(k);
        if (c < 0x20 || c >= 0x7f || c === 0x22 || c === 0x5c) return -1;
        memory[p++] = c;
      }
      memory[p++] = 0x22;
    } else {
      const text = encode(arg);
      for (let k = 0; k < text.length; k++) memory[p++] = text.charCodeAt(k);
    }
  }
  memory[p++] = 0x5d; // ]
  return p - at;
}

// A number or a plain ASCII text read straight from the answer bytes, checked against
// the grammar the core writes; undefined for anything else, which then goes through decode().
function readPlainValue(memory: Uint8Array, start: number, end: number): unknown {
  const first = memory[start];
  if (first === 0x22 /* " */) {
    if (end - start > 66 || memory[end - 1] !== 0x22) return undefined;
    let text = '';
    for (let i = start + 1; i < end - 1; i++) {
      const c = memory[i]!;
      if (c === 0x5c || c === 0x22 || c < 0x20 || c >= 0x80) return undefined;
      text += String.fromCharCode(c);
    }
    return text;
  }
  if (first === 0x2d /* - */ || (first! >= 0x30 && first! <= 0x39)) {
    let i = start;
    if (first === 0x2d) i++;
    const digitsFrom = i;
    let whole = 0;
    if (memory[i] === 0x30) {
      i++;
    } else {
      while (i < end && memory[i]! >= 0x30 && memory[i]! <= 0x39) whole = whole * 10 + memory[i++]! - 0x30;
    }
    if (i === digitsFrom) return undefined;
    let digits = i - digitsFrom;
    if (i === end && digits <= 15) return first === 0x2d ? -whole : whole;
    let places = 0;
    if (i < end && memory[i] === 0x2e /* . */) {
      const from = ++i;
      while (i < end && memory[i]! >= 0x30 && memory[i]! <= 0x39) {
        whole = whole * 10 + memory[i++]! - 0x30;
        if (whole !== 0) digits++;
      }
      places = i - from;
      if (places === 0) return undefined;
      // Below 2^53 the digits and the power of ten are exact, so one division rounds
      // correctly (as Number() would); more digits take the text.
      if (i === end && whole < 9007199254740992 && places <= 22 && digits <= 17) {
        const value = whole / POWERS_OF_TEN[places]!;
        return first === 0x2d ? -value : value;
      }
    }
    if (i < end && (memory[i] === 0x65 || memory[i] === 0x45) /* e E */) {
      i++;
      if (i < end && (memory[i] === 0x2b || memory[i] === 0x2d)) i++;
      const from = i;
      while (i < end && memory[i]! >= 0x30 && memory[i]! <= 0x39) i++;
      if (i === from) return undefined;
    }
    if (i !== end) return undefined;
    let text = '';
    for (let k = start; k < end; k++) text += String.fromCharCode(memory[k]!);
    return Number(text);
  }
  return undefined;
}

const POWERS_OF_TEN = Array.from({ length: 23 }, (_, k) => Number(`1e${k}`));

// ASCII is copied directly; anything else goes through the TextEncoder.
function writeText(memory: Uint8Array, at: number, text: string): number {
  const n = text.length;
  if (n <= 64) {
    let i = 0;
    for (; i < n; i++) {
      const c = text.charCodeAt(i);
      if (c >= 0x80) break;
      memory[at + i] = c;
    }
    if (i === n) return n;
  }
  return encoder.encodeInto(text, memory.subarray(at)).written;
}

function encodeArgs(args: readonly unknown[]): string {
  let out = '[';
  for (let i = 0; i < args.length; i++) {
    if (i > 0) out += ',';
    out += encode(args[i]);
  }
  return out + ']';
}

// Short ASCII answers (most of them) skip the TextDecoder call.
function readText(memory: Uint8Array, start: number, length: number): string {
  if (length <= 32) {
    let text = '';
    for (let i = 0; i < length; i++) {
      const byte = memory[start + i]!;
      if (byte >= 0x80) return textDecoder.decode(memory.subarray(start, start + length));
      text += String.fromCharCode(byte);
    }
    return text;
  }
  return textDecoder.decode(memory.subarray(start, start + length));
}

/** Splits an encoded outcome ("v…", "n", "r…", "f…") into its parts. */
export function fromText(text: string): Outcome {
  const body = text.slice(1);
  switch (text[0]) {
    case 'v':
      return { kind: 'value', value: decode(body) };
    case 'n':
      return { kind: 'null', value: null };
    case 'r':
      return { kind: 'refusal', value: decode(body) };
    case 'f':
      return { kind: 'failure', message: body };
    default:
      return { kind: 'failure', message: `unreadable answer from the calculation core: ${text.slice(0, 40)}` };
  }
}

let shared: Promise<Core> | undefined;
let ready: Core | undefined;

/**
 * Loads the core once for the whole dashboard; later calls return the same handle. A failed
 * load is not remembered, so boot may retry.
 */
export function loadCore(source: CoreSource): Promise<Core> {
  if (!shared) {
    shared = instantiateCore(source).then(
      (core) => (ready = core),
      (error: unknown) => {
        shared = undefined;
        throw error;
      },
    );
  }
  return shared;
}

/** The shared handle; boot loads it before the first screen renders. */
export function core(): Core {
  if (!ready) throw new CoreLoadError('the calculation core is used before it was loaded');
  return ready;
}

/** Installs a handle directly (tests, and hosts that instantiate the module themselves). */
export function useCore(handle: Core | undefined): void {
  ready = handle;
  shared = handle ? Promise.resolve(handle) : undefined;
}
