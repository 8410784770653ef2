// The table benchmark's page: a table of N rows × 8 columns, mounted on request so the time to
// its first screen is measured from the same starting point for every size.
import { useEffect, useLayoutEffect, useMemo, useState } from 'react';
import { DataTable } from '../table/DataTable';
import { useUiLanguage } from '../locale';
import { stockLines } from './sample';
import { stockColumns } from './columns';

declare global {
  interface Window {
    __tableBench?: { mount(rows: number): Promise<number>; unmount(): Promise<void>; scroller(): HTMLElement | null };
  }
}

export function TableBench() {
  const lang = useUiLanguage();
  const [rows, setRows] = useState(0);
  const [pending, setPending] = useState<{ started: number; done: (ms: number) => void } | null>(null);
  const data = useMemo(() => ({ 100: stockLines(100, lang), 10000: stockLines(10_000, lang) }), [lang]);
  const columns = useMemo(() => stockColumns(lang), [lang]);
  useLayoutEffect(() => {
    if (!pending || rows === 0) return;
    // Drawn and laid out: the next frame shows it.
    requestAnimationFrame(() => pending.done(performance.now() - pending.started));
    setPending(null);
  }, [pending, rows]);
  useEffect(() => {
    window.__tableBench = {
      mount: (n) =>
        new Promise<number>((done) => {
          setPending({ started: performance.now(), done });
          setRows(n);
        }),
      unmount: () => new Promise<void>((done) => (setRows(0), requestAnimationFrame(() => done()))),
      scroller: () => document.querySelector('[data-testid="bench-table"] .vm-table__scroll'),
    };
    document.body.dataset.benchReady = 'true';
  }, []);
  if (rows === 0) return <p>—</p>;
  return (
    <div style={{ padding: 16 }}>
      <DataTable label="Bench" testId="bench-table" columns={columns} rows={data[rows as 100 | 10000] ?? stockLines(rows, lang)} rowId={(r) => r.id} selection={{ selected: [], onChange: () => undefined }} totals maxHeight="640px" empty={{ title: '—' }} />
    </div>
  );
}
