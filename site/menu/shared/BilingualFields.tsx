// A name and its Arabic twin as two fields of one form, side by side; the Arabic one is
// typed right to left.
import { useTranslation } from 'react-i18next';
import { useFormContext } from 'react-hook-form';
import { FormField } from '../../frame/ui/form/FormField';

export function BilingualFields({ name, arabic, label, multiline }: { name: string; arabic: string; label: string; multiline?: boolean }) {
  const { t } = useTranslation();
  const { register } = useFormContext();
  const Field = multiline ? 'textarea' : 'input';
  return (
    <div className="menu-bilingual">
      <FormField name={name} label={label}>
        {(control) => <Field className="vm-input" {...control} {...register(name)} id={control.id} rows={multiline ? 3 : undefined} />}
      </FormField>
      <FormField name={arabic} label={t('bilingualField.arabicLabel', { label })}>
        {(control) => <Field className="vm-input" dir="rtl" lang="ar" {...control} {...register(arabic)} id={control.id} rows={multiline ? 3 : undefined} />}
      </FormField>
    </div>
  );
}
