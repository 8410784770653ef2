// What a chart is given: rows of data, the key that runs along the axis, the series drawn, and
// formatters for both axes (the frame's money, number, percent and date functions).

export type ChartKind = 'bar' | 'line' | 'area' | 'donut' | 'heatmap';

export type ChartRow = Record<string, unknown>;

export interface ChartSeries {
  key: string;
  label: string;
}

export interface ChartAxis {
  key: string;
  label: string;
  format?: (value: unknown) => string;
}

export interface ChartSpec {
  kind: ChartKind;
  title: string;
  data: readonly ChartRow[];
  /** Categories or time along the axis (the slices of a donut; the columns of a heat map). */
  x: ChartAxis;
  /** The figures drawn; a heat map and a donut use the first. */
  series: readonly ChartSeries[];
  /** Formats the figures on the value axis, in tooltips and in the table view. */
  formatValue: (value: number) => string;
  /** A heat map's rows (weekday, say); its columns are `x`. */
  rows?: ChartAxis;
  stacked?: boolean;
}

export const text = (axis: ChartAxis, value: unknown): string => (axis.format ? axis.format(value) : String(value ?? ''));
