// A heat map as a grid of shaded cells: darker is more. Drawn with the page's own boxes, so it
// needs no chart library.
import { text, type ChartSpec } from './types';

export function HeatMap({ spec, color }: { spec: ChartSpec; color: string }) {
  const rowsAxis = spec.rows!;
  const rowKeys = [...new Set(spec.data.map((d) => d[rowsAxis.key]))];
  const colKeys = [...new Set(spec.data.map((d) => d[spec.x.key]))];
  const valueKey = spec.series[0]?.key ?? 'value';
  const values = spec.data.map((d) => d[valueKey]).filter((v): v is number => typeof v === 'number');
  const max = Math.max(1, ...values);
  return (
    <div className="vm-heatmap" style={{ gridTemplateColumns: `auto repeat(${colKeys.length}, minmax(1.5rem, 1fr))` }} aria-hidden="true">
      <span />
      {colKeys.map((c) => (
        <span key={String(c)} className="vm-heatmap__label">{text(spec.x, c)}</span>
      ))}
      {rowKeys.map((r) => (
        <div key={String(r)} className="vm-heatmap__row">
          <span className="vm-heatmap__label">{text(rowsAxis, r)}</span>
          {colKeys.map((c) => {
            const v = spec.data.find((d) => d[rowsAxis.key] === r && d[spec.x.key] === c)?.[valueKey];
            const share = typeof v === 'number' ? v / max : 0;
            return (
              <span
                key={String(c)}
                className="vm-heatmap__cell"
                title={`${text(rowsAxis, r)} · ${text(spec.x, c)}: ${typeof v === 'number' ? spec.formatValue(v) : '—'}`}
                style={{ background: `color-mix(in srgb, ${color} ${Math.round(8 + share * 92)}%, transparent)` }}
              />
            );
          })}
        </div>
      ))}
    </div>
  );
}
