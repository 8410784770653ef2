// The Items tab's export button: reads the whole list for export, then writes one CSV per
// sheet (UTF-8 with a byte-order mark, formulas defused by the CSV writer).
import { useState } from 'react';
import { useQueryClient } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Download } from 'lucide-react';
import { fillPath, httpClient } from '../../frame/api/call';
import { getErrorMessage, operations } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatNumber } from '../../frame/format';
import { csvWriter } from '../../frame/ui/export/csv';
import { download } from '../../frame/ui/export/sheet';
import { exportFileName, type ExportRequest } from '../../frame/ui/export/protocol';
import { activeZone } from '../../frame/format/context';
import { useUiLanguage } from '../../frame/ui/locale';
import { addonsQuery, type CatalogRow, type Category, type Paged } from '../api';
import { EXPORT_MAX, TooManyRows, menuSheets, readEveryPage } from './menu-export';
import { useListSearch } from '../../frame/routes/hooks';

export function ItemsExport({ orgId, categories }: { orgId: string; categories: readonly Category[] }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const queryClient = useQueryClient();
  const { search } = useListSearch('/menu/items');
  const [busy, setBusy] = useState<number | null>(null);

  const run = async () => {
    setBusy(0);
    try {
      const items = await readEveryPage<CatalogRow>(async (page, perPage) => {
        const answer = await httpClient().request<Paged<CatalogRow>>({
          url: fillPath(operations.getCostingCatalog.path, []),
          method: 'GET',
          headers: { 'X-Velmora-Export': '1' },
          params: {
            org_id: orgId,
            ...(search.cat ? { category_id: search.cat } : {}),
            ...(search.q.trim() ? { search: search.q.trim() } : {}),
            page,
            per_page: perPage,
          },
        });
        setBusy((done) => (done ?? 0) + answer.data.length);
        return answer;
      });
      const addons = await queryClient.fetchQuery(addonsQuery(orgId));
      const request: ExportRequest = { filename: 'Velmora-Menu', sheets: menuSheets(t, lang, items, categories, addons), zone: activeZone(), today: new Date().toISOString().slice(0, 10) };
      let rows = 0;
      for (const sheet of request.sheets) {
        const one: ExportRequest = { ...request, filename: `${request.filename}-${sheet.name}`, sheets: [sheet] };
        const { bytes } = await csvWriter.write(one, { progress: () => undefined, cancelled: () => false });
        download(bytes.slice().buffer, exportFileName(one, csvWriter.extension), csvWriter.mime);
        rows += sheet.rows.length;
      }
      toasts.success(t('ui.export.done', { count: rows }));
    } catch (error) {
      if (error instanceof TooManyRows) toasts.error(t('menu.export.tooLarge', { rows: formatNumber(error.rows), max: formatNumber(EXPORT_MAX) }));
      else toasts.error(getErrorMessage(error));
    } finally {
      setBusy(null);
    }
  };

  return (
    <button type="button" className="vm-btn" onClick={() => void run()} disabled={busy !== null} aria-busy={busy !== null || undefined} data-testid="menu-export">
      <Download size={16} aria-hidden="true" />
      {busy === null ? t('menu.export.button') : t('menu.export.reading', { count: busy })}
    </button>
  );
}
