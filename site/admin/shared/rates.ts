// Rates are typed as percentages and kept as fractions: kept = round(typed ÷ 100, 6 decimals),
// shown = round(kept × 100, 4 decimals). A tax rate typed as 14 is sent as 0.14; a kept 0.125
// is shown as 12.5.

const round = (value: number, places: number) => {
  const factor = 10 ** places;
  return Math.round(value * factor) / factor;
};

export function keptRate(typedPercent: number): number {
  return round(typedPercent / 100, 6);
}

export function shownPercent(kept: number | null | undefined): number | null {
  if (kept === null || kept === undefined || !Number.isFinite(kept)) return null;
  return round(kept * 100, 4);
}

/** A rate for a table cell: "12.5 %" (the interface's digits are the formatter's business). */
export function percentText(kept: number | null | undefined, format: (n: number) => string): string {
  const shown = shownPercent(kept);
  return shown === null ? '—' : `${format(shown)}%`;
}
