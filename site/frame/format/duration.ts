import { formatLanguage, PDI, RLI, type FormatLanguage } from './context';
import { toEpochMs, type InstantInput } from './datetime';

const pad = (n: number) => String(n).padStart(2, '0');

/**
 * Whole minutes as 1d 05h, 3h 07m or 12m; Arabic with ي س د, isolated right-to-left: digits after an
 * Arabic letter are Arabic numbers to the bidi rules, so a left-to-right isolate would show the units
 * before their numbers.
 */
export function formatDuration(ms: number | null | undefined, options: { lang?: FormatLanguage } = {}): string {
  const lang = options.lang ?? formatLanguage();
  const minutes = typeof ms === 'number' && Number.isFinite(ms) && ms > 0 ? Math.floor(ms / 60_000) : 0;
  const days = Math.floor(minutes / 1440);
  const hours = Math.floor((minutes % 1440) / 60);
  const mins = minutes % 60;
  const [d, h, m] = lang === 'ar' ? [' ي', ' س', ' د'] : ['d', 'h', 'm'];
  let text: string;
  if (days > 0) text = `${days}${d} ${pad(hours)}${h}`;
  else if (hours > 0) text = `${hours}${h} ${pad(mins)}${m}`;
  else text = `${mins}${m}`;
  return lang === 'ar' ? `${RLI}${text}${PDI}` : text;
}

export function formatElapsed(start: InstantInput, end: InstantInput = Date.now(), options: { lang?: FormatLanguage } = {}): string {
  const a = toEpochMs(start);
  const b = toEpochMs(end);
  return formatDuration(a === null || b === null ? 0 : b - a, options);
}
