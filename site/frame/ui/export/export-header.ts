// Reads made for an export carry the export header, so the service applies its export limits.
import { fillPath, httpClient, type Operation, type PathArg } from '../../api/call';
import type { QueryParams } from '../../api/http';

export const EXPORT_HEADER = 'X-Velmora-Export';

export function readForExport<T>(op: Operation, args: readonly PathArg[], params?: QueryParams): Promise<T> {
  return httpClient().request<T>({ url: fillPath(op.path, args), method: op.method, params, headers: { [EXPORT_HEADER]: '1' } });
}
