// A field of a form by its name: the id comes from useId, the error and the unsaved mark from
// the form around it, so a check's message or the service's refusal shows with no wiring.
import { useId, type ReactNode } from 'react';
import { useController, useFormContext, useFormState, type FieldValues, type Path } from 'react-hook-form';
import { FormField as FieldFrame, type FieldDescription } from '../../controls/FormField';
import { useShownField } from './context';
import { UnsavedMark } from './Form';

export interface FieldControl extends FieldDescription {
  id: string;
  name: string;
}

export interface FormFieldProps {
  name: string;
  label: ReactNode;
  hint?: ReactNode;
  children: (control: FieldControl) => ReactNode;
}

/** The label, the message and the unsaved mark of the field `name`. */
export function useFieldState(name: string) {
  const { control } = useFormContext();
  const state = useFormState({ control, name });
  const { getFieldState } = useFormContext();
  return getFieldState(name, state);
}

export function FormField({ name, label, hint, children }: FormFieldProps) {
  const id = useId();
  useShownField(name);
  const { error, isDirty } = useFieldState(name);
  return (
    <FieldFrame id={id} label={<FieldLabelText label={label} unsaved={isDirty} />} error={error?.message} hint={hint}>
      {(description) => children({ id, name, ...description })}
    </FieldFrame>
  );
}

export function FieldLabelText({ label, unsaved }: { label: ReactNode; unsaved: boolean }) {
  return (
    <>
      {label}
      {unsaved && <UnsavedMark />}
    </>
  );
}

/** A plain text box bound to `name`. */
export function TextField<T extends FieldValues>({ name, label, hint, type = 'text', dir, autoComplete, placeholder, maxLength, inputMode, transform }: { name: Path<T>; label: ReactNode; hint?: ReactNode; type?: 'text' | 'email' | 'tel' | 'url' | 'password'; dir?: 'ltr' | 'rtl' | 'auto'; autoComplete?: string; placeholder?: string; maxLength?: number; inputMode?: 'numeric' | 'text' | 'email' | 'tel' | 'url'; /** Rewrites what is typed before the form keeps it (digits only, upper case). */ transform?: (text: string) => string }) {
  const { register } = useFormContext<T>();
  const field = register(name);
  return (
    <FormField name={name} label={label} hint={hint}>
      {(control) => (
        <input
          className="vm-input"
          type={type}
          dir={dir}
          autoComplete={autoComplete}
          placeholder={placeholder}
          maxLength={maxLength}
          inputMode={inputMode}
          {...control}
          {...field}
          onChange={(e) => {
            if (transform) e.target.value = transform(e.target.value);
            return field.onChange(e);
          }}
          id={control.id}
        />
      )}
    </FormField>
  );
}

/** Binds a controlled widget to `name` and marks it shown. */
export function useBoundField(name: string) {
  const kit = useShownField(name);
  const { field, fieldState } = useController({ name });
  return { field, fieldState, kit };
}
