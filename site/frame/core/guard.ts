import { CoreError } from './module';

/**
 * Runs a core call for a figure computed from stored data: a malformed-argument failure
 * shows as `fallback` (null by default, 0 for deductions) instead of breaking the screen.
 * Other errors still propagate.
 */
export function guard<T>(compute: () => T): T | null;
export function guard<T, F>(compute: () => T, fallback: F): T | F;
export function guard<T, F>(compute: () => T, fallback?: F): T | F | null {
  try {
    return compute();
  } catch (error) {
    if (error instanceof CoreError) return fallback === undefined ? null : fallback;
    throw error;
  }
}
