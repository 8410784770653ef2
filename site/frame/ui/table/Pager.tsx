import { useTranslation } from 'react-i18next';
import { ChevronLeft, ChevronRight } from 'lucide-react';
import { formatNumber } from '../../format';
import { useUiLanguage } from '../locale';
import { pageCount, pageRange, type Paging } from './paging';

export function Pager({ paging, shown }: { paging: Paging; shown: number }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const n = (v: number) => formatNumber(v, { lang });
  const previous = paging.kind === 'pages' ? paging.page > 1 : paging.hasPrevious;
  const next = paging.kind === 'pages' ? paging.page < pageCount(paging) : paging.hasNext;
  const go = (direction: -1 | 1) => {
    if (paging.kind === 'pages') paging.onPage(paging.page + direction);
    else if (direction === 1) paging.onNext();
    else paging.onPrevious();
  };
  let summary: string | null = null;
  if (paging.kind === 'pages' && paging.total !== undefined) {
    const { first, last } = pageRange(paging, shown);
    summary = t('ui.table.range', { first: n(first), last: n(last), total: n(paging.total) });
  }
  return (
    <nav className="vm-pager" aria-label={t('ui.table.paging')}>
      <span className="vm-muted vm-figure">{summary}</span>
      <div className="vm-pager__buttons">
        <button type="button" className="vm-btn vm-btn--sm" disabled={!previous} onClick={() => go(-1)}>
          <ChevronLeft size={14} aria-hidden="true" className="vm-flip" />
          {t('ui.table.previous')}
        </button>
        {paging.kind === 'pages' && (
          <span className="vm-figure">{t('ui.table.pageOf', { page: n(paging.page), pages: n(pageCount(paging)) })}</span>
        )}
        <button type="button" className="vm-btn vm-btn--sm" disabled={!next} onClick={() => go(1)}>
          {t('ui.table.next')}
          <ChevronRight size={14} aria-hidden="true" className="vm-flip" />
        </button>
      </div>
    </nav>
  );
}
