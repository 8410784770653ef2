import { describe, expect, it } from 'vitest';
import { column, sortRows } from './columns';

interface Row {
  name: string;
  total: number | null;
}

const columns = [column<Row>({ id: 'name', header: 'Name', value: (r) => r.name, sortable: true }), column<Row>({ id: 'total', header: 'Total', value: (r) => r.total, kind: 'money', sortable: true })];
const rows: Row[] = [
  { name: 'b', total: 20 },
  { name: 'a', total: null },
  { name: 'c', total: 5 },
];

describe('sorting a whole list before its page is taken', () => {
  it('orders by the address sort, keeping missing values last both ways', () => {
    expect(sortRows(rows, columns, 'total', 'en').map((r) => r.name)).toEqual(['c', 'b', 'a']);
    expect(sortRows(rows, columns, '-total', 'en').map((r) => r.name)).toEqual(['b', 'c', 'a']);
    expect(sortRows(rows, columns, '-name', 'en').map((r) => r.name)).toEqual(['c', 'b', 'a']);
  });

  it('leaves the order alone for no sort or an unknown column', () => {
    expect(sortRows(rows, columns, '', 'en')).toEqual(rows);
    expect(sortRows(rows, columns, 'nope', 'en')).toEqual(rows);
  });
});
