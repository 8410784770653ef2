// The drawing itself, on the chart library; loaded only when a chart is first shown.
import { Area, AreaChart, Bar, BarChart, CartesianGrid, Cell, Legend, Line, LineChart, Pie, PieChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from 'recharts';
import { useChartColors } from './colors';
import { HeatMap } from './HeatMap';
import { text, type ChartSpec } from './types';

export default function ChartCanvas({ spec, rtl, height }: { spec: ChartSpec; rtl: boolean; height: number }) {
  const colors = useChartColors();
  const data = spec.data as Record<string, unknown>[];
  const color = (i: number) => colors.series[i % colors.series.length]!;
  if (spec.kind === 'heatmap') return <HeatMap spec={spec} color={color(0)} />;
  const tooltip = (
    <Tooltip
      formatter={(value) => (typeof value === 'number' ? spec.formatValue(value) : String(value))}
      labelFormatter={(label) => text(spec.x, label)}
      contentStyle={{ background: 'var(--vm-surface)', border: '1px solid var(--vm-border)', borderRadius: 8, direction: rtl ? 'rtl' : 'ltr' }}
    />
  );
  if (spec.kind === 'donut') {
    const key = spec.series[0]?.key ?? 'value';
    return (
      <ResponsiveContainer width="100%" height={height}>
        <PieChart accessibilityLayer={false}>
          <Pie data={data} dataKey={key} nameKey={spec.x.key} innerRadius="55%" outerRadius="85%" paddingAngle={1} isAnimationActive={false}>
            {data.map((_, i) => (
              <Cell key={i} fill={color(i)} />
            ))}
          </Pie>
          {tooltip}
          <Legend formatter={(value) => text(spec.x, value)} />
        </PieChart>
      </ResponsiveContainer>
    );
  }
  const axes = (
    <>
      <CartesianGrid stroke={colors.grid} strokeDasharray="3 3" vertical={false} />
      <XAxis dataKey={spec.x.key} reversed={rtl} tickFormatter={(v) => text(spec.x, v)} stroke={colors.text} tick={{ fontSize: 12 }} />
      <YAxis orientation={rtl ? 'right' : 'left'} tickFormatter={(v: number) => spec.formatValue(v)} stroke={colors.text} tick={{ fontSize: 12 }} width={84} />
      {tooltip}
      {spec.series.length > 1 && <Legend />}
    </>
  );
  const Chart = spec.kind === 'bar' ? BarChart : spec.kind === 'line' ? LineChart : AreaChart;
  return (
    <ResponsiveContainer width="100%" height={height}>
      <Chart accessibilityLayer={false} data={data} margin={{ top: 8, right: 8, bottom: 8, left: 8 }}>
        {axes}
        {spec.series.map((s, i) =>
          spec.kind === 'bar' ? (
            <Bar key={s.key} dataKey={s.key} name={s.label} fill={color(i)} stackId={spec.stacked ? 'stack' : undefined} isAnimationActive={false} radius={[3, 3, 0, 0]} />
          ) : spec.kind === 'line' ? (
            <Line key={s.key} dataKey={s.key} name={s.label} stroke={color(i)} strokeWidth={2} dot={false} isAnimationActive={false} />
          ) : (
            <Area key={s.key} dataKey={s.key} name={s.label} stroke={color(i)} fill={color(i)} fillOpacity={0.2} stackId={spec.stacked ? 'stack' : undefined} isAnimationActive={false} />
          ),
        )}
      </Chart>
    </ResponsiveContainer>
  );
}
