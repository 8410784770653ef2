// Movement on screen follows the person's reduced-motion preference: style sheets honour it
// with their own media queries, and anything animated from script (counters, celebrations)
// asks useReducedMotion(), which follows the preference while the page is open.
import { createContext, useContext, useSyncExternalStore, type ReactNode } from 'react';

const QUERY = '(prefers-reduced-motion: reduce)';

function subscribe(listener: () => void): () => void {
  if (typeof matchMedia !== 'function') return () => undefined;
  const media = matchMedia(QUERY);
  media.addEventListener('change', listener);
  return () => media.removeEventListener('change', listener);
}

function snapshot(): boolean {
  return typeof matchMedia === 'function' && matchMedia(QUERY).matches;
}

const ReducedMotion = createContext<boolean | null>(null);

export function MotionPreference({ children }: { children: ReactNode }) {
  const reduced = useSyncExternalStore(subscribe, snapshot, () => false);
  return <ReducedMotion.Provider value={reduced}>{children}</ReducedMotion.Provider>;
}

/** True when the person asked for less movement (outside the provider: read once from the system). */
export function useReducedMotion(): boolean {
  const value = useContext(ReducedMotion);
  return value ?? snapshot();
}
