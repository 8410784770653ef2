import type { ExternalToast } from 'sonner';
import { velmoraActionFor } from './errors';
import { i18n } from '../i18n/i18n';

type ErrorToast = (message: string, data?: ExternalToast) => string | number;
type ToastLibrary = typeof import('sonner');

/**
 * Wraps the error toast once at start: a sentence the resolver tied to the contact link gets
 * a longer life and a "Contact Velmora" action, unless the caller brought its own action.
 */
export function wrapErrorToast(
  target: { error: ErrorToast },
  open: (url: string) => void = (url) => void window.open(url, '_blank', 'noopener,noreferrer'),
  label: () => string = () => i18n().t('errors.contactVelmora'),
): void {
  const original = target.error;
  if ((original as { velmoraWrapped?: boolean }).velmoraWrapped) return;
  const wrapped: ErrorToast = (message, data) => {
    const href = typeof message === 'string' ? velmoraActionFor(message) : null;
    if (!href || data?.action) return original(message, data);
    return original(message, { ...data, duration: 12_000, action: { label: label(), onClick: () => open(href) } });
  };
  (wrapped as { velmoraWrapped?: boolean }).velmoraWrapped = true;
  target.error = wrapped;
}

// The toast library is not part of the first page: it loads with the first toast. A toast
// raised before its list is on the page is kept by the library and shown once the list mounts.
let loading: Promise<ToastLibrary> | null = null;
let library: ToastLibrary | null = null;
const waiting = new Set<(library: ToastLibrary) => void>();

/** Loads the toast library (once), with the error toast wrapped. */
export function loadToasts(): Promise<ToastLibrary> {
  loading ??= import('sonner').then((loaded) => {
    wrapErrorToast(loaded.toast as unknown as { error: ErrorToast });
    library = loaded;
    for (const listener of waiting) listener(loaded);
    waiting.clear();
    return loaded;
  });
  return loading;
}

/** Calls `listener` once the toast library is here (at once if it already is); returns a cancel. */
export function whenToastsLoad(listener: (library: ToastLibrary) => void): () => void {
  if (library) {
    listener(library);
    return () => undefined;
  }
  waiting.add(listener);
  return () => void waiting.delete(listener);
}

function show(raise: (toast: ToastLibrary['toast']) => void): void {
  loadToasts().then(
    (loaded) => raise(loaded.toast),
    // Nothing else can tell the user now; the page's log at least keeps it.
    (error: unknown) => console.error('Velmora could not load its notifications', error),
  );
}

/** The dashboard's toasts. */
export const toasts = {
  error: (message: string, data?: ExternalToast) => show((toast) => toast.error(message, data)),
  success: (message: string, data?: ExternalToast) => show((toast) => toast.success(message, data)),
  info: (message: string, data?: ExternalToast) => show((toast) => toast.info(message, data)),
};
