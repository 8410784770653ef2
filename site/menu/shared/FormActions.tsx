// The foot of a menu dialog's form: Cancel, then the form's Save.
import { useTranslation } from 'react-i18next';
import { SubmitButton } from '../../frame/ui/form/Form';

export function FormActions({ onCancel }: { onCancel: () => void }) {
  const { t } = useTranslation();
  return (
    <div className="menu-dialog-actions">
      <button type="button" className="vm-btn" onClick={onCancel}>
        {t('common.cancel')}
      </button>
      <SubmitButton>{t('common.save')}</SubmitButton>
    </div>
  );
}
