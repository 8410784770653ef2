import { useEffect, useId, useState, type KeyboardEvent, type ReactNode, type Ref } from 'react';
import { useTranslation } from 'react-i18next';
import { commitNumber, decimalsOf, stepNumber, type NumberRules } from './logic';
import { FieldLabel } from './FieldLabel';

export interface NumberInputProps extends NumberRules {
  value: number | null;
  onChange: (value: number | null) => void;
  label?: ReactNode;
  /** A message from outside (the form's check or the service's); the control's own reading wins. */
  error?: string;
  /** Told whenever the text cannot be taken as it stands (unreadable, empty, out of range), and when it can again. */
  onProblem?: (message: string | null) => void;
  /** The input element, for a form that focuses the first field with a problem. */
  inputRef?: Ref<HTMLInputElement>;
  /** Shown after range figures, for example " min" or " %". */
  unit?: string;
  showSteppers?: boolean;
  id?: string;
  /** Shown while the box is empty ("no limit"). */
  placeholder?: string;
}

const display = (v: number | null, decimals: number) =>
  v === null ? '' : new Intl.NumberFormat('en-US', { maximumFractionDigits: decimals, useGrouping: true }).format(v);

export function NumberInput({ value, onChange, label, error, onProblem, inputRef, unit = '', showSteppers, id, placeholder, ...rules }: NumberInputProps) {
  const { t } = useTranslation();
  const decimals = decimalsOf(rules);
  const [text, setText] = useState(display(value, decimals));
  const [message, setLocalMessage] = useState<string | null>(null);
  const setMessage = (next: string | null) => {
    setLocalMessage(next);
    onProblem?.(next);
  };
  const shown = message ?? error ?? null;
  const autoId = useId();
  const inputId = id ?? autoId;

  useEffect(() => setText(display(value, decimals)), [value, decimals]);

  function rangeMessage(v: number): string | null {
    const { min, max } = rules;
    if ((min === undefined || v >= min) && (max === undefined || v <= max)) return null;
    if (min !== undefined && max !== undefined) return t('inputs.between', { min: display(min, decimals), max: display(max, decimals), unit });
    if (min !== undefined) return t('inputs.atLeast', { min: display(min, decimals), unit });
    return t('inputs.atMost', { max: display(max ?? 0, decimals), unit });
  }

  function commit(): void {
    const result = commitNumber(text, rules);
    if (result.kind === 'empty') {
      setMessage(null);
      if (value !== null) onChange(null);
    } else if (result.kind === 'needsValue') {
      setMessage(t('inputs.needsValue'));
    } else if (result.kind === 'notANumber') {
      // The typed text stays so it can be fixed; the value is not touched.
      setMessage(t('inputs.notANumber', { text }));
    } else {
      setMessage(rangeMessage(result.value));
      setText(display(result.value, decimals));
      if (result.value !== value) onChange(result.value);
    }
  }

  function step(direction: 1 | -1): void {
    const next = stepNumber(value, direction, rules);
    setMessage(null);
    setText(display(next, decimals));
    onChange(next);
  }

  function onKeyDown(e: KeyboardEvent<HTMLInputElement>): void {
    if (e.key === 'Enter') {
      e.preventDefault();
      commit();
    } else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
      e.preventDefault();
      step(e.key === 'ArrowUp' ? 1 : -1);
    }
  }

  return (
    <div className="vm-field">
      <FieldLabel htmlFor={inputId}>{label}</FieldLabel>
      <div style={{ display: 'flex', gap: 'var(--vm-space-1)' }}>
        {showSteppers ? (
          <button type="button" className="vm-button" aria-label={t('common.less')} onClick={() => step(-1)}>
            −
          </button>
        ) : null}
        <input
          ref={inputRef}
          id={inputId}
          className="vm-input vm-input--ltr vm-figure"
          inputMode="decimal"
          aria-invalid={shown !== null}
          aria-describedby={shown ? `${inputId}-error` : undefined}
          value={text}
          placeholder={placeholder}
          onChange={(e) => setText(e.target.value)}
          onBlur={commit}
          onKeyDown={onKeyDown}
        />
        {showSteppers ? (
          <button type="button" className="vm-button" aria-label={t('common.more')} onClick={() => step(1)}>
            +
          </button>
        ) : null}
      </div>
      {shown ? (
        <p className="vm-field__error" id={`${inputId}-error`} role="alert">
          {shown}
        </p>
      ) : null}
    </div>
  );
}
