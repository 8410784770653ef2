import type { ReactNode } from 'react';

/** What a field's control carries so assistive technology reads its error and hint with it. */
export interface FieldDescription {
  'aria-invalid': true | undefined;
  'aria-describedby': string | undefined;
}

export interface FormFieldProps {
  id: string;
  label: ReactNode;
  /** The message under the control; the control is marked invalid while there is one. */
  error?: ReactNode;
  hint?: ReactNode;
  /** Anything shown below the hint that the control is also described by (a meter, say). */
  describedBy?: string;
  children: (description: FieldDescription) => ReactNode;
  after?: ReactNode;
}

/**
 * A labelled form control with its error and hint, ids derived from the control's id
 * (`<id>-error`, `<id>-hint`).
 */
export function FormField({ id, label, error, hint, describedBy, children, after }: FormFieldProps) {
  const hasError = error !== undefined && error !== null && error !== false && error !== '';
  const described = [hasError ? `${id}-error` : null, hint ? `${id}-hint` : null, describedBy ?? null].filter(Boolean).join(' ');
  return (
    <div className="vm-field">
      <label className="vm-field__label" htmlFor={id}>
        {label}
      </label>
      {children({ 'aria-invalid': hasError ? true : undefined, 'aria-describedby': described || undefined })}
      {hasError && (
        <p className="vm-field__error" id={`${id}-error`}>
          {error}
        </p>
      )}
      {hint && (
        <p className="vm-field__hint" id={`${id}-hint`}>
          {hint}
        </p>
      )}
      {after}
    </div>
  );
}
