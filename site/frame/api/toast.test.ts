import { describe, expect, it } from 'vitest';
import { loadToasts, toasts, whenToastsLoad } from './toast';

describe('toasts loaded on first use', () => {
  it('keeps a toast raised before the library is here and tells every waiter once it arrives', async () => {
    const early: string[] = [];
    const cancelled: string[] = [];
    whenToastsLoad(() => early.push('first'));
    const cancel = whenToastsLoad(() => cancelled.push('never'));
    cancel();
    // Nothing asked for the library yet: nobody has been told.
    await Promise.resolve();
    expect(early).toEqual([]);

    toasts.error('The till is closed', { id: 'till' });
    const library = await loadToasts();
    await new Promise((r) => setTimeout(r, 0));
    expect(early).toEqual(['first']);
    expect(cancelled).toEqual([]);
    expect(library.toast.getToasts()).toEqual([expect.objectContaining({ id: 'till', title: 'The till is closed', type: 'error' })]);

    // A late waiter hears at once; the same id replaces rather than piles up.
    const late: unknown[] = [];
    whenToastsLoad((l) => late.push(l));
    expect(late).toEqual([library]);
    toasts.error('The till is still closed', { id: 'till' });
    await new Promise((r) => setTimeout(r, 0));
    expect(library.toast.getToasts()).toEqual([expect.objectContaining({ id: 'till', title: 'The till is still closed' })]);
    // The error toast is wrapped exactly once, however often the library is asked for.
    await loadToasts();
    expect((library.toast.error as { velmoraWrapped?: boolean }).velmoraWrapped).toBe(true);
  });
});
