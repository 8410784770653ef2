// "Edit device": the short code that prefixes its order numbers, its name, and retirement.
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { useTranslation } from 'react-i18next';
import type { TFunction } from 'i18next';
import { z } from 'zod';
import { patchDevicesByDeviceId, useRefresh } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { Dialog } from '../../frame/ui/Dialog';
import { Form, SubmitButton } from '../../frame/ui/form/Form';
import { TextField } from '../../frame/ui/form/FormField';
import { Switched } from '../orgs/OrgSettingsFields';
import { isDeviceCode, typedDeviceCode } from './codes';
import { DEVICES_REFRESH, type Device } from './api';

const deviceSchema = (t: TFunction) =>
  z.object({
    code: z.string().refine(isDeviceCode, t('admin.deviceDialog.codeInvalid')),
    label: z.string().max(120),
    retired: z.boolean(),
  });
type DeviceValues = z.infer<ReturnType<typeof deviceSchema>>;

export function DeviceDialog({ device, open, onOpenChange }: { device: Device; open: boolean; onOpenChange: (open: boolean) => void }) {
  const { t } = useTranslation();
  const refresh = useRefresh();
  const form = useForm<DeviceValues>({
    resolver: zodResolver(deviceSchema(t)),
    defaultValues: { code: device.code, label: device.label ?? '', retired: device.retired_at !== null },
  });
  const close = () => onOpenChange(false);
  return (
    <Dialog title={t('admin.deviceDialog.title')} description={t('admin.deviceDialog.description')} isOpen={open} onOpenChange={onOpenChange} testId="device-dialog" isDismissable={false}>
      <Form
        form={form}
        testId="device-form"
        aria-label={t('admin.deviceDialog.title')}
        onSubmit={async (values) => {
          const label = values.label.trim();
          await patchDevicesByDeviceId(device.id, { code: values.code.trim().toUpperCase(), label: label === '' ? null : label, retired: values.retired });
          await refresh(DEVICES_REFRESH);
          toasts.success(t('admin.deviceDialog.saved'));
          close();
        }}
      >
        <div className="vm-form__row">
          <TextField<DeviceValues> name="code" label={t('admin.deviceDialog.code')} dir="ltr" maxLength={6} autoComplete="off" transform={typedDeviceCode} />
          <TextField<DeviceValues> name="label" label={t('admin.deviceDialog.name')} autoComplete="off" />
        </div>
        <Switched name="retired" label={t('admin.deviceDialog.retired')} hint={t('admin.deviceDialog.retiredHint')} />
        <div className="vm-dialog-panel__actions">
          <button type="button" className="vm-btn" onClick={close}>
            {t('admin.common.cancel')}
          </button>
          <SubmitButton>{t('admin.common.save')}</SubmitButton>
        </div>
      </Form>
    </Dialog>
  );
}
