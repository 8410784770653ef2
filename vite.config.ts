import { defineConfig, type Plugin } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { brotliCompressSync, constants as zlib } from 'node:zlib';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { entryHints } from './site/frame/boot/entry-hints.js';

const repo = import.meta.dirname;
const siteOut = process.env.VELMORA_SITE_OUT ?? resolve(repo, 'build/site');
export const coreWasmPath = process.env.VELMORA_CORE_WASM ?? resolve(repo, 'build/core/velmora-core.wasm');

// Precompressed twins for web hosting (the local service sends them to browsers that accept br;
// the desktop host skips them because it packs everything compressed anyway).
function brotliTwins(): Plugin {
  const compressible = /\.(html|js|mjs|css|svg|json|wasm|txt|md|ttf|map)$/;
  const walk = (dir: string): string[] =>
    readdirSync(dir).flatMap((name) => {
      const path = join(dir, name);
      return statSync(path).isDirectory() ? walk(path) : [path];
    });
  return {
    name: 'velmora-brotli-twins',
    apply: 'build',
    closeBundle() {
      for (const file of walk(siteOut)) {
        if (!compressible.test(file) || statSync(file).size < 1024) continue;
        const packed = brotliCompressSync(readFileSync(file), {
          params: { [zlib.BROTLI_PARAM_QUALITY]: 11 },
        });
        writeFileSync(`${file}.br`, packed);
      }
    },
  };
}

// The entry page's about band links to the public site (a setting of the build) in each language.
function aboutLinks(): Plugin {
  const base = process.env.VELMORA_PUBLIC_SITE_URL ?? 'https://velmora.app/';
  const link = (lang: 'en' | 'ar') => {
    const url = new URL(`${lang}/`, base.endsWith('/') ? base : `${base}/`);
    url.searchParams.set('utm_source', 'dashboard');
    url.searchParams.set('utm_medium', 'about');
    url.searchParams.set('utm_campaign', 'dashboard');
    return url.toString().replaceAll('&', '&amp;');
  };
  return {
    name: 'velmora-about-links',
    transformIndexHtml: (html) => html.replace('%VELMORA_ABOUT_LINK_EN%', link('en')).replace('%VELMORA_ABOUT_LINK_AR%', link('ar')),
  };
}

export default defineConfig({
  root: resolve(repo, 'site'),
  publicDir: resolve(repo, 'site/public'),
  base: '/',
  plugins: [react(), entryHints(['/frame/boot/mount.tsx']), aboutLinks(), brotliTwins()],
  resolve: {
    // The core's module is a build product, not a source file: point the import at it.
    alias: [{ find: /^@velmora\/core-wasm(\?.*)?$/, replacement: `${coreWasmPath}$1` }],
  },
  define: {
    'import.meta.env.VELMORA_API_URL': JSON.stringify(process.env.VELMORA_API_URL ?? '/api'),
  },
  build: {
    outDir: siteOut,
    emptyOutDir: true,
    target: 'es2022',
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 1500,
  },
  test: {
    root: repo,
    include: ['site/**/*.test.{ts,tsx}'],
    environment: 'node',
    setupFiles: ['site/frame/i18n/test-setup.ts'],
    env: { VELMORA_CORE_WASM: coreWasmPath },
  },
});
