// Build step: the entry page names, next to the boot module, what boot loads on every start (the
// dashboard's module with its shared modules and style sheet, and the core's WebAssembly
// file), so the browser fetches them while it is still reading the page instead of one after
// the other once boot runs. Boot keeps loading them with dynamic imports: a module that fails
// to arrive still ends on the failure page rather than a blank one.
import type { HtmlTagDescriptor, Plugin } from 'vite';

interface ChunkMeta {
  importedCss: Set<string>;
  importedAssets: Set<string>;
}

export interface ChunkLike {
  type: 'chunk';
  fileName: string;
  facadeModuleId: string | null;
  imports: string[];
  viteMetadata?: ChunkMeta;
}

export interface AssetLike {
  type: 'asset';
  fileName: string;
}

export type BundleLike = Record<string, ChunkLike | AssetLike>;

function staticClosure(bundle: BundleLike, start: ChunkLike): ChunkLike[] {
  const seen = new Map<string, ChunkLike>();
  const visit = (chunk: ChunkLike) => {
    if (seen.has(chunk.fileName)) return;
    seen.set(chunk.fileName, chunk);
    for (const name of chunk.imports) {
      const next = bundle[name];
      if (next?.type === 'chunk') visit(next);
    }
  };
  visit(start);
  return [...seen.values()];
}

/**
 * The link tags for the chunks of `modules` (module paths, matched by their ending) with their
 * static imports and style sheets, and for the WebAssembly files the entry itself imports.
 * What the entry already imports statically is left out: the bundler links that itself.
 */
export function entryHintTags(bundle: BundleLike, entry: ChunkLike, modules: readonly string[], base: string): HtmlTagDescriptor[] {
  const href = (fileName: string) => `${base}${fileName}`;
  const linked = new Set(staticClosure(bundle, entry).map((c) => c.fileName));
  const linkedCss = new Set(staticClosure(bundle, entry).flatMap((c) => [...(c.viteMetadata?.importedCss ?? [])]));
  const scripts: string[] = [];
  const sheets: string[] = [];
  for (const suffix of modules) {
    const chunk = Object.values(bundle).find(
      (c): c is ChunkLike => c.type === 'chunk' && (c.facadeModuleId ?? '').replace(/\\/g, '/').endsWith(suffix),
    );
    // A renamed module must not silently drop its hints.
    if (!chunk) throw new Error(`entry hints: no chunk is built from a module ending in ${suffix}`);
    for (const c of staticClosure(bundle, chunk)) {
      if (!linked.has(c.fileName) && !scripts.includes(c.fileName)) scripts.push(c.fileName);
      for (const css of c.viteMetadata?.importedCss ?? []) if (!linkedCss.has(css) && !sheets.includes(css)) sheets.push(css);
    }
  }
  const wasm = [...(entry.viteMetadata?.importedAssets ?? [])].filter((a) => a.endsWith('.wasm'));
  return [
    ...sheets.map((f): HtmlTagDescriptor => ({ tag: 'link', attrs: { rel: 'stylesheet', crossorigin: true, href: href(f) }, injectTo: 'head' })),
    ...scripts.map((f): HtmlTagDescriptor => ({ tag: 'link', attrs: { rel: 'modulepreload', crossorigin: true, href: href(f) }, injectTo: 'head' })),
    // The core is fetched with fetch(), which asks in cors mode: the hint must match to be used.
    ...wasm.map((f): HtmlTagDescriptor => ({ tag: 'link', attrs: { rel: 'preload', as: 'fetch', type: 'application/wasm', crossorigin: true, href: href(f) }, injectTo: 'head' })),
  ];
}

/** The plugin: `modules` are the module paths boot imports on every start. */
export function entryHints(modules: readonly string[]): Plugin {
  let base = '/';
  return {
    name: 'velmora-entry-hints',
    apply: 'build',
    configResolved(config) {
      base = config.base;
    },
    transformIndexHtml: {
      order: 'post',
      handler(_html, ctx) {
        if (!ctx.bundle || !ctx.chunk) return;
        return entryHintTags(ctx.bundle as unknown as BundleLike, ctx.chunk as unknown as ChunkLike, modules, base);
      },
    },
  };
}
