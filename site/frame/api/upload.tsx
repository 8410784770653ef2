import { useEffect, useRef, useState, type DragEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { useQueryClient } from '@tanstack/react-query';
import { getAssetsJobsByJobId } from './catalogue.gen';
import { invalidatePrefixes } from './query';
import { getErrorMessage } from './errors';

// The picture field of every screen: checks the file before anything is sent, then either
// shows the new image at once or follows the asset job that is still processing it.

export const MAX_IMAGE_BYTES = 5 * 1024 * 1024;
export const ACCEPTED_IMAGES = 'image/png,image/jpeg,image/webp';
export const JOB_POLL_MS = 3_000;
export const JOB_POLL_LIMIT_MS = 60_000;

export interface ImageVariants {
  thumb?: string | null;
  tile?: string | null;
  full?: string | null;
}

export type UploadResult = string | { status: 'processing'; asset_job_id: string };

export interface AssetJob {
  status: 'processing' | 'done' | 'failed' | string;
  error?: string | null;
  result?: ImageVariants | null;
  variants?: ImageVariants | null;
}

export type ImageProblem = 'notImage' | 'tooLarge';

export function checkImageFile(file: Pick<File, 'type' | 'size'>): ImageProblem | null {
  if (!file.type.startsWith('image/')) return 'notImage';
  if (file.size > MAX_IMAGE_BYTES) return 'tooLarge';
  return null;
}

export function srcSetOf(image: ImageVariants): string | undefined {
  const parts = [
    image.thumb ? `${image.thumb} 128w` : null,
    image.tile ? `${image.tile} 512w` : null,
    image.full ? `${image.full} 1600w` : null,
  ].filter(Boolean);
  return parts.length ? parts.join(', ') : undefined;
}

export type JobOutcome = { status: 'done'; url: string | null } | { status: 'failed'; error: string | null } | { status: 'timeout' };

export interface PollOptions {
  fetchJob?: (jobId: string, signal?: AbortSignal) => Promise<AssetJob>;
  wait?: (ms: number, signal?: AbortSignal) => Promise<void>;
  now?: () => number;
  signal?: AbortSignal;
}

const sleep = (ms: number, signal?: AbortSignal) =>
  new Promise<void>((resolve, reject) => {
    const t = setTimeout(resolve, ms);
    signal?.addEventListener('abort', () => (clearTimeout(t), reject(new DOMException('aborted', 'AbortError'))), { once: true });
  });

/** Polls the job every 3 s until it is done or failed, for at most 60 s. */
export async function pollAssetJob(jobId: string, options: PollOptions = {}): Promise<JobOutcome> {
  const fetchJob = options.fetchJob ?? ((id, signal) => getAssetsJobsByJobId<AssetJob>(id, signal));
  const wait = options.wait ?? sleep;
  const now = options.now ?? Date.now;
  const began = now();
  for (;;) {
    await wait(JOB_POLL_MS, options.signal);
    const job = await fetchJob(jobId, options.signal);
    if (job.status === 'done') {
      const v = job.result ?? job.variants ?? {};
      return { status: 'done', url: v.tile ?? v.full ?? null };
    }
    if (job.status === 'failed') return { status: 'failed', error: job.error ?? null };
    if (now() - began + JOB_POLL_MS > JOB_POLL_LIMIT_MS) return { status: 'timeout' };
  }
}

export interface ImageUploadProps {
  value?: string | ImageVariants | null;
  upload: (file: File) => Promise<UploadResult>;
  onUploaded?: (url: string) => void;
  /** Prefixes of the owning record, fetched again once a processing job ends. */
  refreshPrefixes?: readonly string[];
  label?: string;
  pollOptions?: Omit<PollOptions, 'signal'>;
}

type View = { kind: 'idle' } | { kind: 'uploading' } | { kind: 'processing' } | { kind: 'error'; message: string };

export function ImageUpload({ value, upload, onUploaded, refreshPrefixes = [], label, pollOptions }: ImageUploadProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const [shown, setShown] = useState<string | ImageVariants | null>(value ?? null);
  const [view, setView] = useState<View>({ kind: 'idle' });
  const input = useRef<HTMLInputElement>(null);
  const abort = useRef<AbortController | null>(null);

  useEffect(() => setShown(value ?? null), [value]);
  useEffect(() => () => abort.current?.abort(), []);

  async function take(file: File | undefined) {
    if (!file) return;
    const problem = checkImageFile(file);
    if (problem) {
      setView({ kind: 'error', message: t(`uploader.${problem}`) });
      return;
    }
    abort.current?.abort();
    const ctrl = new AbortController();
    abort.current = ctrl;
    setView({ kind: 'uploading' });
    try {
      const result = await upload(file);
      if (typeof result === 'string') {
        setShown(result);
        setView({ kind: 'idle' });
        onUploaded?.(result);
        return;
      }
      setView({ kind: 'processing' });
      const outcome = await pollAssetJob(result.asset_job_id, { ...pollOptions, signal: ctrl.signal });
      if (ctrl.signal.aborted) return;
      if (outcome.status === 'done') {
        if (outcome.url) {
          setShown(outcome.url);
          onUploaded?.(outcome.url);
        }
        setView({ kind: 'idle' });
      } else {
        setView({ kind: 'error', message: (outcome.status === 'failed' && outcome.error) || t('uploader.failed') });
      }
      if (refreshPrefixes.length) void invalidatePrefixes(queryClient, refreshPrefixes);
    } catch (error) {
      if (ctrl.signal.aborted) return;
      setView({ kind: 'error', message: getErrorMessage(error) });
    }
  }

  function onDrop(e: DragEvent<HTMLDivElement>) {
    e.preventDefault();
    void take(e.dataTransfer.files[0]);
  }

  const src = typeof shown === 'string' ? shown : (shown?.tile ?? shown?.full ?? shown?.thumb ?? null);
  const srcSet = shown && typeof shown === 'object' ? srcSetOf(shown) : undefined;

  return (
    <div className="vm-upload" onDragOver={(e) => e.preventDefault()} onDrop={onDrop} data-state={view.kind}>
      {view.kind === 'processing' || view.kind === 'uploading' ? (
        <div className="vm-upload__placeholder" role="status">
          {t(view.kind === 'processing' ? 'uploader.processing' : 'uploader.uploading')}
        </div>
      ) : src ? (
        <img className="vm-upload__image" src={src} srcSet={srcSet} sizes="(max-width: 600px) 128px, 512px" alt={label ?? ''} />
      ) : (
        <p className="vm-upload__hint">{t('uploader.drop')}</p>
      )}
      <button type="button" className="vm-button" onClick={() => input.current?.click()}>
        {t(src ? 'uploader.replace' : 'uploader.pick')}
      </button>
      <input
        ref={input}
        type="file"
        accept={ACCEPTED_IMAGES}
        hidden
        aria-label={label ?? t('uploader.pick')}
        onChange={(e) => {
          void take(e.target.files?.[0]);
          e.target.value = '';
        }}
      />
      {view.kind === 'error' ? (
        <p className="vm-field__error" role="alert">
          {view.message}
        </p>
      ) : null}
    </div>
  );
}
