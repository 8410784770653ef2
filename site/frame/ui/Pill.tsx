// A small status label in one of the shared tones: a record's state, a warning beside a figure.
import type { ReactNode } from 'react';

export type Tone = 'neutral' | 'accent' | 'info' | 'success' | 'warning' | 'danger';

/** `outline`: the tone's colour as a border on no fill, for a note beside a state rather than the state itself. */
export function Pill({ tone = 'neutral', icon, outline, children, testId }: { tone?: Tone; icon?: ReactNode; outline?: boolean; children: ReactNode; testId?: string }) {
  return (
    <span className={`vm-pill vm-pill--${tone}${outline ? ' vm-pill--outline' : ''}`} data-testid={testId}>
      {icon}
      {children}
    </span>
  );
}
