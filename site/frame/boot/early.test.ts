import { describe, expect, it } from 'vitest';
import { opensSignedInLayout } from './early';
import { memoryStorage } from '../session/storage';

const token = (payload: object) => `h.${btoa(JSON.stringify(payload)).replace(/=+$/, '')}.s`;
const NOW = 1_000_000_000;

function storageWith(entry: unknown) {
  const s = memoryStorage();
  if (entry !== undefined) s.setItem('velmora.auth', typeof entry === 'string' ? entry : JSON.stringify(entry));
  return s;
}

const session = (t: string | null) => ({ state: { token: t, user: { id: 'u1', name: 'A', role: 'org_admin' } }, version: 0 });

describe('whether boot starts the signed-in layout early', () => {
  it.each([
    ['nothing stored', '/', undefined, false],
    ['a live token on the home page', '/', session(token({ exp: NOW / 1000 + 3600 })), true],
    ['a live token on a deep screen', '/inventory/counts', session(token({ exp: NOW / 1000 + 3600 })), true],
    // The sign-in pages send a signed-in user on to the layout.
    ['a live token on the sign-in page', '/login', session(token({ exp: NOW / 1000 + 3600 })), true],
    ['a token whose expiry cannot be read', '/', session('opaque'), true],
    ['a token that ran out', '/', session(token({ exp: NOW / 1000 - 3600 })), false],
    ['a signed-out session', '/', session(null), false],
    ['an entry of another version', '/', { ...session('opaque'), version: 1 }, false],
    ['an unreadable entry', '/', '{not json', false],
    ['onboarding', '/onboarding', session(token({ exp: NOW / 1000 + 3600 })), false],
    ['onboarding with a trailing slash', '/onboarding/', session(token({ exp: NOW / 1000 + 3600 })), false],
  ])('%s', (_, path, entry, expected) => {
    expect(opensSignedInLayout(path, storageWith(entry), NOW)).toBe(expected);
  });
});
