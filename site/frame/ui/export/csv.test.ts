import { describe, expect, it } from 'vitest';
import { csvValue, csvWriter, defuseFormula, quoteCell } from './csv';
import { runExport } from './run';
import type { ExportRequest, FromWorker } from './protocol';

const request = (rows: unknown[][]): ExportRequest => ({
  filename: 'orders',
  zone: 'Africa/Cairo',
  today: '2026-03-14',
  sheets: [
    { name: 'Orders', title: 'Orders', columns: [{ header: 'Note', type: 'text' }, { header: 'Total', type: 'money' }, { header: 'At', type: 'dateTime' }], rows },
    { name: 'Ignored', title: 'Ignored', columns: [{ header: 'x', type: 'text' }], rows: [['only the first sheet is written']] },
  ],
});

const io = { progress: () => undefined, cancelled: () => false };

describe('CSV cells', () => {
  it.each([
    ['=SUM(A1:A9)', "'=SUM(A1:A9)"],
    ['+20 100 123 4567', "'+20 100 123 4567"],
    ['-cmd', "'-cmd"],
    ['@import', "'@import"],
    ['-12.50', '-12.50'],
    ['+3', '+3'],
    ['.5', '.5'],
    ['Latte', 'Latte'],
    ['', ''],
  ])('%j stands as %j', (text, written) => {
    expect(defuseFormula(text)).toBe(written);
  });

  it.each([
    ['plain', 'plain'],
    ['milk, oat', '"milk, oat"'],
    ['the "big" one', '"the ""big"" one"'],
    ['two\nlines', '"two\nlines"'],
    ['cr\ronly', '"cr\ronly"'],
  ])('%j is quoted as %j', (text, written) => {
    expect(quoteCell(text)).toBe(written);
  });

  it.each([
    ['money', 12_345, '123.45'],
    ['money', -5, '-0.05'],
    ['money', 'x', '0.00'],
    ['dateTime', '2026-03-14T10:30:00+02:00', '2026-03-14T08:30:00.000Z'],
    ['date', 'not a date', ''],
    ['bool', true, '✓'],
    ['integer', 7, '7'],
    ['text', null, ''],
    ['text', '=1+1', "'=1+1"],
  ] as const)('a %s value %j is written %j', (type, value, text) => {
    expect(csvValue(type, value)).toBe(text);
  });
});

describe('the CSV file', () => {
  it('is UTF-8 with a byte-order mark, CR LF lines, the first sheet only', async () => {
    const { bytes, rows } = await csvWriter.write(request([['=HYPERLINK("x")', 150_000, '2026-03-14T08:00:00Z'], ['قهوة, كبيرة', null, null]]), io);
    expect(rows).toBe(2);
    expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    expect(new TextDecoder().decode(bytes.subarray(3))).toBe(
      'Note,Total,At\r\n"\'=HYPERLINK(""x"")",1500.00,2026-03-14T08:00:00.000Z\r\n"قهوة, كبيرة",,\r\n',
    );
  });

  it('runs in the worker protocol: progress, then the file named by date; nothing to write is refused; Cancel stops it', async () => {
    const seen: FromWorker[] = [];
    const rows = Array.from({ length: 5_000 }, (_, i) => [`line ${i}`, i, null]);
    await runExport({ type: 'start', writer: 'csv', request: request(rows) }, async () => csvWriter, () => false, (m) => seen.push(m));
    const done = seen.at(-1);
    expect(done).toMatchObject({ type: 'done', filename: 'orders-2026-03-14.csv', mime: 'text/csv;charset=utf-8', rows: 5_000 });
    expect(seen.filter((m) => m.type === 'progress').length).toBeGreaterThan(2);

    const empty: FromWorker[] = [];
    await runExport({ type: 'start', writer: 'csv', request: { ...request([]), sheets: [{ ...request([]).sheets[0]!, rows: [] }] } }, async () => csvWriter, () => false, (m) => empty.push(m));
    expect(empty).toEqual([{ type: 'failed', reason: 'empty' }]);

    let asked = 0;
    const stopped: FromWorker[] = [];
    await runExport({ type: 'start', writer: 'csv', request: request(rows) }, async () => csvWriter, () => ++asked > 1, (m) => stopped.push(m));
    expect(stopped.at(-1)).toEqual({ type: 'cancelled' });
  });
});
