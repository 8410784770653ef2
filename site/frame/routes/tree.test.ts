import { describe, expect, it } from 'vitest';
import { createMemoryHistory, createRouter } from '@tanstack/react-router';
import { routeTree } from './tree';
import { REDIRECTS, SCHEMAS, SCREEN_PATHS } from './schemas';
import { navPaths } from '../layout/nav';
import { parseSearchString, stringifySearchObject } from './search-string';

const router = createRouter({ routeTree, history: createMemoryHistory() });
const fullPaths = new Set(Object.values(router.routesById).map((r) => (r as { fullPath: string }).fullPath.replace(/(.)\/$/, '$1')));

describe('route tree', () => {
  it('registers every screen, every old address, and the pages outside the layout', () => {
    for (const path of [...SCREEN_PATHS, ...REDIRECTS.map((r) => r.from), '/login', '/signup', '/onboarding']) expect(fullPaths.has(path), path).toBe(true);
  });

  it('has a screen for every sidebar link and a schema only for registered screens', () => {
    for (const path of navPaths()) expect((SCREEN_PATHS as readonly string[]).includes(path), path).toBe(true);
    for (const path of Object.keys(SCHEMAS)) expect((SCREEN_PATHS as readonly string[]).includes(path), path).toBe(true);
  });

  it('sends no old address to another old address', () => {
    const old = new Set(REDIRECTS.map((r) => r.from));
    for (const r of REDIRECTS) expect(old.has(r.to), r.to).toBe(false);
  });
});

describe('address text', () => {
  it('keeps values as plain text both ways', () => {
    expect(parseSearchString('?till_id=9&flagged=true&q=a%20b')).toEqual({ till_id: '9', flagged: 'true', q: 'a b' });
    expect(stringifySearchObject({ page: 2, flagged: true, q: 'a b', empty: '', gone: undefined })).toBe('?page=2&flagged=true&q=a+b');
    expect(stringifySearchObject({})).toBe('');
  });
});
