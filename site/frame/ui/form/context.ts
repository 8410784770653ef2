// What a form's fields tell the form around them: that they are on screen (so a refusal naming
// them can land on them) and what they could not read (so nothing unreadable is sent).
import { createContext, useContext, useEffect } from 'react';

export interface FormKit {
  showField(name: string): () => void;
  setProblem(name: string, message: string | null): void;
}

export const FormKitContext = createContext<FormKit | null>(null);

/** Marks the field as shown while it is mounted. */
export function useShownField(name: string): FormKit | null {
  const kit = useContext(FormKitContext);
  useEffect(() => kit?.showField(name), [kit, name]);
  return kit;
}
