import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AUTOSAVE_DELAY_MS, CountAutosave, type CountEntry } from './autosave';

/** A count of three lines whose figures the test types, over a pretend service. */
function setup(options: { failFirst?: boolean; slow?: boolean } = {}) {
  const figures = new Map<string, number | null>([['a', null], ['b', null], ['c', null]]);
  const puts: CountEntry[][] = [];
  let fail = options.failFirst ?? false;
  let release: (() => void) | null = null;
  const errors: unknown[] = [];
  const autosave = new CountAutosave({
    lineIds: () => [...figures.keys()],
    figureOf: (id) => ({ counted: figures.get(id) ?? null, reason: null }),
    put: async (items) => {
      puts.push(items);
      if (options.slow) await new Promise<void>((r) => (release = r));
      if (fail) {
        fail = false;
        throw new Error('offline');
      }
    },
    onError: (e) => errors.push(e),
  });
  const type = (id: string, value: number | null) => {
    figures.set(id, value);
    autosave.changed();
  };
  return { autosave, puts, type, errors, release: () => release?.() };
}

describe('saving an open count', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('three figures typed close together go out as one save, 1,200 ms after the last', async () => {
    const { puts, type } = setup();
    type('a', 1);
    await vi.advanceTimersByTimeAsync(500);
    type('b', 2);
    await vi.advanceTimersByTimeAsync(500);
    type('c', 3);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS - 1);
    expect(puts).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(puts).toEqual([[
      { org_ingredient_id: 'a', counted_qty: 1, variance_reason: null },
      { org_ingredient_id: 'b', counted_qty: 2, variance_reason: null },
      { org_ingredient_id: 'c', counted_qty: 3, variance_reason: null },
    ]]);
  });

  it('clearing a figure never saved sends nothing; clearing a saved one sends null once', async () => {
    const { puts, type } = setup();
    type('a', 5);
    type('a', null);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(puts).toHaveLength(0);
    type('a', 5);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    type('a', null);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(puts.at(-1)).toEqual([{ org_ingredient_id: 'a', counted_qty: null }]);
    type('b', null);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(puts).toHaveLength(2);
  });

  it('figures the service already held count as saved: clearing one sends null', async () => {
    const { autosave, puts, type } = setup();
    autosave.seed(['c']);
    type('c', null);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(puts).toEqual([[{ org_ingredient_id: 'c', counted_qty: null }]]);
  });

  it('a failed save is sent again by the next change, and by flush', async () => {
    const { autosave, puts, type, errors } = setup({ failFirst: true });
    type('a', 1);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(errors).toHaveLength(1);
    expect(await autosave.flush()).toBe(true);
    expect(puts).toHaveLength(2);
    expect(puts[1]).toEqual(puts[0]);
  });

  it('one save at a time: a change during a save waits for it, then goes out on its own', async () => {
    const { autosave, puts, type, release } = setup({ slow: true });
    type('a', 1);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(puts).toHaveLength(1);
    type('b', 2);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(puts).toHaveLength(1); // still waiting for the first
    release();
    await vi.advanceTimersByTimeAsync(0);
    expect(puts).toHaveLength(2);
    release();
    expect(await autosave.flush()).toBe(true);
  });

  it('a discarded count sends nothing more', async () => {
    const { autosave, puts, type } = setup();
    type('a', 1);
    autosave.stop();
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS * 2);
    expect(puts).toHaveLength(0);
  });
});
