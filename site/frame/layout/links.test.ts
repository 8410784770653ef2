import { describe, expect, it } from 'vitest';
import { publicSiteLink, readSidebarCookie, sidebarCookie } from './links';

describe('frame links', () => {
  it('adds the language and the campaign tags to the public site', () => {
    expect(publicSiteLink('ar', 'powered_by', 'https://site.example')).toBe(
      'https://site.example/ar/?utm_source=dashboard&utm_medium=powered_by&utm_campaign=dashboard',
    );
    expect(publicSiteLink('en-GB', 'powered_by', 'https://site.example/')).toMatch(/^https:\/\/site\.example\/en\/\?/);
  });

  it('keeps the sidebar state a week in a cookie', () => {
    expect(sidebarCookie(false)).toBe('sidebar_state=false; path=/; max-age=604800');
    expect(readSidebarCookie('a=1; sidebar_state=true')).toBe(true);
    expect(readSidebarCookie('sidebar_state=false')).toBe(false);
    expect(readSidebarCookie('xsidebar_state=true')).toBeNull();
  });
});
