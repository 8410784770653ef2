// A headline figure with its label and a hint under it; a placeholder while it loads and a
// dash when it cannot be had.
import type { ReactNode } from 'react';
import type { Tone } from './Pill';

export interface FigureCardProps {
  label: ReactNode;
  value: ReactNode;
  hint?: ReactNode;
  icon?: ReactNode;
  loading?: boolean;
  /** Colours the figure (a loss in the danger tone, say). */
  tone?: Tone;
  testId?: string;
}

export function FigureCard({ label, value, hint, icon, loading, tone, testId }: FigureCardProps) {
  return (
    <section className={`vm-figure-card${tone ? ` vm-figure-card--${tone}` : ''}`} data-testid={testId} aria-busy={loading || undefined}>
      <div className="vm-figure__label">
        {icon}
        <span>{label}</span>
      </div>
      <div className="vm-figure__value vm-num">{loading ? <span className="vm-skeleton vm-figure__skeleton" /> : value}</div>
      {hint !== undefined && <div className="vm-figure__hint vm-muted">{hint}</div>}
    </section>
  );
}
