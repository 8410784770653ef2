import { useEffect, useRef, useState } from 'react';
import { Outlet, useRouterState } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { useSession } from '../session';
import { whenToastsLoad } from '../api/toast';

/** The root of every page: title, the about band, and the toasts. */
export function RootScreen() {
  const { t, i18n } = useTranslation();
  const signedIn = useSession((s) => s.token !== null);
  const pathname = useRouterState({ select: (s) => s.location.pathname });
  const previousTitle = useRef<string | null>(null);
  // The toast list joins the page with the first toast (the library keeps what was raised before).
  const [Toaster, setToaster] = useState<typeof import('sonner').Toaster | null>(null);
  useEffect(() => whenToastsLoad((library) => setToaster(() => library.Toaster)), []);

  useEffect(() => {
    if (signedIn) {
      previousTitle.current ??= document.title;
      document.title = t('layout.productName', { lng: 'en' });
    } else if (previousTitle.current !== null) {
      document.title = previousTitle.current;
      previousTitle.current = null;
    }
  }, [signedIn, t]);

  useEffect(() => {
    const about = document.getElementById('about-velmora');
    if (about) about.hidden = signedIn || pathname === '/signup';
    // From here on the band's own hidden flag decides, not the entry page's first guess.
    document.documentElement.removeAttribute('data-stored-session');
  }, [signedIn, pathname]);

  return (
    <>
      <Outlet />
      {Toaster && <Toaster position="top-center" richColors closeButton dir={i18n.dir(i18n.language)} />}
    </>
  );
}
