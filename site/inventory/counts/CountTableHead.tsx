// The columns an open count and a variance report share.
import { useTranslation } from 'react-i18next';

export function CountTableHead() {
  const { t } = useTranslation();
  return (
    <thead>
      <tr>
        <th scope="col">{t('inventory.counts.columns.ingredient')}</th>
        <th scope="col" className="vm-table__num">{t('inventory.counts.columns.book')}</th>
        <th scope="col">{t('inventory.counts.columns.counted')}</th>
        <th scope="col" className="vm-table__num">{t('inventory.counts.columns.difference')}</th>
        <th scope="col" className="vm-table__num">{t('inventory.counts.columns.value')}</th>
        <th scope="col">{t('inventory.counts.columns.reason')}</th>
      </tr>
    </thead>
  );
}
