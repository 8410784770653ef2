// "Activation codes": one-time codes with which a new tablet binds itself to the branch. Only
// those who may edit branches see them.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus } from 'lucide-react';
import { getDevicesActivationCodesQuery, getErrorMessage, postDevicesActivationCodes, postDevicesActivationCodesByCodeIdRevoke, useRefresh } from '../../frame/api';
import { formatSmartTime } from '../../frame/format';
import { Dialog } from '../../frame/ui/Dialog';
import { Pill } from '../../frame/ui/Pill';
import { Select } from '../../frame/ui/Select';
import { useUiLanguage } from '../../frame/ui/locale';
import { DataTable } from '../../frame/ui/table/DataTable';
import { column } from '../../frame/ui/table/columns';
import { useClientPages } from '../../frame/ui/table/paging';
import { toasts } from '../../frame/api/toast';
import { useDeleteRecord } from '../shared/RowActions';
import { groupedCode } from './codes';
import { CODE_TONE, CODES_REFRESH, codeMoment, DEVICE_KINDS, type ActivationCode, type DeviceKind } from './api';

export function ActivationCodes({ branchId }: { branchId: string }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const codes = useQuery(getDevicesActivationCodesQuery<ActivationCode[]>({ branch_id: branchId }));
  const page = useClientPages(codes.data, 10);
  const [issuing, setIssuing] = useState(false);
  const ask = useDeleteRecord();
  const withdraw = (c: ActivationCode) =>
    ask({
      title: t('admin.codes.withdrawTitle'),
      description: t('admin.codes.withdrawText'),
      confirmLabel: t('admin.codes.withdraw'),
      send: () => postDevicesActivationCodesByCodeIdRevoke(c.id),
      refresh: CODES_REFRESH,
      done: t('admin.codes.withdrawn'),
    });
  const columns = [
    column<ActivationCode>({
      id: 'code',
      header: t('admin.codes.columns.code'),
      value: (c) => c.code,
      alwaysShown: true,
      width: 150,
      cell: (c) => (
        <span className={`vm-code ${c.state === 'free' ? 'vm-code--free' : 'vm-code--spent'}`} dir="ltr">
          {groupedCode(c.code)}
        </span>
      ),
    }),
    column<ActivationCode>({ id: 'name', header: t('admin.codes.columns.name'), value: (c) => c.label ?? t('admin.common.dash') }),
    column<ActivationCode>({ id: 'type', header: t('admin.codes.columns.type'), value: (c) => t(`admin.devices.kinds.${c.kind}`), width: 150 }),
    column<ActivationCode>({ id: 'status', header: t('admin.codes.columns.status'), value: (c) => t(`admin.codes.states.${c.state}`), width: 120, cell: (c) => <Pill tone={CODE_TONE[c.state]}>{t(`admin.codes.states.${c.state}`)}</Pill> }),
    column<ActivationCode>({ id: 'when', header: t('admin.codes.columns.when'), value: (c) => codeMoment(c), width: 170, cell: (c) => formatSmartTime(codeMoment(c), Date.now(), { lang }) }),
    column<ActivationCode>({
      id: 'actions',
      header: t('admin.common.actions'),
      value: () => '',
      width: 120,
      cell: (c) =>
        c.state === 'free' ? (
          <button type="button" className="vm-btn vm-btn--sm vm-btn--ghost" onClick={() => void withdraw(c)}>
            {t('admin.codes.withdraw')}
          </button>
        ) : null,
    }),
  ];
  return (
    <section className="vm-section" aria-labelledby="activation-codes-title" data-testid="activation-codes">
      <div className="vm-section__head">
        <div>
          <h2 className="vm-section__title" id="activation-codes-title">
            {t('admin.codes.title')}
          </h2>
          <p className="vm-muted">{t('admin.codes.description')}</p>
        </div>
        <button type="button" className="vm-btn" onClick={() => setIssuing(true)}>
          <Plus size={16} aria-hidden="true" />
          {t('admin.codes.new')}
        </button>
      </div>
      <DataTable<ActivationCode>
        label={t('admin.codes.title')}
        testId="codes-table"
        tableId="activation-codes"
        columns={columns}
        rows={page.rows}
        rowId={(c) => c.id}
        error={codes.error}
        onRetry={() => void codes.refetch()}
        sortOn="client"
        paging={page.paging}
        empty={{ title: t('admin.codes.empty'), text: t('admin.codes.emptyText') }}
      />
      {issuing && <IssueCodeDialog branchId={branchId} onClose={() => setIssuing(false)} />}
    </section>
  );
}

function IssueCodeDialog({ branchId, onClose }: { branchId: string; onClose: () => void }) {
  const { t } = useTranslation();
  const refresh = useRefresh();
  const [label, setLabel] = useState('');
  const [kind, setKind] = useState<DeviceKind>('pos');
  const [issued, setIssued] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  async function issue() {
    setBusy(true);
    try {
      const made = await postDevicesActivationCodes<ActivationCode>({ branch_id: branchId, label: label.trim() === '' ? null : label.trim(), kind });
      await refresh(CODES_REFRESH);
      setIssued(made.code);
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setBusy(false);
    }
  }
  return (
    <Dialog
      title={t('admin.codes.dialogTitle')}
      description={t('admin.codes.dialogText')}
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="issue-code-dialog"
      actions={() =>
        issued ? (
          <button type="button" className="vm-btn vm-btn--primary" onClick={onClose}>
            {t('admin.common.done')}
          </button>
        ) : (
          <>
            <button type="button" className="vm-btn" onClick={onClose}>
              {t('admin.common.cancel')}
            </button>
            <button type="button" className="vm-btn vm-btn--primary" disabled={busy} onClick={() => void issue()}>
              {t('admin.codes.issue')}
            </button>
          </>
        )
      }
    >
      {issued ? (
        <div role="status" aria-label={t('admin.codes.issued')}>
          <p className="vm-issued-code" data-testid="issued-code">
            {groupedCode(issued)}
          </p>
        </div>
      ) : (
        <div className="vm-form">
          <label className="vm-field">
            <span className="vm-field__label">{t('admin.codes.tabletName')}</span>
            <input className="vm-input" value={label} maxLength={120} placeholder={t('admin.codes.tabletPlaceholder')} onChange={(e) => setLabel(e.target.value)} />
          </label>
          <Select<DeviceKind> label={t('admin.codes.type')} value={kind} onChange={(v) => v && setKind(v)} options={DEVICE_KINDS.map((k) => ({ value: k, label: t(`admin.devices.kinds.${k}`) }))} />
        </div>
      )}
    </Dialog>
  );
}
