import { useEffect, useId, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { checkLocalPhone, formatPhone, formatPhoneLocal, type PhoneProblem } from '../format/phone';
import { FieldLabel } from './FieldLabel';

export interface PhoneInputProps {
  /** Canonical digits, or null. */
  value: string | null;
  onChange: (canonical: string | null) => void;
  label?: string;
  id?: string;
}

const MESSAGE: Record<PhoneProblem, string> = {
  notAPhone: 'inputs.phoneNotAPhone',
  badPrefix: 'inputs.phoneBadPrefix',
  tooShort: 'inputs.phoneTooShort',
  tooLong: 'inputs.phoneTooLong',
};

export function PhoneInput({ value, onChange, label, id }: PhoneInputProps) {
  const { t } = useTranslation();
  const [text, setText] = useState(value ? formatPhoneLocal(value) : '');
  const [problem, setProblem] = useState<PhoneProblem | null>(null);
  const autoId = useId();
  const inputId = id ?? autoId;

  useEffect(() => {
    setText(value ? formatPhoneLocal(value) : '');
  }, [value]);

  function check(): void {
    if (text.trim() === '') {
      setProblem(null);
      if (value !== null) onChange(null);
      return;
    }
    const result = checkLocalPhone(text);
    if (result.ok) {
      setProblem(null);
      if (result.canonical !== value) onChange(result.canonical);
    } else {
      // A number that does not check out is never sent in place of the last good one.
      setProblem(result.problem);
    }
  }

  return (
    <div className="vm-field">
      <FieldLabel htmlFor={inputId}>{label}</FieldLabel>
      <input
        id={inputId}
        className="vm-input vm-input--ltr"
        type="tel"
        inputMode="tel"
        autoComplete="tel"
        placeholder={t('inputs.phonePlaceholder')}
        aria-invalid={problem !== null}
        value={text}
        onChange={(e) => setText(e.target.value)}
        onBlur={check}
      />
      {problem ? (
        <p className="vm-field__error" role="alert">
          {t(MESSAGE[problem])}
        </p>
      ) : value ? (
        <p className="vm-field__hint" dir="ltr">
          ✓ {formatPhone(value)}
        </p>
      ) : null}
    </div>
  );
}
