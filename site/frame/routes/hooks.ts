// The list screens' view of their address: typed values, changes that follow the paging
// rules, and whether the list is filtered.
import { useMemo } from 'react';
import { useNavigate, useRouterState } from '@tanstack/react-router';
import { changeSearch, clearFilters, isFiltered, parseSearch, type Schema, type SearchOf } from '../search/params';
import { SCHEMAS, type SchemaPath } from './schemas';

export interface SchemaSearch<S extends Schema> {
  search: SearchOf<S>;
  /** Sets values; anything but a tab, a view or the page itself goes back to page 1. */
  set(patch: Partial<SearchOf<S>>, options?: { replace?: boolean }): void;
  filtered: boolean;
  clear(): void;
}

export type ListSearch<P extends SchemaPath> = SchemaSearch<(typeof SCHEMAS)[P]>;

/** The address of the current route read through `schema`. */
export function useSchemaSearch<S extends Schema>(schema: S): SchemaSearch<S> {
  const raw = useRouterState({ select: (s) => s.location.search as Record<string, unknown> });
  const navigate = useNavigate();
  const search = useMemo(() => parseSearch(schema, raw), [schema, raw]);
  return {
    search,
    filtered: isFiltered(schema, search),
    set(patch, options) {
      void navigate({
        to: '.',
        search: ((prev: Record<string, unknown>) => changeSearch(schema, { ...prev, ...parseSearch(schema, prev) }, patch as never)) as never,
        replace: options?.replace ?? false,
      });
    },
    clear() {
      void navigate({ to: '.', search: ((prev: Record<string, unknown>) => clearFilters(schema, { ...prev, ...parseSearch(schema, prev) })) as never });
    },
  };
}

export function useListSearch<P extends SchemaPath>(path: P): ListSearch<P> {
  return useSchemaSearch(SCHEMAS[path]);
}
