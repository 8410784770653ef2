import type { ReactNode } from 'react';

/** The label above a shared control; nothing when the screen gives none. */
export function FieldLabel({ htmlFor, children }: { htmlFor: string; children?: ReactNode }) {
  if (children === undefined || children === null || children === '' || children === false) return null;
  return (
    <label className="vm-field__label" htmlFor={htmlFor}>
      {children}
    </label>
  );
}
