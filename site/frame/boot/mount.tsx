// Mounts the dashboard with its providers, outermost first: the error boundary, the query
// cache, the confirmation dialog and the router.
import { Component, StrictMode, type ErrorInfo, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { I18nextProvider, useTranslation } from 'react-i18next';
import { QueryClientProvider } from '@tanstack/react-query';
import { RouterProvider } from '@tanstack/react-router';
import '../theme/fonts';
import '../layout/frame.css';
import { startSession } from '../session';
import { sessionStore } from '../session/storage';
import { eraseRemembered } from '../search/remembered';
import { i18n } from '../i18n/i18n';
import { createAppRouter } from '../routes/tree';
import { ConfirmProvider } from '../layout/confirm';
import { MotionPreference } from '../ui/motion';

function CrashCard({ onRetry }: { onRetry: () => void }) {
  const { t } = useTranslation();
  return (
    <main className="vm-message" role="alert" data-testid="crash">
      <div className="vm-message__card">
        <h1>{t('layout.crash.title')}</h1>
        <p>{t('layout.crash.text')}</p>
        <button type="button" className="vm-btn vm-btn--primary" onClick={onRetry}>
          {t('layout.crash.retry')}
        </button>
      </div>
    </main>
  );
}

class AppErrorBoundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  override state = { failed: false };
  static getDerivedStateFromError() {
    return { failed: true };
  }
  override componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('Velmora screen error', error, info.componentStack);
  }
  override render() {
    return this.state.failed ? <CrashCard onRetry={() => this.setState({ failed: false })} /> : this.props.children;
  }
}

export function mountDashboard(root: HTMLElement): void {
  const { queryClient, stores } = startSession();
  // Remembered list filters belong to the session that made them.
  stores.session.subscribe((s, prev) => {
    if (prev.token && !s.token) eraseRemembered(sessionStore());
  });
  // A route change that starts while the previous one still animates skips that animation;
  // the browser reports the skip as a rejected promise nobody can await.
  window.addEventListener('unhandledrejection', (event) => {
    const reason = event.reason as { name?: string; message?: string } | null;
    if (reason?.name === 'AbortError' && /transition was skipped/i.test(reason.message ?? '')) event.preventDefault();
  });
  const router = createAppRouter();
  createRoot(root).render(
    <StrictMode>
      <I18nextProvider i18n={i18n()}>
        <AppErrorBoundary>
          <QueryClientProvider client={queryClient}>
            <MotionPreference>
              <ConfirmProvider>
                <RouterProvider router={router} />
              </ConfirmProvider>
            </MotionPreference>
          </QueryClientProvider>
        </AppErrorBoundary>
      </I18nextProvider>
    </StrictMode>,
  );
}
