// The plain page that replaces the dashboard when it cannot start. It must not depend on
// anything that may itself have failed to load (React, the dictionaries, the core).

const escapeHtml = (text: string): string =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

export function describeError(error: unknown): string {
  if (error instanceof Error) return `${error.name}: ${error.message}`;
  return `Error: ${String(error)}`;
}

export function bootFailureHtml(error: unknown): string {
  return [
    '<div style="font-family: system-ui, sans-serif; max-width: 40rem; margin: 4rem auto; padding: 0 1.5rem">',
    '<h1 style="font-size: 1.5rem">Velmora could not start in this browser</h1>',
    '<p>Please try reloading. If it keeps happening, send us the message below.</p>',
    `<pre style="white-space: pre-wrap; background: #f3f4f6; color: #111827; padding: 1rem; border-radius: 0.5rem">${escapeHtml(describeError(error))}</pre>`,
    '</div>',
  ].join('');
}

export function showBootFailure(error: unknown, doc: Document = document): void {
  const root = doc.getElementById('root');
  if (root) root.innerHTML = bootFailureHtml(error);
}
