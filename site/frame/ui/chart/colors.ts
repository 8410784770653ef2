// Chart colours come from the theme's tokens; the chart redraws when the theme changes.
import { useEffect, useState } from 'react';

const TOKENS = ['--vm-chart-1', '--vm-chart-2', '--vm-chart-3', '--vm-chart-4', '--vm-chart-5', '--vm-chart-6'];

function read(): { series: string[]; grid: string; text: string } {
  const style = getComputedStyle(document.documentElement);
  const value = (name: string, fallback: string) => style.getPropertyValue(name).trim() || fallback;
  return { series: TOKENS.map((t) => value(t, '#2f6fed')), grid: value('--vm-border', '#d9dee5'), text: value('--vm-text-muted', '#5b6472') };
}

export function useChartColors() {
  const [colors, setColors] = useState(read);
  useEffect(() => {
    const observer = new MutationObserver(() => setColors(read()));
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ['class'] });
    return () => observer.disconnect();
  }, []);
  return colors;
}
