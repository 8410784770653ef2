// The boot module: theme first, then the calculation core, then the dashboard. Anything that
// goes wrong before the mount completes replaces the page with the plain failure page.
import coreWasmUrl from '@velmora/core-wasm?url';
import { loadCore } from '../core';
import { pageTheme } from '../theme/theme';
import { localStore, sessionStore } from '../session/storage';
import { loadPlaceholderScreen, loadSignedInLayout } from '../layout/load';
import { startLayoutReads } from '../layout/first-reads';
import { opensSignedInLayout } from './early';
import { pageLanguage } from '../i18n/detect';
import { loadDictionary } from '../i18n/registry';
import { showBootFailure } from './failure';

let mounted = false;

const failEarly = (error: unknown) => {
  if (!mounted) showBootFailure(error);
};
const onError = (event: ErrorEvent) => failEarly(event.error ?? new Error(event.message));
const onRejection = (event: PromiseRejectionEvent) => failEarly(event.reason);
window.addEventListener('error', onError);
window.addEventListener('unhandledrejection', onRejection);

async function boot(): Promise<void> {
  pageTheme();
  // The core first: its file is usually here already, and it compiles off the main thread
  // while everything below runs.
  const core = loadCore(coreWasmUrl);
  core.catch(() => undefined);
  // The dashboard's modules download and evaluate while the core compiles: nothing in them
  // calls the core before the mount below. A failure to load them is reported there.
  const dashboard = import('./mount');
  dashboard.catch(() => undefined);
  // A returning user's layout module (and what it asks the service for first) comes along
  // too; its route takes it from here, and retries on its own should this early load fail.
  let warm: Promise<typeof import('../layout/warm')> | null = null;
  if (opensSignedInLayout(location.pathname, localStore())) {
    // What the layout's first render reads goes out now, not once the modules are here.
    startLayoutReads(localStore());
    warm = import('../layout/warm');
    warm.catch(() => undefined);
    loadSignedInLayout().catch(() => undefined);
    loadPlaceholderScreen().catch(() => undefined);
    // The layout's first render reads session storage (the onboarding choice); opening it
    // costs a round trip to the browser, better spent now while the network works.
    sessionStore();
  }
  // English comes with the dashboard; the other language's dictionary only when the page shows it.
  const language = pageLanguage({ search: location.search, storage: localStore(), navigatorLanguages: navigator.languages });
  const dictionary = language === 'en' ? null : loadDictionary(language);
  await core;
  const { mountDashboard } = await dashboard;
  await dictionary;
  try {
    mountDashboard(document.getElementById('root')!);
  } catch (error) {
    console.error('Velmora failed to mount', error);
    throw error;
  }
  // The permission profile and the branches are asked for as the dashboard mounts, not once
  // the router has come round to the layout's loader (which asks again only if this failed).
  void warm?.then((m) => m.warmLayout()).catch(() => undefined);
  mounted = true;
  window.removeEventListener('error', onError);
  window.removeEventListener('unhandledrejection', onRejection);
}

boot().catch(failEarly);
