// The card grid of the menu screen's tabs: cards in 1 to 4 columns by width, values edited
// in place, a check box per card with a bulk bar, an actions menu, paging, and the loading,
// empty and error states. Rows are virtualised against the page's scroll.
import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useWindowVirtualizer } from '@tanstack/react-virtual';
import { ChevronLeft, ChevronRight, MoreHorizontal, RotateCw, TriangleAlert, X } from 'lucide-react';
import { formatMoney, formatNumber } from '../../frame/format';
import { getErrorMessage } from '../../frame/api';
import { Checkbox } from '../../frame/ui/Checkbox';
import { DropdownMenu, type MenuAction } from '../../frame/ui/Menu';
import { Select, type Option } from '../../frame/ui/Select';
import { Switch } from '../../frame/ui/Switch';

export type FieldKind = 'text' | 'money' | 'number' | 'boolean' | 'select';

export interface CardField<T> {
  id: string;
  label: string;
  kind: FieldKind;
  value: (row: T) => unknown;
  /** Shown for select fields. */
  options?: readonly Option[];
  /** Present when the field can be edited in place. */
  onCommit?: (row: T, value: string | number | boolean | null) => Promise<unknown> | void;
  /** A select's value shown as text when not editable. */
  display?: (row: T) => ReactNode;
}

export interface CardGridProps<T> {
  label: string;
  rows: readonly T[] | undefined;
  rowId: (row: T) => string;
  loading: boolean;
  error?: unknown;
  onRetry?: () => void;
  empty: ReactNode;
  title: CardField<T>;
  fields: readonly CardField<T>[];
  image?: (row: T) => ReactNode;
  footer?: (row: T) => ReactNode;
  actions?: (row: T) => readonly MenuAction[];
  onAction?: (row: T, action: string) => void;
  /** Pointing at a card or its menu (prefetching what opening it needs). */
  onIntent?: (row: T) => void;
  bulk?: { actions: readonly { id: string; label: string; destructive?: boolean }[]; onAction: (ids: string[], action: string) => void };
  paging?: { page: number; pages: number; onPage: (page: number) => void; onNextIntent?: () => void };
  testId?: string;
}

const EMPTY = '—';

function columnsFor(width: number): number {
  if (width < 560) return 1;
  if (width < 860) return 2;
  if (width < 1180) return 3;
  return 4;
}

function shown<T>(field: CardField<T>, row: T): ReactNode {
  if (field.display) return field.display(row);
  const v = field.value(row);
  if (v === null || v === undefined || v === '') return EMPTY;
  if (field.kind === 'money') return formatMoney(v as number);
  if (field.kind === 'number') return formatNumber(v as number);
  if (field.kind === 'select') return field.options?.find((o) => o.value === v)?.label ?? EMPTY;
  return String(v);
}

/** A value that turns into an input when clicked; Enter or leaving commits, Escape cancels. */
function InlineValue<T>({ field, row, titleLevel }: { field: CardField<T>; row: T; titleLevel?: boolean }) {
  const { t } = useTranslation();
  const [editing, setEditing] = useState<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const value = field.value(row);
  useEffect(() => {
    if (editing !== null) input.current?.select();
  }, [editing !== null]); // eslint-disable-line react-hooks/exhaustive-deps

  if (field.kind === 'boolean') {
    return (
      <Switch isSelected={value === true} isDisabled={!field.onCommit} onChange={(on) => void field.onCommit?.(row, on)}>
        <span className="vm-visually-hidden">{field.label}</span>
      </Switch>
    );
  }
  if (field.kind === 'select' && field.onCommit) {
    return (
      <Select
        label={field.label}
        hideLabel
        placeholder={EMPTY}
        options={field.options ?? []}
        value={(value as string | null) ?? null}
        onChange={(v) => v !== value && void field.onCommit?.(row, v)}
      />
    );
  }
  const text = value === null || value === undefined ? '' : field.kind === 'money' ? String((value as number) / 100) : String(value);
  if (!field.onCommit) return <span className={titleLevel ? 'menu-card__title-text' : undefined}>{shown(field, row)}</span>;
  if (editing === null)
    return (
      <button
        type="button"
        className={`menu-card__value${titleLevel ? ' menu-card__title-text' : ''}`}
        onClick={() => setEditing(text)}
        aria-label={t('menu.grid.edit', { field: field.label, value: typeof shown(field, row) === 'string' ? shown(field, row) : text })}
      >
        {shown(field, row)}
      </button>
    );

  const commit = () => {
    const typed = (editing ?? '').trim();
    setEditing(null);
    if (typed === text.trim()) return;
    if (field.kind === 'money') {
      const units = Number(typed.replace(',', '.'));
      if (typed === '' || !Number.isFinite(units) || units < 0) return;
      void field.onCommit?.(row, Math.round(units * 100));
    } else if (field.kind === 'number') {
      const n = Number(typed);
      if (typed === '' || !Number.isFinite(n)) return;
      void field.onCommit?.(row, n);
    } else {
      if (typed === '') return;
      void field.onCommit?.(row, typed);
    }
  };
  return (
    <input
      ref={input}
      className="vm-input menu-card__input"
      aria-label={field.label}
      inputMode={field.kind === 'text' ? undefined : 'decimal'}
      value={editing}
      onChange={(e) => setEditing(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          commit();
        } else if (e.key === 'Escape') {
          e.preventDefault();
          setEditing(null);
        }
      }}
    />
  );
}

function Card<T>({ props, row, selected, onSelect }: { props: CardGridProps<T>; row: T; selected: boolean; onSelect?: (on: boolean) => void }) {
  const { t } = useTranslation();
  const { title, fields, image, footer, actions, onAction, onIntent } = props;
  const name = String(title.value(row) ?? '');
  const items = actions?.(row) ?? [];
  return (
    <article className={`menu-card${selected ? ' menu-card--selected' : ''}`} onMouseEnter={() => onIntent?.(row)} aria-label={name} data-testid="menu-card">
      {image && <div className="menu-card__image">{image(row)}</div>}
      <div className="menu-card__body">
        <div className="menu-card__head">
          {onSelect && (
            <Checkbox isSelected={selected} onChange={onSelect} aria-label={t('menu.grid.select', { name })}>
              <span className="vm-visually-hidden">{t('menu.grid.select', { name })}</span>
            </Checkbox>
          )}
          <h3 className="menu-card__title">
            <InlineValue field={title} row={row} titleLevel />
          </h3>
          {items.length > 0 && (
            <span onFocus={() => onIntent?.(row)} onMouseEnter={() => onIntent?.(row)}>
              <DropdownMenu
                label={<MoreHorizontal size={16} aria-hidden="true" />}
                triggerLabel={t('menu.grid.actions', { name })}
                triggerClass="vm-icon-btn"
                items={items}
                onAction={(id) => onAction?.(row, id)}
                align="end"
              />
            </span>
          )}
        </div>
        <dl className="menu-card__fields">
          {fields.map((f) => (
            <div key={f.id} className="menu-card__field">
              <dt className="vm-muted">{f.label}</dt>
              <dd>
                <InlineValue field={f} row={row} />
              </dd>
            </div>
          ))}
        </dl>
        {footer && <div className="menu-card__footer">{footer(row)}</div>}
      </div>
    </article>
  );
}

export function CardGrid<T>(props: CardGridProps<T>) {
  const { t } = useTranslation();
  const { rows, rowId, loading, error, onRetry, empty, bulk, paging, label, testId } = props;
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const box = useRef<HTMLDivElement>(null);
  const [columns, setColumns] = useState(3);
  const [offset, setOffset] = useState(0);

  useLayoutEffect(() => {
    const el = box.current;
    if (!el) return undefined;
    const measure = () => {
      setColumns(columnsFor(el.clientWidth));
      setOffset(el.getBoundingClientRect().top + window.scrollY);
    };
    measure();
    const ro = new ResizeObserver(measure);
    ro.observe(el);
    return () => ro.disconnect();
  }, [loading]);

  // Selection keeps only rows still listed.
  const ids = rows?.map(rowId).join('\u0000') ?? '';
  useEffect(() => {
    const listed = new Set(ids === '' ? [] : ids.split('\u0000'));
    setSelected((prev) => {
      const kept = [...prev].filter((id) => listed.has(id));
      return kept.length === prev.size ? prev : new Set(kept);
    });
  }, [ids]);

  const list = rows ?? [];
  const lines = Math.ceil(list.length / columns);
  const virtualizer = useWindowVirtualizer({ count: lines, estimateSize: () => 240, overscan: 3, scrollMargin: offset });

  if (error && !rows)
    return (
      <div className="vm-message vm-message--inline" role="alert">
        <TriangleAlert size={18} aria-hidden="true" />
        <span>{getErrorMessage(error)}</span>
        {onRetry && (
          <button type="button" className="vm-btn vm-btn--sm" onClick={onRetry}>
            <RotateCw size={14} aria-hidden="true" /> {t('menu.grid.retry')}
          </button>
        )}
      </div>
    );
  if (loading && !rows)
    return (
      <div className="menu-grid" style={{ ['--menu-columns' as string]: columns }} aria-busy="true" aria-label={label} ref={box}>
        {Array.from({ length: 8 }, (_, i) => (
          <div key={i} className="menu-card menu-card--placeholder vm-skeleton" />
        ))}
      </div>
    );
  if (list.length === 0) return <div className="menu-empty">{empty}</div>;

  const toggle = (id: string, on: boolean) =>
    setSelected((prev) => {
      const next = new Set(prev);
      if (on) next.add(id);
      else next.delete(id);
      return next;
    });

  return (
    <section aria-label={label} data-testid={testId}>
      {bulk && selected.size > 0 && (
        <div className="menu-bulkbar" role="region" aria-label={t('menu.grid.bulk')}>
          <span>{t('menu.grid.selected', { count: selected.size })}</span>
          {bulk.actions.map((a) => (
            <button key={a.id} type="button" className={`vm-btn vm-btn--sm${a.destructive ? ' vm-btn--danger' : ''}`} onClick={() => bulk.onAction([...selected], a.id)}>
              {a.label}
            </button>
          ))}
          <button type="button" className="vm-icon-btn" aria-label={t('menu.grid.clearAll')} onClick={() => setSelected(new Set())}>
            <X size={16} aria-hidden="true" />
          </button>
        </div>
      )}
      <div ref={box} className="menu-grid-rows" style={{ blockSize: virtualizer.getTotalSize(), position: 'relative' }}>
        {virtualizer.getVirtualItems().map((line) => (
          <div
            key={line.key}
            data-index={line.index}
            ref={virtualizer.measureElement}
            className="menu-grid"
            style={{ ['--menu-columns' as string]: columns, position: 'absolute', insetInlineStart: 0, insetInlineEnd: 0, transform: `translateY(${line.start - virtualizer.options.scrollMargin}px)` }}
          >
            {list.slice(line.index * columns, line.index * columns + columns).map((row) => {
              const id = rowId(row);
              return <Card key={id} props={props} row={row} selected={selected.has(id)} onSelect={bulk ? (on) => toggle(id, on) : undefined} />;
            })}
          </div>
        ))}
      </div>
      {paging && paging.pages > 1 && (
        <nav className="menu-pager" aria-label={t('menu.grid.paging')}>
          <span>{t('menu.grid.page', { current: paging.page, total: paging.pages })}</span>
          <button type="button" className="vm-icon-btn" disabled={paging.page <= 1} onClick={() => paging.onPage(paging.page - 1)} aria-label={t('menu.grid.previous')}>
            <ChevronLeft size={16} aria-hidden="true" className="menu-flip" />
          </button>
          <button
            type="button"
            className="vm-icon-btn"
            disabled={paging.page >= paging.pages}
            onClick={() => paging.onPage(paging.page + 1)}
            onMouseEnter={paging.onNextIntent}
            onFocus={paging.onNextIntent}
            aria-label={t('menu.grid.next')}
          >
            <ChevronRight size={16} aria-hidden="true" className="menu-flip" />
          </button>
        </nav>
      )}
    </section>
  );
}
