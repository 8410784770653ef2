// A write of the menu screens: send, run the named refresh, toast "Changes saved" (or the
// given text); a failure is toasted with the resolver's sentence and thrown on.
import { useTranslation } from 'react-i18next';
import { getErrorMessage, useRefresh } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { frameSettings } from '../../frame/api/env';
import { MENU_REFRESH } from '../api';

export function useMenuWrite() {
  const { t } = useTranslation();
  const refresh = useRefresh();
  return async function write<T>(send: () => Promise<T>, options: { success?: string | null; prefixes?: readonly string[] } = {}): Promise<T> {
    try {
      const answer = await send();
      await refresh(options.prefixes ?? MENU_REFRESH);
      if (options.success !== null) toasts.success(options.success ?? t('menu.saved'));
      return answer;
    } catch (error) {
      toasts.error(getErrorMessage(error));
      throw error;
    }
  };
}

/** An image path the service answered ("/media/…") as an address the page can load. */
export function mediaUrl(path: string | null | undefined): string | null {
  if (!path) return null;
  if (!path.startsWith('/media/')) return path;
  const api = frameSettings().apiUrl;
  if (api.startsWith('/')) return path;
  try {
    return new URL(path, api).toString();
  } catch {
    return path;
  }
}
