// A small status label in one of the shared tones: a record's state, a warning beside a figure.
import type { ReactNode } from 'react';

export type Tone = 'neutral' | 'accent' | 'info' | 'success' | 'warning' | 'danger';

export function Pill({ tone = 'neutral', icon, children, testId }: { tone?: Tone; icon?: ReactNode; children: ReactNode; testId?: string }) {
  return (
    <span className={`vm-pill vm-pill--${tone}`} data-testid={testId}>
      {icon}
      {children}
    </span>
  );
}
