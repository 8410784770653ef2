// New category / Edit category: a name with its Arabic twin and the Active switch.
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { useTranslation } from 'react-i18next';
import type { TFunction } from 'i18next';
import { patchCategoriesByCategoryId, postCategories } from '../../frame/api';
import { Dialog } from '../../frame/ui/Dialog';
import { Form } from '../../frame/ui/form/Form';
import { SwitchField } from '../../frame/ui/form/fields';
import type { Category } from '../api';
import { BilingualFields } from '../shared/BilingualFields';
import { useMenuWrite } from '../shared/writes';
import { FormActions } from '../shared/FormActions';

const schema = (t: TFunction) =>
  z.object({
    name: z.string().trim().min(1, t('menu.required')).max(120),
    name_ar: z.string().trim().max(120),
    is_active: z.boolean(),
  });
type Values = z.infer<ReturnType<typeof schema>>;

export function CategoryDialog({ orgId, category, onClose, onSaved }: { orgId: string; category: Category | null; onClose: () => void; onSaved?: (c: Category) => void }) {
  const { t } = useTranslation();
  const write = useMenuWrite();
  const form = useForm<Values>({
    resolver: zodResolver(schema(t)),
    defaultValues: { name: category?.name ?? '', name_ar: category?.name_translations?.ar ?? '', is_active: category?.is_active ?? true },
  });
  const save = async (v: Values) => {
    const saved = await write(() =>
      category
        ? patchCategoriesByCategoryId<Category>(category.id, { name: v.name.trim(), name_translations: { ar: v.name_ar.trim() }, is_active: v.is_active })
        : postCategories<Category>({ org_id: orgId, name: v.name.trim(), ...(v.name_ar.trim() ? { name_translations: { ar: v.name_ar.trim() } } : {}), is_active: v.is_active }),
    );
    onSaved?.(saved);
    onClose();
  };
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} title={category ? t('menu.categoryDialog.edit') : t('menu.categoryDialog.new')} description={t('menu.categoryDialog.text')} testId="category-dialog">
      <Form form={form} onSubmit={save} guardLeaving={false}>
        <BilingualFields name="name" arabic="name_ar" label={t('menu.fields.name')} />
        <SwitchField name="is_active" label={t('menu.fields.active')} />
        <FormActions onCancel={onClose} />
      </Form>
    </Dialog>
  );
}
