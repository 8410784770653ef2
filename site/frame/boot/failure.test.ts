// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { bootFailureHtml, showBootFailure } from './failure';

describe('boot failure page', () => {
  it('shows the fixed texts and the error name and message', () => {
    document.body.innerHTML = '<div id="root"><p>partial</p></div>';
    showBootFailure(new TypeError('core module missing'));
    const root = document.getElementById('root')!;
    expect(root.querySelector('h1')?.textContent).toBe('Velmora could not start in this browser');
    expect(root.textContent).toContain('Please try reloading. If it keeps happening, send us the message below.');
    expect(root.querySelector('pre')?.textContent).toBe('TypeError: core module missing');
    expect(root.textContent).not.toContain('partial');
  });

  it('escapes markup in the message so it cannot inject elements', () => {
    const html = bootFailureHtml(new Error('<img src=x onerror=alert(1)> & co'));
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt; &amp; co');
    document.body.innerHTML = '<div id="root"></div>';
    showBootFailure(new Error('<img src=x>'));
    expect(document.querySelector('#root img')).toBeNull();
  });
});
