// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { I18nextProvider } from 'react-i18next';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { useState } from 'react';
import { createI18n } from '../../i18n/i18n';
import { HttpClientError } from '../../api/http';
import { DataTable, type DataTableProps } from './DataTable';
import { column, nextSort, parseSort } from './columns';
import { pageCount, pageRange } from './paging';

interface Item {
  id: string;
  name: string;
  price: number | null;
}

const ITEMS: Item[] = [
  { id: 'a', name: 'Latte', price: 6_500 },
  { id: 'b', name: 'espresso', price: 4_000 },
  { id: 'c', name: 'Mocha', price: null },
  { id: 'd', name: 'Americano', price: 5_000 },
];
const COLUMNS = [
  column<Item>({ id: 'name', header: 'Name', value: (r) => r.name, sortable: true }),
  column<Item>({ id: 'price', header: 'Price', value: (r) => r.price, kind: 'money', sortable: true, total: true }),
];

beforeAll(() => {
  // jsdom lays nothing out: give the scroller a size so the rows in view are drawn.
  Object.defineProperty(HTMLElement.prototype, 'clientHeight', { configurable: true, get: () => 600 });
  Object.defineProperty(HTMLElement.prototype, 'clientWidth', { configurable: true, get: () => 1000 });
});
afterEach(cleanup);

function show(props: Partial<DataTableProps<Item>> = {}) {
  const view = render(
    <I18nextProvider i18n={createI18n('en')}>
      <DataTable<Item> label="Items" columns={COLUMNS} rows={ITEMS} rowId={(r) => r.id} empty={{ title: 'No items yet' }} {...props} />
    </I18nextProvider>,
  );
  return view;
}

const names = () => screen.getAllByRole('row').slice(1).map((r) => within(r).queryAllByRole('gridcell')[0]?.textContent ?? within(r).getAllByRole('cell')[0]?.textContent);

describe('sorting', () => {
  it.each([
    ['', 'name', 'name'],
    ['name', 'name', '-name'],
    ['-name', 'name', ''],
    ['-name', 'price', 'price'],
  ])('from %j a click on %s sorts %j', (from, id, to) => {
    expect(nextSort(from, id)).toBe(to);
  });

  it('reads only well-formed sorts', () => {
    expect([parseSort('-price'), parseSort('name'), parseSort('-'), parseSort('a b')]).toEqual([{ id: 'price', desc: true }, { id: 'name', desc: false }, null, null]);
  });

  it('sorts its own rows: texts ignoring case, numbers by size, missing values last either way', () => {
    show();
    const header = screen.getByRole('columnheader', { name: /Name/ });
    fireEvent.click(within(header).getByRole('button'));
    expect(names()).toEqual(['Americano', 'espresso', 'Latte', 'Mocha']);
    expect(header.getAttribute('aria-sort')).toBe('ascending');
    const price = screen.getByRole('columnheader', { name: /Price/ });
    fireEvent.click(within(price).getByRole('button'));
    fireEvent.click(within(price).getByRole('button'));
    expect(price.getAttribute('aria-sort')).toBe('descending');
    expect(names()).toEqual(['Latte', 'Americano', 'espresso', 'Mocha']);
  });

  it('leaves the order to the service when it sorts, and reports the choice for the address', () => {
    const onSort = vi.fn();
    show({ sort: '-price', onSort, sortOn: 'service' });
    expect(names()).toEqual(['Latte', 'espresso', 'Mocha', 'Americano']);
    expect(screen.getByRole('columnheader', { name: /Price/ }).getAttribute('aria-sort')).toBe('descending');
    fireEvent.click(within(screen.getByRole('columnheader', { name: /Price/ })).getByRole('button'));
    expect(onSort).toHaveBeenCalledWith('');
  });
});

describe('paging', () => {
  it.each([
    [{ page: 1, total: 45 }, 20, 3, { first: 1, last: 20 }],
    [{ page: 3, total: 45 }, 5, 3, { first: 41, last: 45 }],
    [{ page: 1, total: 0 }, 0, 1, { first: 0, last: 0 }],
  ])('page %j with %i rows shown is of %i pages, rows %j', (p, shown, pages, range) => {
    const paging = { kind: 'pages' as const, pageSize: 20, onPage: () => undefined, ...p };
    expect(pageCount(paging)).toBe(pages);
    expect(pageRange(paging, shown)).toEqual(range);
  });

  it('steps pages within the total', () => {
    const onPage = vi.fn();
    show({ rows: ITEMS.slice(2), paging: { kind: 'pages', page: 2, pageSize: 2, total: 6, onPage } });
    expect(screen.getByText('3–4 of 6')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Next' }));
    fireEvent.click(screen.getByRole('button', { name: 'Previous' }));
    expect(onPage.mock.calls).toEqual([[3], [1]]);
    cleanup();
    show({ paging: { kind: 'pages', page: 3, pageSize: 2, total: 6, onPage } });
    expect((screen.getByRole('button', { name: 'Next' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('pages by key when the service gives no count', () => {
    const onNext = vi.fn();
    show({ paging: { kind: 'keyset', hasNext: true, hasPrevious: false, onNext, onPrevious: () => undefined } });
    expect((screen.getByRole('button', { name: 'Previous' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Next' }));
    expect(onNext).toHaveBeenCalledTimes(1);
  });
});

describe('selection and keyboard', () => {
  function Selecting({ onOpen }: { onOpen: (item: Item) => void }) {
    const [selected, setSelected] = useState<string[]>([]);
    return (
      <I18nextProvider i18n={createI18n('en')}>
        <DataTable<Item> label="Items" columns={COLUMNS} rows={ITEMS} rowId={(r) => r.id} empty={{ title: '' }} selection={{ selected, onChange: setSelected }} onOpen={onOpen} totals />
        <output>{selected.join(',')}</output>
      </I18nextProvider>
    );
  }

  it('selects rows by box, by Space and all at once, and opens a row with Enter', async () => {
    const onOpen = vi.fn();
    render(<Selecting onOpen={onOpen} />);
    const rows = screen.getAllByRole('row').filter((r) => r.classList.contains('vm-table__row'));
    fireEvent.click(within(rows[1]!).getByRole('checkbox'));
    expect(document.querySelector('output')!.textContent).toBe('b');
    expect(rows[1]!.getAttribute('aria-selected')).toBe('true');

    act(() => rows[0]!.focus());
    fireEvent.keyDown(rows[0]!, { key: 'ArrowDown' });
    fireEvent.keyDown(rows[0]!, { key: 'ArrowDown' });
    const third = screen.getAllByRole('row').filter((r) => r.classList.contains('vm-table__row'))[2]!;
    expect(third.tabIndex).toBe(0);
    fireEvent.keyDown(third, { key: ' ' });
    expect(document.querySelector('output')!.textContent).toBe('b,c');
    fireEvent.keyDown(third, { key: 'Enter' });
    expect(onOpen).toHaveBeenCalledWith(ITEMS[2]);

    fireEvent.click(screen.getByRole('checkbox', { name: 'Select all rows' }));
    expect(document.querySelector('output')!.textContent!.split(',').sort()).toEqual(['a', 'b', 'c', 'd']);
  });

  it('totals the money column, missing values counting as nothing', () => {
    render(<Selecting onOpen={() => undefined} />);
    const totals = document.querySelector('.vm-table__totals')!;
    expect(totals.textContent).toContain('Totals');
    expect(totals.textContent).toContain('EGP 155.00');
  });
});

describe('states', () => {
  it('shows loading rows, the empty text, and the error with Retry', () => {
    show({ rows: undefined });
    expect(screen.getByRole('grid').getAttribute('aria-busy')).toBe('true');
    cleanup();
    show({ rows: [], empty: { title: 'No items yet', text: 'Add the first one.' } });
    expect(screen.getByText('No items yet')).toBeTruthy();
    expect(screen.getByText('Add the first one.')).toBeTruthy();
    cleanup();
    const onRetry = vi.fn();
    const error = new HttpClientError('boom', 'ERR_BAD_RESPONSE', { url: '/x', method: 'GET', params: undefined, headers: {}, fullUrl: '/x' }, { status: 500, headers: {}, data: {} });
    show({ rows: undefined, error, onRetry });
    expect(screen.getByRole('alert').textContent).toContain('Retry');
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(onRetry).toHaveBeenCalledTimes(1);
  });
});
