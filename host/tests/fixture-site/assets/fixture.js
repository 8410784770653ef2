// Exercises the host from inside the page and reports what happened; the window test
// reads the report through the host's test hooks.
const invoke = (name, args) => window.__VELMORA_HOST__.invoke(name, args);
const report = (event, detail) => window.__VELMORA_TEST__?.(event, detail);

async function refusal(promise) {
  try {
    await promise;
    return 'accepted';
  } catch (error) {
    return String(error?.message ?? error);
  }
}

function tryInlineScript() {
  // Not part of the packed site, so its digest is not in the policy.
  const script = document.createElement('script');
  script.textContent = 'window.__unlistedInlineRan = true;';
  document.head.appendChild(script);
  return window.__unlistedInlineRan === true;
}

function tryRemoteScript() {
  return new Promise((resolve) => {
    const script = document.createElement('script');
    script.src = 'https://scripts.not-allowed.example/tracker.js';
    script.onload = () => resolve('loaded');
    script.onerror = () => resolve('blocked');
    document.head.appendChild(script);
  });
}

async function fetchText(url) {
  try {
    const response = await fetch(url);
    return `${response.status} ${await response.text()}`;
  } catch (error) {
    return `failed: ${error?.message ?? error}`;
  }
}

async function run() {
  const results = {
    path: location.pathname,
    search: location.search,
    apiUrl: window.__VELMORA_API_URL__ ?? null,
    listedInline: window.__listedInlineRan === true,
    unlistedInline: tryInlineScript(),
    remoteScript: await tryRemoteScript(),
    ping: await invoke('ping'),
    version: await invoke('get_app_version'),
    unknownCommand: await refusal(invoke('pong')),
    bridgeHttp: await refusal(invoke('fetch', { url: 'http://localhost/anything' })),
    bridgeOtherHost: await refusal(invoke('fetch', { url: 'https://evil.example/' })),
  };
  // Bad input must be refused with a reason and leave the host answering.
  results.badInput = {
    notAnObject: await refusal(window.webkit.messageHandlers.velmora.postMessage('ping')),
    userInfo: await refusal(invoke('fetch', { url: 'https://localhost@evil.example/' })),
    malformed: await refusal(invoke('fetch', { url: 'https://local host/' })),
    oversized: await refusal(
      invoke('fetch', { url: 'https://localhost/upload', body: 'x'.repeat(17 * 1024 * 1024) }),
    ),
    unknownRequest: await refusal(invoke('fetch_read_body', { rid: 12345 })),
    argsNotObject: await refusal(invoke('fetch', 42)),
  };
  results.pingAfterBadInput = await invoke('ping');
  try {
    const { instance } = await WebAssembly.instantiateStreaming(fetch('/assets/answer.wasm'), {});
    results.wasm = instance.exports.answer();
  } catch (error) {
    results.wasm = `failed: ${error?.message ?? error}`;
  }
  if (results.apiUrl) {
    results.api = await fetchText(`${results.apiUrl}/health`);
    // Same server on another loopback address: not in connect-src.
    results.outsideApi = await fetchText(results.apiUrl.replace('127.0.0.1', '127.0.0.2') + '/health');
  }

  const list = document.getElementById('results');
  for (const [key, value] of Object.entries(results)) {
    const term = document.createElement('dt');
    term.textContent = key;
    const detail = document.createElement('dd');
    detail.textContent = JSON.stringify(value);
    list.append(term, detail);
  }
  const status = document.getElementById('status');
  status.textContent = 'Ready';
  status.className = 'ok';
  report('ready', results);
}

run().catch((error) => report('error', String(error?.stack ?? error)));
