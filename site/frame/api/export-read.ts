// A read made for a spreadsheet export: the same catalogue operation with the export header,
// so the service can apply its export limits (and answer every row, never a page of them).
import { httpClient, fillPath, type PathArg } from './call';
import { operations } from './catalogue.gen';
import type { QueryParams } from './http';

export const EXPORT_HEADER = 'X-Velmora-Export';

export function readForExport<T>(name: keyof typeof operations, args: readonly PathArg[] = [], params?: QueryParams, signal?: AbortSignal): Promise<T> {
  const op = operations[name];
  if (op.method !== 'GET') throw new Error(`${String(name)} is not a read`);
  return httpClient().request<T>({ url: fillPath(op.path, args), method: op.method, params, headers: { [EXPORT_HEADER]: '1' }, signal });
}
