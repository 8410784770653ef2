// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { readThemePreference, resolveTheme, startTheme } from './theme';
import { memoryStorage } from '../session/storage';

function fakeMedia(matches: boolean) {
  const listeners: (() => void)[] = [];
  return {
    matches,
    addEventListener: (_: string, l: () => void) => void listeners.push(l),
    removeEventListener: () => undefined,
    flip(next: boolean) {
      this.matches = next;
      listeners.forEach((l) => l());
    },
  };
}

describe('theme', () => {
  it('treats a missing or unknown stored value as system', () => {
    const s = memoryStorage();
    expect(readThemePreference(s)).toBe('system');
    s.setItem('velmora.theme', 'sepia');
    expect(readThemePreference(s)).toBe('system');
    expect(resolveTheme('system', true)).toBe('dark');
    expect(resolveTheme('light', true)).toBe('light');
  });

  it('applies the theme to the document and follows the system while set to system', () => {
    const storage = memoryStorage();
    const media = fakeMedia(false);
    const theme = startTheme({ storage, media: media as unknown as MediaQueryList, doc: document });
    const root = document.documentElement;
    expect([root.classList.contains('dark'), root.style.colorScheme]).toEqual([false, 'light']);
    media.flip(true);
    expect(root.classList.contains('dark')).toBe(true);
    theme.set('light');
    expect(storage.getItem('velmora.theme')).toBe('light');
    expect(root.classList.contains('dark')).toBe(false);
    media.flip(true);
    expect(root.classList.contains('dark')).toBe(false);
  });
});
