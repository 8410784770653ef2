// The staff refresh on demand: every staff answer (and any other prefixes given) read again.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { RotateCw } from 'lucide-react';
import { useStaffRefresh } from '../api';

export function StaffRefreshButton({ also = [] }: { also?: readonly string[] }) {
  const { t } = useTranslation();
  const refresh = useStaffRefresh();
  const [busy, setBusy] = useState(false);
  return (
    <button
      type="button"
      className="vm-btn vm-btn--ghost"
      aria-busy={busy || undefined}
      disabled={busy}
      onClick={() => {
        setBusy(true);
        void refresh(...also).finally(() => setBusy(false));
      }}
    >
      <RotateCw size={16} aria-hidden="true" />
      {t('staff.common.refresh')}
    </button>
  );
}
