// The branch dialog: a selling branch or a stock-holding warehouse, created or edited. The
// onboarding reuses it (import { BranchDialog } from 'site/admin/branches/BranchDialog').
import { useForm, useFormContext, useWatch } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import type { TFunction } from 'i18next';
import { z } from 'zod';
import { getBranchesByBranchIdQuery, getErrorMessage, patchBranchesByBranchId, postBranches, useRefresh } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { usePermissions } from '../../frame/permissions';
import { Dialog } from '../../frame/ui/Dialog';
import { RadioGroup } from '../../frame/ui/RadioGroup';
import { Form, SubmitButton } from '../../frame/ui/form/Form';
import { TextField } from '../../frame/ui/form/FormField';
import { MoneyField, NumberField, SelectField, SwitchField, TimezoneField } from '../../frame/ui/form/fields';
import { percentRule } from '../orgs/orgForm';
import '../admin.css';
import { branchPayload, branchSecondPayload, branchValues, type BranchKind, type BranchRecord, type BranchValues } from './branchForm';

/** Every branch write refreshes the branch lists (the frame's selector among them). */
export const BRANCHES_REFRESH = ['/branches'] as const;

const branchSchema = (t: TFunction) => {
  const required = t('admin.common.required');
  const wholeHours = t('admin.branchDialog.oldBillsRange');
  return z.object({
    kind: z.enum(['branch', 'warehouse']),
    name: z.string().trim().min(1, required).max(120),
    phone: z.string().max(40),
    timezone: z.string().min(1, required),
    address: z.string().max(300),
    old_bill_hours: z.number({ error: wholeHours }).int(wholeHours).min(1, wholeHours).max(168, wholeHours).nullable(),
    standard_float: z.number().min(0).nullable(),
    printer_brand: z.enum(['none', 'star', 'epson']),
    printer_ip: z.string().max(64),
    printer_port: z.number().int().min(1).max(65535).nullable(),
    latitude: z.number().min(-90).max(90).nullable(),
    longitude: z.number().min(-180).max(180).nullable(),
    geo_radius_meters: z.number().int().min(1).max(100000).nullable(),
    taxes_differently: z.boolean(),
    tax_rate: percentRule(t),
    service_charge_rate: percentRule(t),
    tax_inclusive: z.boolean(),
    service_charge_taxable: z.boolean(),
    is_active: z.boolean(),
  });
};

export interface BranchDialogProps {
  orgId: string;
  /** What "New" creates; ignored when editing. */
  kind?: BranchKind;
  /** The record edited; absent when creating. */
  branchId?: string | null;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** After a save, with the record as the service answered it (the dialog then closes). */
  onSaved?: (branch: BranchRecord) => void;
}

export function BranchDialog({ orgId, kind = 'branch', branchId, open, onOpenChange, onSaved }: BranchDialogProps) {
  const { t } = useTranslation();
  const record = useQuery({ ...getBranchesByBranchIdQuery<BranchRecord>(branchId ?? '_'), enabled: open && !!branchId });
  const onClose = () => onOpenChange(false);
  const editing = record.data ?? null;
  const shownKind = editing?.kind ?? kind;
  const title = editing
    ? t(shownKind === 'warehouse' ? 'admin.branchDialog.editWarehouse' : 'admin.branchDialog.editBranch')
    : t(shownKind === 'warehouse' ? 'admin.branchDialog.newWarehouse' : 'admin.branchDialog.newBranch');
  return (
    <Dialog title={title} description={t('admin.branchDialog.description')} isOpen={open} onOpenChange={onOpenChange} size="lg" testId="branch-dialog" isDismissable={false}>
      {branchId && !editing ? (
        record.error ? (
          <p role="alert" className="vm-field__error">
            {getErrorMessage(record.error)}
          </p>
        ) : (
          <p className="vm-muted">{t('common.loading')}</p>
        )
      ) : (
        <BranchForm orgId={orgId} kind={kind} record={editing} onClose={onClose} onSaved={onSaved} />
      )}
    </Dialog>
  );
}

function BranchForm({ orgId, kind, record, onClose, onSaved }: { orgId: string; kind: BranchKind; record: BranchRecord | null; onClose: () => void; onSaved?: (b: BranchRecord) => void }) {
  const { t } = useTranslation();
  const refresh = useRefresh();
  const operator = usePermissions().platform;
  const form = useForm<BranchValues>({ resolver: zodResolver(branchSchema(t)), defaultValues: branchValues(kind, record) });
  return (
    <Form
      form={form}
      testId="branch-form"
      aria-label={t('admin.branchDialog.description')}
      onSubmit={async (values) => {
        let saved: BranchRecord;
        if (record) {
          saved = await patchBranchesByBranchId<BranchRecord>(record.id, branchPayload(values, { operator, before: record }));
          toasts.success(t('admin.branchDialog.updated'));
        } else {
          saved = await postBranches<BranchRecord>(branchPayload(values, { operator, orgId }));
          // A branch's bill and float settings follow in a second request.
          if (values.kind === 'branch') saved = await patchBranchesByBranchId<BranchRecord>(saved.id, branchSecondPayload(values));
          toasts.success(t(values.kind === 'warehouse' ? 'admin.branchDialog.warehouseCreated' : 'admin.branchDialog.branchCreated'));
        }
        await refresh(BRANCHES_REFRESH);
        onSaved?.(saved);
        onClose();
      }}
    >
      <BranchFields record={record} operator={operator} />
      <div className="vm-dialog-panel__actions">
        <button type="button" className="vm-btn" onClick={onClose}>
          {t('admin.common.cancel')}
        </button>
        <SubmitButton>{record ? t('admin.common.save') : t('admin.common.create')}</SubmitButton>
      </div>
    </Form>
  );
}

function BranchFields({ record, operator }: { record: BranchRecord | null; operator: boolean }) {
  const { t } = useTranslation();
  const form = useFormContext<BranchValues>();
  const [kind, printer, taxes] = useWatch({ control: form.control, name: ['kind', 'printer_brand', 'taxes_differently'] });
  const changedKind = record && record.kind !== kind;
  return (
    <>
      <RadioGroup<BranchKind>
        label={t('admin.branchDialog.type')}
        orientation="horizontal"
        value={kind}
        onChange={(v) => form.setValue('kind', v, { shouldDirty: true })}
        options={[
          { value: 'branch', label: t('admin.branchDialog.kinds.branch'), hint: t('admin.branchDialog.kinds.branchHint') },
          { value: 'warehouse', label: t('admin.branchDialog.kinds.warehouse'), hint: t('admin.branchDialog.kinds.warehouseHint') },
        ]}
      />
      {changedKind && (
        <p className="vm-notice" role="note">
          {t(kind === 'warehouse' ? 'admin.branchDialog.toWarehouse' : 'admin.branchDialog.toBranch')}
        </p>
      )}
      <div className="vm-form__row">
        <TextField<BranchValues> name="name" label={t(kind === 'warehouse' ? 'admin.branchDialog.warehouseName' : 'admin.branchDialog.branchName')} />
        <TextField<BranchValues> name="phone" label={t('admin.branchDialog.phone')} type="tel" dir="ltr" />
      </div>
      <div className="vm-form__row">
        <TimezoneField name="timezone" label={t('admin.common.timezone')} />
        <TextField<BranchValues> name="address" label={t('admin.branchDialog.address')} />
      </div>
      {kind === 'branch' && (
        <>
          <div className="vm-form__row">
            <NumberField name="old_bill_hours" label={t('admin.branchDialog.oldBills')} min={1} max={168} allowEmpty />
            <MoneyField name="standard_float" label={t('admin.branchDialog.float')} min={0} allowEmpty />
          </div>
          <fieldset className="vm-fieldset">
            <legend className="vm-fieldset__legend">{t('admin.branchDialog.printer')}</legend>
            <div className="vm-form__row">
              <SelectField
                name="printer_brand"
                label={t('admin.branchDialog.printerModel')}
                options={(['none', 'star', 'epson'] as const).map((p) => ({ value: p, label: t(`admin.branchDialog.printers.${p}`) }))}
              />
              {printer !== 'none' && (
                <>
                  <TextField<BranchValues> name="printer_ip" label={t('admin.branchDialog.printerIp')} dir="ltr" />
                  <NumberField name="printer_port" label={t('admin.branchDialog.port')} min={1} max={65535} />
                </>
              )}
            </div>
          </fieldset>
        </>
      )}
      <fieldset className="vm-fieldset">
        <legend className="vm-fieldset__legend">{t('admin.branchDialog.location')}</legend>
        <p className="vm-field__hint">{t('admin.branchDialog.locationHint')}</p>
        <div className="vm-form__row">
          <NumberField name="latitude" label={t('admin.branchDialog.latitude')} decimals={6} min={-90} max={90} allowEmpty />
          <NumberField name="longitude" label={t('admin.branchDialog.longitude')} decimals={6} min={-180} max={180} allowEmpty />
          <NumberField name="geo_radius_meters" label={t('admin.branchDialog.radius')} min={1} max={100000} allowEmpty />
        </div>
      </fieldset>
      {operator && kind === 'branch' && (
        <fieldset className="vm-fieldset">
          <div className="vm-switch-row">
            <SwitchField name="taxes_differently" label={t('admin.branchDialog.taxesDifferently')} />
            <p className="vm-field__hint">{t('admin.branchDialog.taxesDifferentlyHint')}</p>
          </div>
          {taxes && (
            <>
              <div className="vm-form__row">
                <NumberField name="tax_rate" label={t('admin.orgDialog.taxRate')} decimals={4} min={0} max={100} unit=" %" />
                <NumberField name="service_charge_rate" label={t('admin.orgDialog.serviceCharge')} decimals={4} min={0} max={100} unit=" %" />
              </div>
              <SwitchField name="tax_inclusive" label={t('admin.orgDialog.taxInclusive')} />
              <SwitchField name="service_charge_taxable" label={t('admin.orgDialog.serviceTaxable')} />
            </>
          )}
        </fieldset>
      )}
      <div className="vm-switch-row">
        <SwitchField name="is_active" label={t('admin.branchDialog.active')} />
        <p className="vm-field__hint">{t('admin.branchDialog.activeHint')}</p>
      </div>
    </>
  );
}
