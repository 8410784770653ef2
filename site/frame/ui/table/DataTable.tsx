// The list table every screen uses: columns declared once, sorting, hidden columns, row
// selection, a sticky header, paging by page number or by key, a totals row, the loading,
// empty and error states, and the keyboard. Only the rows in view are drawn, so ten thousand
// rows cost what forty do.
import { memo, useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { ArrowDown, ArrowUp, ArrowUpDown, Columns3, RotateCw } from 'lucide-react';
import {
  getCoreRowModel, getSortedRowModel, useReactTable, type ColumnDef, type Row as TableRow, type RowSelectionState, type SortingState, type VisibilityState,
} from '@tanstack/react-table';
import { useVirtualizer } from '@tanstack/react-virtual';
import { getErrorMessage } from '../../api/errors';
import type { FormatLanguage } from '../../format';
import { Checkbox } from '../Checkbox';
import { Popover } from '../Popover';
import { useUiLanguage } from '../locale';
import { columnTotal, compareValues, formatCell, isNumericKind, nextSort, parseSort, type ColumnSpec } from './columns';
import { useHiddenColumns } from './hidden-columns';
import { Pager } from './Pager';
import type { Paging } from './paging';

export const ROW_HEIGHT = 40;
const SKELETON_ROWS = 8;
const PAGE_JUMP = 10;
const FIRST_RECT = { width: 1200, height: 640 };

export interface TableEmpty {
  title: string;
  text?: string;
  /** A way out: "Clear filters", "Add the first item". */
  action?: ReactNode;
}

export interface TableSelection {
  selected: readonly string[];
  onChange: (ids: string[]) => void;
}

export interface DataTableProps<Row> {
  /** The table's accessible name. */
  label: string;
  columns: readonly ColumnSpec<Row>[];
  /** Undefined while the first answer is awaited. */
  rows: readonly Row[] | undefined;
  rowId: (row: Row) => string;
  loading?: boolean;
  error?: unknown;
  onRetry?: () => void;
  /** The sort in the address form: `name`, `-total`, or empty. */
  sort?: string;
  onSort?: (sort: string) => void;
  /** Who orders the rows: the service (the table only reports the choice) or the table itself. */
  sortOn?: 'service' | 'client';
  paging?: Paging;
  selection?: TableSelection;
  /** A totals row: summed from the rows shown, or the service's own figures by column id. */
  totals?: boolean | Partial<Record<string, number>>;
  empty: TableEmpty;
  /** Enter or a click on a row. */
  onOpen?: (row: Row) => void;
  /** Remembers the columns a user hides, per table. */
  tableId?: string;
  toolbar?: ReactNode;
  /** Height of the scrolling body; the header and totals stay in view. */
  maxHeight?: string;
  testId?: string;
}

interface RowViewProps<Row> {
  row: TableRow<Row>;
  index: number;
  active: boolean;
  selectable: boolean;
  selected: boolean;
  lang: FormatLanguage;
  selectLabel: string;
  onActivate: (index: number) => void;
  onOpen?: (row: Row) => void;
  visibleKey: string;
}

function RowViewInner<Row>({ row, index, active, selectable, selected, lang, selectLabel, onActivate, onOpen }: RowViewProps<Row>) {
  return (
    <tr
      className="vm-table__row"
      data-index={index}
      aria-rowindex={index + 2}
      aria-selected={selectable ? selected : undefined}
      tabIndex={active ? 0 : -1}
      onFocus={() => onActivate(index)}
      onClick={() => onOpen?.(row.original)}
      data-clickable={onOpen ? 'true' : undefined}
    >
      {selectable && (
        <td className="vm-table__select" onClick={(e) => e.stopPropagation()}>
          <input type="checkbox" tabIndex={-1} aria-label={selectLabel} checked={selected} onChange={() => row.toggleSelected()} />
        </td>
      )}
      {row.getVisibleCells().map((cell) => {
        const spec = cell.column.columnDef.meta as ColumnSpec<Row>;
        const value = spec.value(row.original);
        return (
          <td key={cell.id} className={isNumericKind(spec.kind) ? 'vm-table__num' : undefined}>
            {spec.cell ? spec.cell(row.original, lang) : formatCell(spec.kind, value, lang)}
            {spec.unit && value !== null && value !== undefined ? <span className="vm-muted"> {spec.unit(row.original)}</span> : null}
          </td>
        );
      })}
    </tr>
  );
}

// Rows redraw only when their own state changes, not on every scroll step.
const RowView = memo(RowViewInner) as typeof RowViewInner;

function SortMark({ state }: { state: false | 'asc' | 'desc' }) {
  if (state === 'asc') return <ArrowUp size={14} aria-hidden="true" />;
  if (state === 'desc') return <ArrowDown size={14} aria-hidden="true" />;
  return <ArrowUpDown size={14} aria-hidden="true" className="vm-muted" />;
}

export function DataTable<Row>(props: DataTableProps<Row>) {
  const { label, columns, rows, rowId, loading, error, onRetry, sort, onSort, sortOn = 'client', paging, selection, totals, empty, onOpen, tableId, toolbar, maxHeight = '70vh', testId } = props;
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const [hidden, setHidden] = useHiddenColumns(tableId);
  const rowIdRef = useRef(rowId);
  rowIdRef.current = rowId;
  const [localSort, setLocalSort] = useState('');
  const sortText = onSort ? (sort ?? '') : localSort;
  const collator = useMemo(() => new Intl.Collator(lang === 'ar' ? 'ar' : 'en', { numeric: true, sensitivity: 'base' }), [lang]);

  const columnDefs = useMemo<ColumnDef<Row>[]>(
    () =>
      columns.map((spec) => ({
        id: spec.id,
        // Missing values are undefined to the engine, which keeps them last in both directions.
        accessorFn: (row: Row) => {
          const v = spec.value(row);
          return v === null || v === '' ? undefined : v;
        },
        header: spec.header,
        enableSorting: spec.sortable ?? false,
        enableHiding: !spec.alwaysShown,
        sortingFn: (a, b, id) => compareValues(a.getValue(id), b.getValue(id), collator),
        sortUndefined: 'last',
        meta: spec,
      })),
    [columns, collator],
  );
  const sorting = useMemo<SortingState>(() => {
    const parsed = parseSort(sortText);
    return parsed && columns.some((c) => c.id === parsed.id) ? [parsed] : [];
  }, [sortText, columns]);
  const visibility = useMemo<VisibilityState>(() => Object.fromEntries([...hidden].map((id) => [id, false])), [hidden]);
  const rowSelection = useMemo<RowSelectionState>(() => Object.fromEntries((selection?.selected ?? []).map((id) => [id, true])), [selection?.selected]);
  const data = useMemo(() => (rows ?? []) as Row[], [rows]);

  const table = useReactTable({
    data,
    columns: columnDefs,
    getRowId: (row) => rowIdRef.current(row),
    state: { sorting, columnVisibility: visibility, rowSelection },
    manualSorting: sortOn === 'service',
    enableRowSelection: !!selection,
    onRowSelectionChange: (updater) => {
      if (!selection) return;
      const next = typeof updater === 'function' ? updater(rowSelection) : updater;
      selection.onChange(Object.keys(next).filter((id) => next[id]));
    },
    getCoreRowModel: getCoreRowModel(),
    getSortedRowModel: getSortedRowModel(),
  });

  const tableRows = table.getRowModel().rows;
  const scrollRef = useRef<HTMLDivElement>(null);
  // The first draw assumes a screenful, so rows appear in the first commit rather than after a measuring pass.
  const virtualizer = useVirtualizer({ count: tableRows.length, getScrollElement: () => scrollRef.current, estimateSize: () => ROW_HEIGHT, overscan: 6, initialRect: FIRST_RECT });
  const [active, setActive] = useState(0);
  const focusWanted = useRef(false);
  useEffect(() => {
    if (active >= tableRows.length && tableRows.length > 0) setActive(tableRows.length - 1);
  }, [active, tableRows.length]);
  useEffect(() => {
    if (!focusWanted.current) return;
    focusWanted.current = false;
    scrollRef.current?.querySelector<HTMLElement>(`tr[data-index="${active}"]`)?.focus({ preventScroll: true });
  });

  const moveTo = useCallback(
    (index: number) => {
      const clamped = Math.max(0, Math.min(tableRows.length - 1, index));
      focusWanted.current = true;
      setActive(clamped);
      virtualizer.scrollToIndex(clamped, { align: 'auto' });
    },
    [tableRows.length, virtualizer],
  );

  const onKeyDown = (e: KeyboardEvent<HTMLTableSectionElement>) => {
    if (!(e.target instanceof HTMLTableRowElement)) return;
    const keys: Record<string, () => void> = {
      ArrowDown: () => moveTo(active + 1),
      ArrowUp: () => moveTo(active - 1),
      PageDown: () => moveTo(active + PAGE_JUMP),
      PageUp: () => moveTo(active - PAGE_JUMP),
      Home: () => moveTo(0),
      End: () => moveTo(tableRows.length - 1),
      ' ': () => tableRows[active]?.toggleSelected(),
      Enter: () => {
        const row = tableRows[active];
        if (row && onOpen) onOpen(row.original);
      },
    };
    const action = keys[e.key];
    if (action) {
      e.preventDefault();
      action();
    }
  };

  const headerSort = (id: string) => {
    const next = nextSort(sortText, id);
    if (onSort) onSort(next);
    else setLocalSort(next);
  };

  const visibleSpecs = table.getVisibleLeafColumns().map((c) => c.columnDef.meta as ColumnSpec<Row>);
  const span = visibleSpecs.length + (selection ? 1 : 0);
  const virtualRows = virtualizer.getVirtualItems();
  const padTop = virtualRows[0]?.start ?? 0;
  const padBottom = virtualRows.length ? virtualizer.getTotalSize() - (virtualRows[virtualRows.length - 1]?.end ?? 0) : 0;
  const state: 'loading' | 'error' | 'empty' | 'rows' = error && !rows?.length ? 'error' : rows === undefined || (loading && !rows.length) ? 'loading' : rows.length === 0 ? 'empty' : 'rows';
  const hideable = table.getAllLeafColumns().filter((c) => c.getCanHide());
  const visibleKey = visibleSpecs.map((s) => s.id).join(',');
  // Whole-list figures are worked out when the rows change, not on every scroll step.
  const { allSelected, someSelected } = useMemo(() => {
    if (!selection || data.length === 0) return { allSelected: false, someSelected: false };
    const chosen = new Set(selection.selected);
    let n = 0;
    for (const row of data) if (chosen.has(rowIdRef.current(row))) n++;
    return { allSelected: n === data.length, someSelected: n > 0 && n < data.length };
  }, [data, selection?.selected]);
  const totalFigures = useMemo(
    () => (totals ? visibleSpecs.map((spec) => (spec.total ? (typeof totals === 'object' ? totals[spec.id] : columnTotal(spec, data)) : undefined)) : []),
    [totals, visibleKey, data],
  );

  return (
    <div className="vm-table" data-testid={testId} data-state={state}>
      <div className="vm-table__bar">
        <div className="vm-table__tools">{toolbar}</div>
        {selection && selection.selected.length > 0 && (
          <span className="vm-badge" aria-live="polite">
            {t('ui.table.selected', { count: selection.selected.length })}
          </span>
        )}
        {hideable.length > 0 && (
          <Popover
            align="end"
            triggerClass="vm-btn vm-btn--ghost vm-btn--sm"
            triggerLabel={t('ui.table.columns')}
            label={
              <>
                <Columns3 size={16} aria-hidden="true" />
                <span>{t('ui.table.columns')}</span>
              </>
            }
          >
            {() => (
              <div className="vm-columns-menu" role="group" aria-label={t('ui.table.columns')}>
                {hideable.map((c) => (
                  <Checkbox key={c.id} isSelected={c.getIsVisible()} onChange={(show) => setHidden(c.id, !show)}>
                    {(c.columnDef.meta as ColumnSpec<Row>).header}
                  </Checkbox>
                ))}
              </div>
            )}
          </Popover>
        )}
      </div>
      <div className="vm-table__scroll" ref={scrollRef} style={{ maxBlockSize: maxHeight }}>
        <table role="grid" aria-label={label} aria-rowcount={state === 'rows' ? tableRows.length + 1 : -1} aria-busy={state === 'loading' || undefined} aria-multiselectable={selection ? true : undefined}>
          <colgroup>
            {selection && <col style={{ inlineSize: '2.75rem' }} />}
            {visibleSpecs.map((spec) => (
              <col key={spec.id} style={spec.width ? { inlineSize: `${spec.width}px` } : undefined} />
            ))}
          </colgroup>
          <thead>
            <tr aria-rowindex={1}>
              {selection && (
                <th className="vm-table__select" scope="col">
                  <input
                    type="checkbox"
                    aria-label={t('ui.table.selectAll')}
                    checked={allSelected}
                    ref={(el) => {
                      if (el) el.indeterminate = someSelected && !allSelected;
                    }}
                    onChange={table.getToggleAllRowsSelectedHandler()}
                    disabled={state !== 'rows'}
                  />
                </th>
              )}
              {table.getFlatHeaders().map((header) => {
                const spec = header.column.columnDef.meta as ColumnSpec<Row>;
                const sorted = header.column.getIsSorted();
                return (
                  <th
                    key={header.id}
                    scope="col"
                    className={isNumericKind(spec.kind) ? 'vm-table__num' : undefined}
                    aria-sort={sorted === 'asc' ? 'ascending' : sorted === 'desc' ? 'descending' : undefined}
                  >
                    {header.column.getCanSort() ? (
                      <button type="button" className="vm-table__sort" onClick={() => headerSort(spec.id)}>
                        <span>{spec.header}</span>
                        <SortMark state={sorted} />
                      </button>
                    ) : (
                      spec.header
                    )}
                  </th>
                );
              })}
            </tr>
          </thead>
          <tbody onKeyDown={onKeyDown}>
            {state === 'loading' &&
              Array.from({ length: SKELETON_ROWS }, (_, i) => (
                <tr key={i} className="vm-table__skeleton" aria-hidden="true">
                  {Array.from({ length: span }, (_, j) => (
                    <td key={j}>
                      <span className="vm-skeleton" />
                    </td>
                  ))}
                </tr>
              ))}
            {state === 'error' && (
              <tr>
                <td colSpan={span} className="vm-table__state" role="alert">
                  <p>{getErrorMessage(error)}</p>
                  {onRetry && (
                    <button type="button" className="vm-btn" onClick={onRetry}>
                      <RotateCw size={14} aria-hidden="true" />
                      {t('ui.table.retry')}
                    </button>
                  )}
                </td>
              </tr>
            )}
            {state === 'empty' && (
              <tr>
                <td colSpan={span} className="vm-table__state">
                  <strong>{empty.title}</strong>
                  {empty.text && <p className="vm-muted">{empty.text}</p>}
                  {empty.action}
                </td>
              </tr>
            )}
            {state === 'rows' && padTop > 0 && (
              <tr aria-hidden="true" className="vm-table__pad">
                <td colSpan={span} style={{ blockSize: padTop }} />
              </tr>
            )}
            {state === 'rows' &&
              virtualRows.map((v) => {
                const row = tableRows[v.index]!;
                return (
                  <RowView
                    key={row.id}
                    row={row}
                    index={v.index}
                    active={v.index === active}
                    selectable={!!selection}
                    selected={row.getIsSelected()}
                    lang={lang}
                    selectLabel={t('ui.table.selectRow')}
                    onActivate={setActive}
                    onOpen={onOpen}
                    visibleKey={visibleKey}
                  />
                );
              })}
            {state === 'rows' && padBottom > 0 && (
              <tr aria-hidden="true" className="vm-table__pad">
                <td colSpan={span} style={{ blockSize: padBottom }} />
              </tr>
            )}
          </tbody>
          {totals && state === 'rows' && (
            <tfoot>
              <tr className="vm-table__totals">
                {selection && <td />}
                {visibleSpecs.map((spec, i) => (
                  <td key={spec.id} className={isNumericKind(spec.kind) ? 'vm-table__num' : undefined}>
                    {i === 0 && totalFigures[0] === undefined ? t('ui.table.totals') : totalFigures[i] === undefined ? '' : formatCell(spec.kind, totalFigures[i], lang)}
                  </td>
                ))}
              </tr>
            </tfoot>
          )}
        </table>
      </div>
      {paging && <Pager paging={paging} shown={rows?.length ?? 0} />}
    </div>
  );
}
