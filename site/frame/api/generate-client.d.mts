export interface CatalogueOperation {
  method: string;
  path: string;
  query: boolean;
  body: 'none' | 'json' | 'form';
  area: string;
  section?: string;
  public?: boolean;
  stream?: boolean;
  params?: { name: string; type: string }[];
}
export interface Catalogue {
  prefix?: string;
  operations: CatalogueOperation[];
}
export function operationName(op: Pick<CatalogueOperation, 'method' | 'path'>): string;
export function pathParams(path: string): string[];
export function renderClient(catalogue: Catalogue): string;
export const cataloguePath: string;
export const generatedPath: string;
