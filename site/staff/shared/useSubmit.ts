// Sending a dialog's write: busy while it runs, and a refusal kept with the field it names so
// the dialog can show it there (or at the top when it names none). The dialog stays open.
import { useState } from 'react';
import { errorField, getErrorMessage } from '../../frame/api';
import { fieldMessage } from '../../frame/api/errors';

export interface Refusal {
  field: string | null;
  /** The sentence for the whole dialog. */
  message: string;
  /** The sentence under the field it names (without the field's name). */
  underField: string;
}

export function useSubmit() {
  const [busy, setBusy] = useState(false);
  const [refusal, setRefusal] = useState<Refusal | null>(null);
  return {
    busy,
    refusal,
    clear: () => setRefusal(null),
    /** The refusal's sentence when it names this field. */
    on: (field: string) => (refusal?.field === field ? refusal.underField : undefined),
    /** The refusal's sentence when it names none of these fields. */
    elsewhere: (fields: readonly string[]) => (refusal && !fields.includes(refusal.field ?? '') ? refusal.message : null),
    async run(send: () => Promise<void>): Promise<void> {
      if (busy) return;
      setBusy(true);
      setRefusal(null);
      try {
        await send();
      } catch (error) {
        setRefusal({ field: errorField(error), message: getErrorMessage(error), underField: fieldMessage(error) });
      } finally {
        setBusy(false);
      }
    },
  };
}
