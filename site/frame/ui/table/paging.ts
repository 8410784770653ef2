// The two ways a table pages through the service's rows.
import { useState } from 'react';

/** Numbered pages: the service answers one page and the total count. */
export interface PagePaging {
  kind: 'pages';
  page: number;
  pageSize: number;
  total: number | undefined;
  onPage: (page: number) => void;
}

/** Keyset paging: the service answers a page and whether there is another after (or before) it. */
export interface KeysetPaging {
  kind: 'keyset';
  hasNext: boolean;
  hasPrevious: boolean;
  onNext: () => void;
  onPrevious: () => void;
}

export type Paging = PagePaging | KeysetPaging;

export function pageCount(paging: PagePaging): number {
  return paging.total === undefined ? paging.page : Math.max(1, Math.ceil(paging.total / paging.pageSize));
}

/** The first and last row numbers a page shows (1-based), within the total. */
export function pageRange(paging: PagePaging, shown: number): { first: number; last: number } {
  const first = shown === 0 ? 0 : (paging.page - 1) * paging.pageSize + 1;
  return { first, last: shown === 0 ? 0 : first + shown - 1 };
}

/**
 * Numbered pages over rows already in hand, the page kept in the component: the rows of the
 * current page and the table's paging. A page past the end (rows gone) falls back to the last.
 */
export function useClientPages<T>(rows: readonly T[] | undefined, pageSize: number): { rows: T[] | undefined; paging: PagePaging } {
  const [page, setPage] = useState(1);
  const total = rows?.length;
  const last = total === undefined ? 1 : Math.max(1, Math.ceil(total / pageSize));
  const shown = Math.min(page, last);
  return {
    rows: rows?.slice((shown - 1) * pageSize, shown * pageSize),
    paging: { kind: 'pages', page: shown, pageSize, total, onPage: setPage },
  };
}
