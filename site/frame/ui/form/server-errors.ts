// A refusal from the service lands on the field it names. The service spells nested fields
// the way people read them (`lines[2].qty`); the form's paths are dotted (`lines.2.qty`).
import type { FieldValues, Path, UseFormReturn } from 'react-hook-form';
import { errorField, fieldMessage, type ErrorMessageOptions } from '../../api/errors';

/** `lines[2].qty` → `lines.2.qty`; `owner.email` stays as it is. */
export function toFormPath(field: string): string {
  return field.replace(/\[(\d+)\]/g, '.$1').replace(/^\./, '');
}

/**
 * Puts the service's sentence under the field its refusal names and focuses it. Returns false
 * (and leaves the form alone) when the refusal names no field, or one the form does not show;
 * the caller then shows the sentence for the whole form.
 */
export function applyServerError<T extends FieldValues>(
  form: Pick<UseFormReturn<T>, 'setError'>,
  error: unknown,
  shownFields: ReadonlySet<string>,
  options: ErrorMessageOptions = {},
): boolean {
  const field = errorField(error);
  if (!field) return false;
  const path = toFormPath(field);
  if (!shownFields.has(path)) return false;
  form.setError(path as Path<T>, { type: 'server', message: fieldMessage(error, options) }, { shouldFocus: true });
  return true;
}
