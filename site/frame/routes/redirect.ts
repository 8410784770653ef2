// The `redirect` parameter of the sign-in page comes from outside: follow it only to a path of
// this dashboard.

/** A root-relative path with one leading slash, or `/`. */
export function safeRedirect(value: unknown): string {
  if (typeof value !== 'string' || value === '') return '/';
  // Browsers read a backslash as a slash and drop tabs and newlines inside URLs, so
  // "/\evil.com" or "/\t/evil.com" would leave the site.
  if (!value.startsWith('/') || value.startsWith('//') || /[\\\u0000-\u001f\u007f]/.test(value)) return '/';
  try {
    const base = 'http://velmora.invalid';
    const url = new URL(value, base);
    if (url.origin !== base) return '/';
    return `${url.pathname}${url.search}${url.hash}`;
  } catch {
    return '/';
  }
}

/** The sign-in address that comes back to `href` afterwards. */
export function loginRedirectFor(href: string): { redirect?: string } {
  return href === '/' || href === '' ? {} : { redirect: href };
}
