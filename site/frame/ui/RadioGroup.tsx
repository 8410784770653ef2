import type { ReactNode } from 'react';
import { FieldError, Label, Radio, RadioGroup as AriaRadioGroup } from 'react-aria-components';
import type { Option } from './Select';

export interface RadioGroupProps<V extends string> {
  label: ReactNode;
  options: readonly Option<V>[];
  value: V | null;
  onChange: (value: V) => void;
  orientation?: 'horizontal' | 'vertical';
  error?: string;
}

export function RadioGroup<V extends string>({ label, options, value, onChange, orientation = 'vertical', error }: RadioGroupProps<V>) {
  return (
    <AriaRadioGroup className="vm-field vm-radios" value={value} onChange={(v) => onChange(v as V)} orientation={orientation} isInvalid={!!error}>
      <Label className="vm-field__label">{label}</Label>
      <div className={`vm-radios__list vm-radios__list--${orientation}`}>
        {options.map((o) => (
          <Radio key={o.value} value={o.value} className="vm-radio" isDisabled={o.disabled}>
            <span className="vm-radio__dot" aria-hidden="true" />
            <span>{o.label}</span>
          </Radio>
        ))}
      </div>
      <FieldError className="vm-field__error">{error}</FieldError>
    </AriaRadioGroup>
  );
}
