import { useId } from 'react';
import { useTranslation } from 'react-i18next';

export interface BilingualValue {
  name: string;
  name_translations?: { ar?: string | null } | null;
}

export interface BilingualFieldProps {
  label: string;
  value: BilingualValue;
  onChange: (value: BilingualValue) => void;
  multiline?: boolean;
  required?: boolean;
}

/** The primary text and its Arabic twin side by side; the Arabic one is typed right to left. */
export function BilingualField({ label, value, onChange, multiline, required }: BilingualFieldProps) {
  const { t } = useTranslation();
  const id = useId();
  const ar = value.name_translations?.ar ?? '';
  const Field = multiline ? 'textarea' : 'input';
  return (
    <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 'var(--vm-space-3)' }}>
      <div className="vm-field">
        <label className="vm-field__label" htmlFor={`${id}-primary`}>
          {label}
        </label>
        <Field
          id={`${id}-primary`}
          className="vm-input"
          required={required}
          value={value.name}
          onChange={(e) => onChange({ ...value, name: e.target.value })}
        />
      </div>
      <div className="vm-field">
        <label className="vm-field__label" htmlFor={`${id}-ar`}>
          {t('bilingualField.arabicLabel', { label })}
        </label>
        <Field
          id={`${id}-ar`}
          className="vm-input"
          dir="rtl"
          lang="ar"
          value={ar}
          onChange={(e) => onChange({ ...value, name_translations: { ...value.name_translations, ar: e.target.value } })}
        />
      </div>
    </div>
  );
}
