// The same figures as the chart, as a table: what a screen reader reads, and what anyone can
// switch to.
import { text, type ChartSpec } from './types';

export function ChartTable({ spec, hidden }: { spec: ChartSpec; hidden: boolean }) {
  if (spec.kind === 'heatmap' && spec.rows) {
    const rowsAxis = spec.rows;
    const rowKeys = [...new Set(spec.data.map((d) => d[rowsAxis.key]))];
    const colKeys = [...new Set(spec.data.map((d) => d[spec.x.key]))];
    const valueKey = spec.series[0]?.key ?? 'value';
    const at = (r: unknown, c: unknown) => spec.data.find((d) => d[rowsAxis.key] === r && d[spec.x.key] === c)?.[valueKey];
    return (
      <table className={hidden ? 'vm-visually-hidden' : 'vm-chart-table'}>
        <caption>{spec.title}</caption>
        <thead>
          <tr>
            <th scope="col">{rowsAxis.label}</th>
            {colKeys.map((c) => (
              <th key={String(c)} scope="col">{text(spec.x, c)}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rowKeys.map((r) => (
            <tr key={String(r)}>
              <th scope="row">{text(rowsAxis, r)}</th>
              {colKeys.map((c) => {
                const v = at(r, c);
                return <td key={String(c)} className="vm-figure">{typeof v === 'number' ? spec.formatValue(v) : '—'}</td>;
              })}
            </tr>
          ))}
        </tbody>
      </table>
    );
  }
  return (
    <table className={hidden ? 'vm-visually-hidden' : 'vm-chart-table'}>
      <caption>{spec.title}</caption>
      <thead>
        <tr>
          <th scope="col">{spec.x.label}</th>
          {spec.series.map((s) => (
            <th key={s.key} scope="col">{s.label}</th>
          ))}
        </tr>
      </thead>
      <tbody>
        {spec.data.map((row, i) => (
          <tr key={i}>
            <th scope="row">{text(spec.x, row[spec.x.key])}</th>
            {spec.series.map((s) => {
              const v = row[s.key];
              return <td key={s.key} className="vm-figure">{typeof v === 'number' ? spec.formatValue(v) : '—'}</td>;
            })}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
