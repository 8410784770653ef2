// The boot module: theme first, then the calculation core, then the dashboard. Anything that
// goes wrong before the mount completes replaces the page with the plain failure page.
import coreWasmUrl from '@velmora/core-wasm?url';
import { loadCore } from '../core';
import { pageTheme } from '../theme/theme';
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
  await loadCore(coreWasmUrl);
  const { mountDashboard } = await import('./mount');
  try {
    mountDashboard(document.getElementById('root')!);
  } catch (error) {
    console.error('Velmora failed to mount', error);
    throw error;
  }
  mounted = true;
  window.removeEventListener('error', onError);
  window.removeEventListener('unhandledrejection', onRejection);
}

boot().catch(failEarly);
