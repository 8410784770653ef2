// A form with the dashboard's rules: the schema checks on submit, nothing unreadable is sent,
// a refusal that names a field lands under it, any other failure is one sentence at the top,
// and unsaved edits are guarded against leaving.
import { useCallback, useMemo, useRef, useState, type FormEvent, type ReactNode } from 'react';
import { FormProvider, useFormState, type FieldValues, type Path, type UseFormReturn } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { TriangleAlert } from 'lucide-react';
import { getErrorMessage, type ErrorMessageOptions } from '../../api/errors';
import { FormKitContext, type FormKit } from './context';
import { LeaveGuard } from './leave-guard';
import { applyServerError } from './server-errors';

export interface FormProps<T extends FieldValues> {
  form: UseFormReturn<T>;
  /** Sends the values; a thrown failure is shown, and the edits stay. */
  onSubmit: (values: T) => Promise<unknown> | unknown;
  /** After a save the form counts as unchanged from these values (the submitted ones when absent). */
  savedValues?: (values: T, answer: unknown) => T;
  /** Options for phrasing failures (field labels for the message, say). */
  errorOptions?: ErrorMessageOptions;
  /** Ask before leaving with unsaved edits (on by default). */
  guardLeaving?: boolean;
  /** Takes a failure first (a wizard moving to the step a refusal names); true when it handled it. */
  onFailure?: (error: unknown) => boolean;
  children: ReactNode;
  className?: string;
  testId?: string;
  'aria-label'?: string;
}

export function Form<T extends FieldValues>({ form, onSubmit, savedValues, errorOptions, guardLeaving = true, onFailure, children, className = 'vm-form', testId, ...rest }: FormProps<T>) {
  const { t } = useTranslation();
  const shown = useRef(new Map<string, number>());
  const problems = useRef(new Map<string, string>());
  const [formProblem, setFormProblem] = useState<string | null>(null);
  const { isDirty, isSubmitting } = form.formState;

  const kit = useMemo<FormKit>(
    () => ({
      showField(name) {
        shown.current.set(name, (shown.current.get(name) ?? 0) + 1);
        return () => {
          const left = (shown.current.get(name) ?? 1) - 1;
          if (left > 0) shown.current.set(name, left);
          else {
            shown.current.delete(name);
            problems.current.delete(name);
          }
        };
      },
      setProblem(name, message) {
        if (message) problems.current.set(name, message);
        else {
          problems.current.delete(name);
          if (form.getFieldState(name as Path<T>).error?.type === 'parse') form.clearErrors(name as Path<T>);
        }
      },
    }),
    [form],
  );

  // Unreadable input goes back under its field after every check, which would otherwise clear it.
  const showProblems = useCallback((): boolean => {
    let first = true;
    for (const [name, message] of problems.current) {
      form.setError(name as Path<T>, { type: 'parse', message }, { shouldFocus: first });
      first = false;
    }
    return problems.current.size > 0;
  }, [form]);

  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    event.stopPropagation();
    setFormProblem(null);
    void form.handleSubmit(
      async (values) => {
        if (showProblems()) return;
        try {
          const answer = await onSubmit(values);
          form.reset(savedValues ? savedValues(values, answer) : values);
        } catch (error) {
          if (onFailure?.(error)) return;
          if (!applyServerError(form, error, new Set(shown.current.keys()), errorOptions)) setFormProblem(getErrorMessage(error, errorOptions));
        }
      },
      () => void showProblems(),
    )(event);
  };

  return (
    <FormProvider {...form}>
      <FormKitContext.Provider value={kit}>
        {guardLeaving && <LeaveGuard unsaved={isDirty && !isSubmitting} />}
        <form className={className} onSubmit={submit} noValidate data-testid={testId} aria-label={rest['aria-label']}>
          {formProblem && (
            <div className="vm-form__problem" role="alert">
              <TriangleAlert size={16} aria-hidden="true" />
              <span>{formProblem}</span>
            </div>
          )}
          {children}
        </form>
      </FormKitContext.Provider>
    </FormProvider>
  );
}

/** "Unsaved" beside a changed field or section. */
export function UnsavedMark() {
  const { t } = useTranslation();
  return <span className="vm-unsaved">{t('ui.form.unsaved')}</span>;
}

/** The save button: busy while sending, with the form's unsaved state beside it; `isDisabled` holds it back (a required field still blank). */
export function SubmitButton({ children, isDisabled = false }: { children: ReactNode; isDisabled?: boolean }) {
  const { t } = useTranslation();
  return (
    <FormSubmitState>
      {({ isSubmitting, isDirty }) => (
        <div className="vm-form__submit">
          {isDirty && <UnsavedMark />}
          <button type="submit" className="vm-btn vm-btn--primary" disabled={isSubmitting || isDisabled} aria-busy={isSubmitting || undefined}>
            {isSubmitting ? t('ui.form.saving') : children}
          </button>
        </div>
      )}
    </FormSubmitState>
  );
}

function FormSubmitState({ children }: { children: (s: { isSubmitting: boolean; isDirty: boolean }) => ReactNode }) {
  const { isSubmitting, isDirty } = useFormState();
  return <>{children({ isSubmitting, isDirty })}</>;
}
