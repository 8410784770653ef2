// Addresses of the public site and the legal pages: settings of the build, with the
// product's own pages as defaults.
const env = import.meta.env as Record<string, string | undefined>;

export const PUBLIC_SITE_URL = env.VELMORA_PUBLIC_SITE_URL ?? 'https://velmora.app/';
export const PRIVACY_URL = env.VELMORA_PRIVACY_URL ?? 'https://velmora.app/legal/privacy';
export const TERMS_URL = env.VELMORA_TERMS_URL ?? 'https://velmora.app/legal/terms';

/** The public site in the interface language, tagged as coming from the dashboard. */
export function publicSiteLink(lang: string, medium = 'powered_by', base = PUBLIC_SITE_URL): string {
  const url = new URL(`${lang.startsWith('ar') ? 'ar' : 'en'}/`, base.endsWith('/') ? base : `${base}/`);
  url.searchParams.set('utm_source', 'dashboard');
  url.searchParams.set('utm_medium', medium);
  url.searchParams.set('utm_campaign', 'dashboard');
  return url.toString();
}

export const SIDEBAR_COOKIE = 'sidebar_state';
export const SIDEBAR_COOKIE_MAX_AGE = 604_800;

export function readSidebarCookie(cookie: string): boolean | null {
  const m = /(?:^|;\s*)sidebar_state=(true|false)(?:;|$)/.exec(cookie);
  return m ? m[1] === 'true' : null;
}

export function sidebarCookie(open: boolean): string {
  return `${SIDEBAR_COOKIE}=${open}; path=/; max-age=${SIDEBAR_COOKIE_MAX_AGE}`;
}
