// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { I18nextProvider } from 'react-i18next';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { checkImageFile, ImageUpload, pollAssetJob, srcSetOf, type AssetJob } from './upload';
import { createI18n } from '../i18n/i18n';

afterEach(cleanup);

function fileOf(bytes: number, type: string): File {
  const f = new File(['x'], 'photo', { type });
  Object.defineProperty(f, 'size', { value: bytes });
  return f;
}

describe('image checks', () => {
  it.each([
    [5 * 1024 * 1024, 'image/jpeg', null],
    [5 * 1024 * 1024 + 1, 'image/png', 'tooLarge'],
    [100, 'application/pdf', 'notImage'],
  ])('%d bytes of %s', (size, type, problem) => {
    expect(checkImageFile({ size, type })).toBe(problem);
  });

  it('lists the variants by width', () => {
    expect(srcSetOf({ thumb: 't.webp', tile: 'm.webp', full: 'f.webp' })).toBe('t.webp 128w, m.webp 512w, f.webp 1600w');
    expect(srcSetOf({})).toBeUndefined();
  });
});

describe('asset job polling', () => {
  function fakeClock() {
    let t = 0;
    return { now: () => t, wait: async (ms: number) => void (t += ms) };
  }

  it('polls every 3 s until done and shows the tile', async () => {
    const clock = fakeClock();
    const answers: AssetJob[] = [{ status: 'processing' }, { status: 'processing' }, { status: 'done', result: { tile: 'tile.webp', full: 'full.webp' } }];
    const fetchJob = vi.fn(async () => answers.shift()!);
    expect(await pollAssetJob('j1', { ...clock, fetchJob })).toEqual({ status: 'done', url: 'tile.webp' });
    expect(fetchJob).toHaveBeenCalledTimes(3);
    expect(clock.now()).toBe(9_000);
  });

  it('gives up after 60 s of processing', async () => {
    const clock = fakeClock();
    const fetchJob = vi.fn(async (): Promise<AssetJob> => ({ status: 'processing' }));
    expect(await pollAssetJob('j1', { ...clock, fetchJob })).toEqual({ status: 'timeout' });
    expect(clock.now()).toBeLessThanOrEqual(60_000);
    expect(fetchJob).toHaveBeenCalledTimes(20);
  });

  it('passes on a failed job', async () => {
    const fetchJob = async (): Promise<AssetJob> => ({ status: 'failed', error: 'Corrupt file' });
    expect(await pollAssetJob('j1', { ...fakeClock(), fetchJob })).toEqual({ status: 'failed', error: 'Corrupt file' });
  });
});

describe('ImageUpload', () => {
  function mount(upload: (f: File) => Promise<unknown>, lang: 'en' | 'ar' = 'en', pollOptions?: object) {
    const queryClient = new QueryClient();
    const invalidate = vi.spyOn(queryClient, 'invalidateQueries');
    const { container } = render(
      <QueryClientProvider client={queryClient}>
        <I18nextProvider i18n={createI18n(lang)}>
          <ImageUpload upload={upload as never} refreshPrefixes={['/menu-items']} label="Photo" pollOptions={pollOptions} />
        </I18nextProvider>
      </QueryClientProvider>,
    );
    const input = container.querySelector('input[type=file]') as HTMLInputElement;
    return { input, invalidate, container };
  }

  it('refuses a 6 MB JPEG before any request', async () => {
    const upload = vi.fn();
    const { input } = mount(upload);
    await act(async () => void fireEvent.change(input, { target: { files: [fileOf(6 * 1024 * 1024, 'image/jpeg')] } }));
    expect(screen.getByRole('alert').textContent).toBe('Image size exceeds 5MB limit');
    expect(upload).not.toHaveBeenCalled();
  });

  it('refuses a file that is not an image, in Arabic too', async () => {
    const upload = vi.fn();
    const { input } = mount(upload, 'ar');
    await act(async () => void fireEvent.change(input, { target: { files: [fileOf(10, 'text/plain')] } }));
    expect(screen.getByRole('alert').textContent).toBe('يجب أن يكون الملف المختار صورة');
    expect(upload).not.toHaveBeenCalled();
  });

  it('follows a processing job, shows the result and refreshes the owning record', async () => {
    let t = 0;
    const pollOptions = {
      now: () => t,
      wait: async (ms: number) => void (t += ms),
      fetchJob: async (): Promise<AssetJob> => (t < 6_000 ? { status: 'processing' } : { status: 'done', result: { tile: 'https://cdn/tile.webp' } }),
    };
    const { input, invalidate, container } = mount(async () => ({ status: 'processing', asset_job_id: 'job-1' }), 'en', pollOptions);
    await act(async () => void fireEvent.change(input, { target: { files: [fileOf(1000, 'image/webp')] } }));
    await vi.waitFor(() => expect(container.querySelector('img')?.getAttribute('src')).toBe('https://cdn/tile.webp'));
    expect(invalidate).toHaveBeenCalled();
  });
});
