import { describe, expect, it } from 'vitest';
import { mediaUrl } from './media';

describe('media addresses', () => {
  it('loads service pictures from the API origin when the API is elsewhere', () => {
    expect(mediaUrl('/media/org-logos/o1/2', 'http://127.0.0.1:8080/api')).toBe('http://127.0.0.1:8080/media/org-logos/o1/2');
    expect(mediaUrl('/media/org-logos/o1/2', '/api')).toBe('/media/org-logos/o1/2');
    expect(mediaUrl('https://cdn.example/logo.png', 'http://127.0.0.1:8080/api')).toBe('https://cdn.example/logo.png');
    expect(mediaUrl('  ', '/api')).toBeNull();
    expect(mediaUrl(null, '/api')).toBeNull();
  });
});
