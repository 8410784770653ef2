// The menu export: every item matching the Items tab's query (read 500 at a time, refused
// above 50,000 rows), the categories and the add-ons, as three sheets.
import type { TFunction } from 'i18next';
import { shownName } from '../../frame/format';
import type { ExportSheet } from '../../frame/ui/export/protocol';
import type { Addon, CatalogRow, Category, Paged } from '../api';

export const EXPORT_PAGE = 500;
export const EXPORT_MAX = 50_000;

export class TooManyRows extends Error {
  constructor(readonly rows: number) {
    super(`an export of ${rows} rows is above ${EXPORT_MAX}`);
  }
}

/** Reads every page; refuses before collecting anything when the reported total is too large. */
export async function readEveryPage<T>(read: (page: number, perPage: number) => Promise<Paged<T>>): Promise<T[]> {
  const all: T[] = [];
  for (let page = 1; ; page++) {
    const answer = await read(page, EXPORT_PAGE);
    if (answer.total > EXPORT_MAX) throw new TooManyRows(answer.total);
    all.push(...answer.data);
    if (answer.data.length === 0 || all.length >= answer.total) return all;
    if (all.length > EXPORT_MAX) throw new TooManyRows(all.length);
  }
}

export function menuSheets(t: TFunction, lang: string, items: readonly CatalogRow[], categories: readonly Category[], addons: readonly Addon[]): ExportSheet[] {
  const status = (on: boolean) => (on ? t('menu.export.active') : t('menu.export.inactive'));
  return [
    {
      name: t('menu.export.items'),
      title: t('menu.export.items'),
      totals: true,
      columns: [
        { header: t('menu.fields.name'), type: 'text', width: 26 },
        { header: t('menu.items.category'), type: 'text', width: 20 },
        { header: t('menu.items.price'), type: 'money', width: 14, total: true },
        { header: t('menu.export.status'), type: 'text', width: 12 },
      ],
      rows: items.map((i) => {
        const c = categories.find((x) => x.id === i.category_id);
        return [shownName(i, lang), c ? shownName(c, lang) : '—', i.base_price, status(i.is_active)];
      }),
    },
    {
      name: t('menu.export.categories'),
      title: t('menu.export.categories'),
      columns: [
        { header: t('menu.fields.name'), type: 'text', width: 24 },
        { header: t('menu.export.status'), type: 'text', width: 12 },
      ],
      rows: categories.map((c) => [shownName(c, lang), status(c.is_active)]),
    },
    {
      name: t('menu.export.addons'),
      title: t('menu.export.addons'),
      totals: true,
      columns: [
        { header: t('menu.fields.name'), type: 'text', width: 24 },
        { header: t('menu.addons.type'), type: 'text', width: 16 },
        { header: t('menu.items.price'), type: 'money', width: 14, total: true },
        { header: t('menu.export.status'), type: 'text', width: 12 },
      ],
      rows: addons.map((a) => [shownName(a, lang), a.addon_type, a.default_price, status(a.is_active)]),
    },
  ];
}
