import type { QueryClient } from '@tanstack/react-query';
import { createFrameStores, type AppState, type FrameStores, type SessionState } from './session';
import { localStore } from './storage';
import { useStore } from './store';
import { transport } from '../api/transport';
import { createQueryClient } from '../api/query';
import { getErrorMessage } from '../api/errors';
import { startI18n } from '../i18n/i18n';
import { installBusinessTime, installPhoneCanonical, setFormatLanguage, setFormatZone } from '../format/context';
import { frameSettings } from '../api/env';
import { toasts } from '../api/toast';
import { business_date, day_bounds, local_instant, local_parts, phone_canonical, week_start } from '../core';

export type { AppState, SessionState, SessionUser, Role, ScopePreset, FrameStores } from './session';
export { isTokenExpired } from './session';

// The page's one set of stores and one query cache, created on first use (boot calls
// startSession before the first render, so the language and zone are right from the start).

let page: { stores: FrameStores; queryClient: QueryClient } | null = null;

export function startSession(): { stores: FrameStores; queryClient: QueryClient } {
  if (page) return page;
  // A bad API base stops the start here, before any request goes anywhere unexpected.
  frameSettings();
  // Dates, business days and phone numbers are the calculation core's rules; the core is
  // loaded before the dashboard mounts and is only called once something is formatted.
  installBusinessTime({ business_date, local_parts, day_bounds, local_instant, week_start });
  installPhoneCanonical(phone_canonical);
  const i18n = startI18n();
  const queryClient = createQueryClient({
    notify: (message, id) => toasts.error(message, { id }),
    describe: (error) => getErrorMessage(error),
  });
  const stores = createFrameStores({
    storage: localStore(),
    transport,
    queryClient,
    language: {
      current: () => i18n.language,
      change: (lang) => void i18n.changeLanguage(lang),
      onChange: (listener) => void i18n.on('languageChanged', listener),
    },
    location: () => (typeof window === 'undefined' ? null : window.location),
  });
  const syncFormat = (s: AppState) => {
    setFormatLanguage(s.language);
    setFormatZone(s.activeTimezone);
  };
  syncFormat(stores.app.getState());
  stores.app.subscribe(syncFormat);
  page = { stores, queryClient };
  return page;
}

export function frameStores(): FrameStores {
  return startSession().stores;
}

export function pageQueryClient(): QueryClient {
  return startSession().queryClient;
}

export function useSession<T>(select: (s: SessionState) => T): T {
  return useStore(frameStores().session, select);
}

export function useAppStore<T>(select: (s: AppState) => T): T {
  return useStore(frameStores().app, select);
}
