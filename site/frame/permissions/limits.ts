// Limit values as the access screens edit them: typed in pounds, percent, a number or minutes,
// stored as whole numbers (piastres, hundredths of a percent, hundredths, minutes).
import type { LimitKind, PermissionEntry } from './catalogue';

export function limitFactor(kind: Exclude<LimitKind, 'own'>): number {
  return kind === 'max_age_minutes' ? 1 : 100;
}

export function shownLimit(kind: Exclude<LimitKind, 'own'>, stored: number | null | undefined): string {
  if (stored === null || stored === undefined || !Number.isFinite(stored)) return '';
  return String(stored / limitFactor(kind));
}

/** null is "no limit": an empty or unreadable entry never turns into a zero limit. */
export function savedLimit(kind: Exclude<LimitKind, 'own'>, typed: string): number | null {
  const text = typed.trim();
  if (text === '' || !/^\d*\.?\d*$/.test(text) || text === '.') return null;
  const value = Number(text);
  if (!Number.isFinite(value)) return null;
  return Math.round(value * limitFactor(kind));
}

/** Typing keeps digits and one decimal point. */
export function limitTyping(text: string): string {
  const kept = text.replace(/[^\d.]/g, '');
  const dot = kept.indexOf('.');
  return dot < 0 ? kept : kept.slice(0, dot + 1) + kept.slice(dot + 1).replace(/\./g, '');
}

export function isLimited(limits: Record<string, number | boolean | null> | undefined): boolean {
  if (!limits) return false;
  return Object.entries(limits).some(([k, v]) => (k === 'own' ? v === true : typeof v === 'number'));
}

export type LimitExplanation = 'till' | 'approval' | 'refused';

export function limitExplanation(entry: Pick<PermissionEntry, 'pos' | 'approval'>): LimitExplanation {
  if (entry.pos) return 'till';
  if (entry.approval) return 'approval';
  return 'refused';
}
