import type { ReactNode } from 'react';

export type PageWidth = 'full' | 'reading' | 'form';

/** The screen's column: full (1600 px at most), reading (880 px) or form (560 px). */
export function PageContainer({ width = 'full', children }: { width?: PageWidth; children: ReactNode }) {
  return <div className={`vm-page vm-page--${width}`}>{children}</div>;
}
