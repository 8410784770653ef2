// Times typed in a branch's own clock, whatever the computer's zone: a date and "HH:MM" there
// become an instant through the core's `local_instant`, and back through `local_parts`.
import { local_instant, local_parts } from '../../frame/core';
import { minutesOfDay } from '../../frame/format';

export interface LocalTime {
  date: string;
  time: string; // HH:MM
}

/** The ISO instant of a date and time in `zone`, or null when either is missing or unreadable. */
export function instantAt(zone: string, t: LocalTime | null): string | null {
  if (!t || !t.date || !t.time) return null;
  const minutes = minutesOfDay(t.time);
  if (minutes === null) return null;
  try {
    return new Date(local_instant(zone, t.date, Math.floor(minutes / 60), minutes % 60)).toISOString();
  } catch {
    return null;
  }
}

/** An instant as the date and time it shows in `zone`. */
export function localTimeOf(zone: string, instant: string | null): LocalTime | null {
  if (!instant) return null;
  const ms = Date.parse(instant);
  if (!Number.isFinite(ms)) return null;
  const p = local_parts(zone, ms);
  return { date: p.date, time: `${String(p.hour).padStart(2, '0')}:${String(p.minute).padStart(2, '0')}` };
}
