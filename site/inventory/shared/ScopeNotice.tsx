// What an inventory screen shows instead of itself when the scope it needs is missing.
import { useTranslation } from 'react-i18next';
import { Building2, Store } from 'lucide-react';
import { EmptyBlock } from '../../frame/ui/StateBlock';

export function NoOrganisation() {
  const { t } = useTranslation();
  return <EmptyBlock icon={<Building2 size={28} aria-hidden="true" />} title={t('inventory.common.noOrg')} />;
}

export function NoBranch() {
  const { t } = useTranslation();
  return <EmptyBlock icon={<Store size={28} aria-hidden="true" />} title={t('inventory.common.noBranch')} />;
}
