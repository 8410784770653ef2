// New add-on / Edit add-on: an option of one of the add-on groups, with its default price.
import { useQuery } from '@tanstack/react-query';
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { useTranslation } from 'react-i18next';
import type { TFunction } from 'i18next';
import type { ReactNode } from 'react';
import { patchModifierOptionsByOptionId, postModifierGroupsByGroupIdOptions } from '../../frame/api';
import { useUiLanguage } from '../../frame/ui/locale';
import { Dialog } from '../../frame/ui/Dialog';
import { Form } from '../../frame/ui/form/Form';
import { MoneyField, SelectField, SwitchField } from '../../frame/ui/form/fields';
import { groupsQuery, type Addon } from '../api';
import { BilingualFields } from '../shared/BilingualFields';
import { shownName } from '../../frame/format';
import { useMenuWrite } from '../shared/writes';
import { FormActions } from '../shared/FormActions';

const schema = (t: TFunction) =>
  z.object({
    name: z.string().trim().min(1, t('menu.required')).max(120),
    name_ar: z.string().trim().max(120),
    group_id: z.string().min(1, t('menu.required')),
    price: z.number({ error: t('menu.required') }).int().min(0),
    is_active: z.boolean(),
  });
type Values = z.infer<ReturnType<typeof schema>>;

export function AddonDialog({ orgId, addon, onClose, newGroup }: { orgId: string; addon: Addon | null; onClose: () => void; newGroup?: ReactNode }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const write = useMenuWrite();
  const groups = useQuery(groupsQuery(orgId)).data ?? [];
  const form = useForm<Values>({
    resolver: zodResolver(schema(t)),
    defaultValues: {
      name: addon?.name ?? '',
      name_ar: addon?.name_translations?.ar ?? '',
      group_id: addon?.group_id ?? '',
      price: addon?.default_price ?? 0,
      is_active: addon?.is_active ?? true,
    },
  });
  const save = async (v: Values) => {
    const body = {
      name: v.name.trim(),
      ...(addon ? { name_translations: { ar: v.name_ar.trim() } } : v.name_ar.trim() ? { name_translations: { ar: v.name_ar.trim() } } : {}),
      price: v.price,
      is_active: v.is_active,
    };
    await write(() => (addon ? patchModifierOptionsByOptionId(addon.id, body) : postModifierGroupsByGroupIdOptions(v.group_id, body)));
    onClose();
  };
  const options = groups.filter((g) => g.legacy_addon_type).map((g) => ({ value: g.id, label: shownName(g, lang) }));
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} title={addon ? t('menu.addonDialog.edit') : t('menu.addonDialog.new')} description={t('menu.addonDialog.text')} testId="addon-dialog">
      <Form form={form} onSubmit={save} guardLeaving={false}>
        <BilingualFields name="name" arabic="name_ar" label={t('menu.fields.name')} />
        {addon ? (
          <div className="vm-field">
            <span className="vm-field__label">{t('menu.addonDialog.group')}</span>
            <span>{options.find((o) => o.value === addon.group_id)?.label ?? addon.addon_type}</span>
            <p className="vm-field__hint">{t('menu.addonDialog.groupFixed')}</p>
          </div>
        ) : (
          <>
            <SelectField name="group_id" label={t('menu.addonDialog.group')} options={options} placeholder={t('menu.addonDialog.choose')} />
            {newGroup}
          </>
        )}
        <MoneyField name="price" label={t('menu.addonDialog.price')} min={0} />
        <SwitchField name="is_active" label={t('menu.fields.active')} />
        <FormActions onCancel={onClose} />
      </Form>
    </Dialog>
  );
}
