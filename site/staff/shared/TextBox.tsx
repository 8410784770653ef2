// A labelled one-line text box with its message or hint, for the staff dialogs that keep
// their own state.
import { useId } from 'react';
import { FormField } from '../../frame/controls/FormField';

export interface TextBoxProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string | null;
  hint?: string;
  maxLength?: number;
  placeholder?: string;
  dir?: 'ltr' | 'rtl';
  type?: 'text' | 'tel';
  testId?: string;
}

export function TextBox({ label, value, onChange, error, hint, maxLength, placeholder, dir, type = 'text', testId }: TextBoxProps) {
  const id = useId();
  return (
    <FormField id={id} label={label} error={error ?? undefined} hint={hint}>
      {(described) => (
        <input
          id={id}
          type={type}
          className={`vm-input${dir === 'ltr' ? ' vm-input--ltr' : ''}`}
          dir={dir}
          value={value}
          maxLength={maxLength}
          placeholder={placeholder}
          onChange={(e) => onChange(e.target.value)}
          data-testid={testId}
          {...described}
        />
      )}
    </FormField>
  );
}
