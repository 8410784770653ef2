// A chart with its figures also as a table (read by screen readers, and shown on request).
// The chart library loads with the first chart, never with the first page.
import { lazy, Suspense, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { BarChart3, Table2 } from 'lucide-react';
import { useUiLanguage } from '../locale';
import { ChartTable } from './ChartTable';
import type { ChartSpec } from './types';

export type { ChartSpec, ChartSeries, ChartAxis, ChartKind, ChartRow } from './types';

const ChartCanvas = lazy(() => import('./ChartCanvas'));

export function Chart({ height = 260, ...spec }: ChartSpec & { height?: number }) {
  const { t } = useTranslation();
  const rtl = useUiLanguage() === 'ar';
  const [asTable, setAsTable] = useState(false);
  return (
    <figure className="vm-chart">
      <figcaption className="vm-chart__head">
        <span className="vm-chart__title">{spec.title}</span>
        <button type="button" className="vm-btn vm-btn--ghost vm-btn--sm" aria-pressed={asTable} onClick={() => setAsTable((v) => !v)}>
          {asTable ? <BarChart3 size={14} aria-hidden="true" /> : <Table2 size={14} aria-hidden="true" />}
          {asTable ? t('ui.chart.showChart') : t('ui.chart.showTable')}
        </button>
      </figcaption>
      {!asTable && (
        <div className="vm-chart__canvas" style={{ blockSize: height }} aria-hidden="true" inert>
          <Suspense fallback={<span className="vm-skeleton vm-skeleton--block" />}>
            <ChartCanvas spec={spec} rtl={rtl} height={height} />
          </Suspense>
        </div>
      )}
      <ChartTable spec={spec} hidden={!asTable} />
    </figure>
  );
}
