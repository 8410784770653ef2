// Mounts the dashboard with its providers. Until the route tree lands, the signed-out start
// screen below is what the window shows.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { I18nextProvider } from 'react-i18next';
import { QueryClientProvider } from '@tanstack/react-query';
import { Toaster } from 'sonner';
import '../theme/fonts';
import { startSession } from '../session';
import { i18n } from '../i18n/i18n';
import { StartScreen } from './StartScreen';

export function mountDashboard(root: HTMLElement): void {
  const { queryClient } = startSession();
  createRoot(root).render(
    <StrictMode>
      <I18nextProvider i18n={i18n()}>
        <QueryClientProvider client={queryClient}>
          <StartScreen />
          <Toaster position="top-center" richColors closeButton />
        </QueryClientProvider>
      </I18nextProvider>
    </StrictMode>,
  );
}
