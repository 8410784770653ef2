/// <reference lib="webworker" />
// The export worker: one export per worker, so Cancel can also end the worker outright.
import { runExport } from './run';
import { WRITERS } from './writers';
import type { FromWorker, ToWorker } from './protocol';

let cancelled = false;
const scope = self as unknown as DedicatedWorkerGlobalScope;

scope.onmessage = (event: MessageEvent<ToWorker>) => {
  const message = event.data;
  if (message.type === 'cancel') {
    cancelled = true;
    return;
  }
  void runExport(message, WRITERS[message.writer], () => cancelled, (m: FromWorker) => {
    if (m.type === 'done') scope.postMessage(m, [m.bytes]);
    else scope.postMessage(m);
  });
};
