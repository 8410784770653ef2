// A small status label with a tone: success, warning, danger, info or neutral, filled or in
// outline. The words are the caller's; the tone is only colour, never the only signal.
import type { ReactNode } from 'react';

export type Tone = 'success' | 'warning' | 'danger' | 'info' | 'neutral';

export function Pill({ tone = 'neutral', outline, children, testId }: { tone?: Tone; outline?: boolean; children: ReactNode; testId?: string }) {
  return (
    <span className={`vm-pill vm-pill--${tone}${outline ? ' vm-pill--outline' : ''}`} data-testid={testId}>
      {children}
    </span>
  );
}
