import { toast, type ExternalToast } from 'sonner';
import { velmoraActionFor } from './errors';
import { i18n } from '../i18n/i18n';

type ErrorToast = (message: string, data?: ExternalToast) => string | number;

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

export function installErrorToast(): void {
  wrapErrorToast(toast as unknown as { error: ErrorToast });
}
