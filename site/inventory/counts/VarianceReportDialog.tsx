// The variance report of a finalized count: shrinkage, overage and net, then each line.
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { formatMoney } from '../../frame/format';
import { Dialog } from '../../frame/ui/Dialog';
import { FigureCard } from '../../frame/ui/FigureCard';
import { Pill } from '../../frame/ui/Pill';
import { ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { useUiLanguage } from '../../frame/ui/locale';
import { varianceReportQuery } from '../api';
import { formatQty, formatSignedQty } from '../shared/OnHand';
import { useUnitLabel } from '../shared/units';
import { CountTableHead } from './CountTableHead';

export function VarianceReportDialog({ countId, onClose }: { countId: string; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const unitLabel = useUnitLabel();
  const report = useQuery(varianceReportQuery(countId));
  const r = report.data;
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} size="lg" testId="variance-report" title={t('inventory.counts.report.title')} description={r ? t('inventory.counts.report.unknown', { count: r.unknown_cost_count }) : undefined}>
      {report.isPending ? (
        <SkeletonLines count={5} />
      ) : report.isError || !r ? (
        <ErrorBlock message={t('inventory.counts.report.loadError')} onRetry={() => void report.refetch()} />
      ) : (
        <>
          <div className="vm-inv-cards">
            <FigureCard label={t('inventory.counts.report.shrinkage')} value={formatMoney(r.total_shrinkage_value, { lang })} tone="danger" testId="report-shrinkage" />
            <FigureCard label={t('inventory.counts.report.overage')} value={formatMoney(r.total_overage_value, { lang })} tone="success" testId="report-overage" />
            <FigureCard label={t('inventory.counts.report.net')} value={formatMoney(r.net_variance_value, { lang, signed: true })} tone={r.net_variance_value < 0 ? 'danger' : 'success'} testId="report-net" />
          </div>
          <div className="vm-table__scroll" style={{ maxBlockSize: '50vh' }} tabIndex={0} role="region" aria-label={t('inventory.counts.report.title')}>
            <table className="vm-count__table" aria-label={t('inventory.counts.report.title')}>
              <CountTableHead />
              <tbody>
                {r.rows.map((row) => {
                  const unit = unitLabel(row.unit);
                  const moved = Math.abs(row.book_qty - row.opening_qty) > 0.000000001;
                  return (
                    <tr key={row.org_ingredient_id} data-testid="report-row" data-ingredient={row.ingredient_name}>
                      <td>
                        <div className="vm-inv-name">
                          <strong>{row.ingredient_name}</strong>
                          {row.is_flagged && <Pill tone="warning">{t('inventory.counts.panel.flagged')}</Pill>}
                        </div>
                        <div className="vm-inv-sub">{row.category_name}</div>
                      </td>
                      <td className="vm-table__num vm-num">
                        {formatQty(row.book_qty, lang)} {unit}
                        {moved && <div className="vm-inv-sub">{t('inventory.counts.panel.wasAtStart', { qty: `${formatQty(row.opening_qty, lang)} ${unit}` })}</div>}
                      </td>
                      <td className="vm-table__num vm-num">{row.counted_qty === null ? '—' : `${formatQty(row.counted_qty, lang)} ${unit}`}</td>
                      <td className={`vm-table__num vm-num ${row.variance !== null && row.variance < 0 ? 'vm-inv-minus' : row.variance ? 'vm-inv-plus' : ''}`}>
                        {row.variance === null ? '—' : `${formatSignedQty(row.variance, lang)} ${unit}`}
                      </td>
                      <td className="vm-table__num vm-num" data-testid="report-value">{row.variance_value === null ? '—' : formatMoney(row.variance_value, { lang, signed: true })}</td>
                      <td>{row.variance_reason ? t(`inventory.counts.reasons.${row.variance_reason}`) : '—'}</td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        </>
      )}
    </Dialog>
  );
}
