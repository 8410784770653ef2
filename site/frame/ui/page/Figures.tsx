// A row of figure cards above a list ("Total", "Active", "Avg Tax"), read as one group.
import type { ReactNode } from 'react';
import { FigureCard } from '../FigureCard';
import type { Tone } from '../Pill';

export interface Figure {
  id: string;
  label: string;
  value: ReactNode;
  tone?: Tone;
}

export function Figures({ label, items, loading, testId }: { label: string; items: readonly Figure[]; loading?: boolean; testId?: string }) {
  return (
    <div className="vm-figures" role="group" aria-label={label} data-testid={testId}>
      {items.map((f) => (
        <FigureCard key={f.id} label={f.label} value={f.value} tone={f.tone} loading={loading} testId={`figure-${f.id}`} />
      ))}
    </div>
  );
}
