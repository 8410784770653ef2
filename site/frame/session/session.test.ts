import { describe, expect, it, vi } from 'vitest';
import { createFrameStores, isTokenExpired, type LanguageBridge } from './session';
import { createStorage, memoryStorage, readPersisted, type KeyValueStorage } from './storage';
import { createTransport, storedToken, streamingHeaders } from '../api/transport';

function fakeLanguage(initial: string): LanguageBridge & { listeners: ((l: string) => void)[]; lang: string } {
  const bridge = {
    lang: initial,
    listeners: [] as ((l: string) => void)[],
    current: () => bridge.lang,
    change: vi.fn((l: 'en' | 'ar') => {
      bridge.lang = l;
      bridge.listeners.forEach((f) => f(l));
    }),
    onChange: (f: (l: string) => void) => void bridge.listeners.push(f),
  };
  return bridge;
}

function make(storage: KeyValueStorage = memoryStorage(), lang = 'en') {
  const transport = createTransport();
  const queryClient = { clear: vi.fn(), resetQueries: vi.fn(async () => undefined) };
  const language = fakeLanguage(lang);
  const stores = createFrameStores({ storage, transport, queryClient, language });
  return { storage, transport, queryClient, language, stores };
}

describe('persisted stores', () => {
  it('writes only the persisted fields in the versioned form', () => {
    const { storage, stores } = make();
    stores.signIn('tok', { id: 'u1', name: 'Mona', role: 'org_admin', org_id: 'o1' });
    stores.toggleSidebar();
    expect(JSON.parse(storage.getItem('velmora.auth')!)).toEqual({
      state: { user: { id: 'u1', name: 'Mona', role: 'org_admin', org_id: 'o1' }, token: 'tok' },
      version: 0,
    });
    expect(JSON.parse(storage.getItem('velmora.app')!)).toEqual({
      state: {
        selectedOrgId: null,
        selectedOrgLogo: null,
        selectedBranchId: null,
        scopePreset: '30d',
        language: 'en',
        sidebarCollapsed: true,
        activeTimezone: 'Africa/Cairo',
      },
      version: 0,
    });
    expect(stores.session.getState().hasHydrated).toBe(true);
  });

  it.each([
    ['not JSON', '{"state":'],
    ['another version', '{"state":{"token":"t"},"version":1}'],
    ['a list', '[1,2]'],
    ['state not a record', '{"state":"t","version":0}'],
  ])('treats a corrupt entry (%s) as absent', (_n, raw) => {
    const storage = memoryStorage();
    storage.setItem('velmora.auth', raw);
    storage.setItem('velmora.app', raw);
    const { stores } = make(storage);
    expect(stores.session.getState()).toMatchObject({ token: null, user: null });
    expect(stores.app.getState().scopePreset).toBe('30d');
    expect(storedToken(storage)).toBeNull();
  });

  it('reads back a stored session and pushes it into the transport', () => {
    const storage = memoryStorage();
    storage.setItem('velmora.auth', JSON.stringify({ state: { token: 't1', user: { id: 'u', name: 'A', role: 'org_admin', org_id: 'o1' } }, version: 0 }));
    storage.setItem('velmora.app', JSON.stringify({ state: { selectedBranchId: 'b7', scopePreset: 'mtd', language: 'ar' }, version: 0 }));
    const { transport, stores, language } = make(storage, 'en');
    expect(storedToken(storage)).toBe('t1');
    expect([transport.token, transport.orgId, transport.branchId]).toEqual(['t1', 'o1', 'b7']);
    expect(stores.app.getState().scopePreset).toBe('mtd');
    expect(language.change).toHaveBeenCalledWith('ar');
    expect(streamingHeaders({ Accept: 'text/event-stream' }, transport)).toEqual({
      'Content-Type': 'application/json',
      Accept: 'text/event-stream',
      Authorization: 'Bearer t1',
      'X-Org-Id': 'o1',
      'X-Branch-Id': 'b7',
    });
  });

  it('takes the language the address asks for over the stored one, and keeps it', () => {
    const storage = memoryStorage();
    storage.setItem('velmora.app', JSON.stringify({ state: { language: 'en' }, version: 0 }));
    const transport = createTransport();
    const queryClient = { clear: vi.fn(), resetQueries: vi.fn(async () => undefined) };
    const language = fakeLanguage('ar');
    const location = () => ({ pathname: '/login', search: '?lang=ar&redirect=%2Forders', replace: vi.fn() });
    const stores = createFrameStores({ storage, transport, queryClient, language, location });
    expect(language.change).not.toHaveBeenCalled();
    expect(stores.app.getState().language).toBe('ar');
    expect(readPersisted(storage, 'velmora.app')?.language).toBe('ar');
  });

  it('keeps the detected language on a fresh install and mirrors later changes', () => {
    const { stores, language } = make(memoryStorage(), 'ar-EG');
    expect(language.change).not.toHaveBeenCalled();
    expect(stores.app.getState().language).toBe('ar');
    language.change('en');
    expect(stores.app.getState().language).toBe('en');
    stores.setLanguage('ar');
    expect(language.lang).toBe('ar');
  });

  it('signing out keeps the preferences and drops the shop', () => {
    const { stores, transport, queryClient } = make();
    stores.signIn('tok', { id: 'u', name: 'S', role: 'super_admin' });
    stores.setSelectedOrg('o1', 'logo.png');
    stores.setSelectedBranch('b1');
    stores.setScopePreset('7d');
    stores.setActiveTimezone('Asia/Riyadh');
    stores.setLanguage('ar');
    stores.signOut();
    expect(stores.session.getState()).toMatchObject({ token: null, user: null });
    expect(stores.app.getState()).toMatchObject({
      selectedOrgId: null,
      selectedOrgLogo: null,
      selectedBranchId: null,
      scopePreset: '7d',
      activeTimezone: 'Asia/Riyadh',
      language: 'ar',
    });
    expect([transport.token, transport.orgId, transport.branchId]).toEqual([null, null, null]);
    expect(queryClient.clear).toHaveBeenCalledTimes(1);
  });

  it('an operator switching shops drops the branch and resets the cache, but not on the first choice', () => {
    const { stores, transport, queryClient } = make();
    stores.signIn('tok', { id: 'u', name: 'S', role: 'super_admin' });
    stores.setSelectedOrg('A');
    expect(queryClient.resetQueries).not.toHaveBeenCalled();
    stores.setSelectedBranch('b1');
    expect(transport.branchId).toBe('b1');
    stores.setSelectedOrg('A', 'new-logo');
    expect(transport.branchId).toBe('b1');
    expect(queryClient.resetQueries).not.toHaveBeenCalled();
    stores.setSelectedOrg('B');
    expect([transport.orgId, transport.branchId, stores.app.getState().selectedBranchId]).toEqual(['B', null, null]);
    expect(queryClient.resetQueries).toHaveBeenCalledTimes(1);
  });
});

describe('storage wrapper', () => {
  function throwingStorage(failOn: 'all' | 'reads'): Storage {
    const map = new Map<string, string>();
    return {
      get length() {
        if (failOn === 'all') throw new Error('denied');
        return map.size;
      },
      key: (i: number) => [...map.keys()][i] ?? null,
      getItem: () => {
        throw new Error('denied');
      },
      setItem: (k: string, v: string) => {
        if (failOn === 'all') throw new DOMException('quota', 'QuotaExceededError');
        map.set(k, v);
      },
      removeItem: (k: string) => void map.delete(k),
      clear: () => map.clear(),
    };
  }

  it('falls back to memory when the probe write throws', () => {
    const s = createStorage(throwingStorage('all'));
    s.setItem('velmora.lang', 'ar');
    expect(s.getItem('velmora.lang')).toBe('ar');
    expect(s.keys()).toEqual(['velmora.lang']);
  });

  it('swallows failures of a storage that passed the probe', () => {
    const s = createStorage(throwingStorage('reads'));
    expect(s.getItem('x')).toBeNull();
    expect(() => s.setItem('x', '1')).not.toThrow();
    expect(readPersisted(s, 'velmora.auth')).toBeNull();
  });

  it('works without any browser storage', () => {
    const s = createStorage(null);
    s.setItem('a', '1');
    s.removeItem('a');
    expect(s.getItem('a')).toBeNull();
  });
});

describe('token expiry', () => {
  const token = (payload: object) => `h.${btoa(JSON.stringify(payload)).replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_')}.s`;
  it.each([
    [token({ exp: 1_000 }), 1_030_000, false],
    [token({ exp: 1_000 }), 1_030_001, true],
    [token({ sub: 'u' }), 9e12, false],
    ['not-a-jwt', 9e12, false],
    ['h.%%%.s', 9e12, false],
    [null, 0, true],
  ])('%s at %d expired: %s', (t, now, expired) => {
    expect(isTokenExpired(t, now)).toBe(expired);
  });
});
