import { describe, expect, it } from 'vitest';
import { entryHintTags, type BundleLike, type ChunkLike } from './entry-hints';

const chunk = (fileName: string, facade: string | null, imports: string[] = [], css: string[] = [], assets: string[] = []): ChunkLike => ({
  type: 'chunk',
  fileName,
  facadeModuleId: facade,
  imports,
  viteMetadata: { importedCss: new Set(css), importedAssets: new Set(assets) },
});

function bundleOf(...chunks: ChunkLike[]): BundleLike {
  return Object.fromEntries(chunks.map((c) => [c.fileName, c]));
}

const hrefs = (tags: ReturnType<typeof entryHintTags>) => tags.map((t) => `${String(t.attrs?.rel)} ${String(t.attrs?.href)}`);

describe('entry page hints', () => {
  const entry = chunk('assets/index.js', '/repo/site/index.html', ['assets/preload-helper.js'], [], ['assets/core.wasm', 'assets/logo.svg']);
  const helper = chunk('assets/preload-helper.js', null);
  const mount = chunk('assets/mount.js', '/repo/site/frame/boot/mount.tsx', ['assets/shared.js', 'assets/preload-helper.js'], ['assets/mount.css']);
  const shared = chunk('assets/shared.js', null, [], ['assets/shared.css']);
  const layout = chunk('assets/Layout.js', '/repo/site/frame/layout/Layout.tsx', ['assets/shared.js']);

  it('names the module with its static imports and style sheets, the wasm file, and nothing the entry links itself', () => {
    const tags = entryHintTags(bundleOf(entry, helper, mount, shared, layout), entry, ['/frame/boot/mount.tsx'], '/');
    expect(hrefs(tags)).toEqual([
      'stylesheet /assets/mount.css',
      'stylesheet /assets/shared.css',
      'modulepreload /assets/mount.js',
      'modulepreload /assets/shared.js',
      'preload /assets/core.wasm',
    ]);
    // The core is fetched in cors mode: the hint has to say so to be reused.
    expect(tags.at(-1)?.attrs).toMatchObject({ as: 'fetch', crossorigin: true });
    // Chunks loaded only later (the layout) are left to their own imports.
    expect(hrefs(tags).some((h) => h.includes('Layout'))).toBe(false);
  });

  it('prefixes the site base and lists a chunk shared by two modules once', () => {
    const other = chunk('assets/other.js', '/repo/site/frame/other.ts', ['assets/shared.js']);
    const tags = entryHintTags(bundleOf(entry, helper, mount, shared, other), entry, ['/frame/boot/mount.tsx', '/frame/other.ts'], '/app/');
    expect(hrefs(tags).filter((h) => h.endsWith('shared.js'))).toEqual(['modulepreload /app/assets/shared.js']);
    expect(hrefs(tags)).toContain('modulepreload /app/assets/other.js');
  });

  it('fails the build when the module is not in the bundle', () => {
    expect(() => entryHintTags(bundleOf(entry, helper), entry, ['/frame/boot/mount.tsx'], '/')).toThrow(/mount\.tsx/);
  });
});
