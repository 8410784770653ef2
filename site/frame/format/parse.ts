// Parsers for what people type: Arabic-Indic digits, Arabic separators and meridiem words
// are all accepted, and anything not clearly readable gives null rather than a guess.

/** Arabic-Indic and extended Arabic-Indic digits to ASCII. */
export function normaliseDigits(text: string): string {
  return text.replace(/[\u0660-\u0669\u06f0-\u06f9]/g, (c) => {
    const code = c.charCodeAt(0);
    return String(code >= 0x06f0 ? code - 0x06f0 : code - 0x0660);
  });
}

/** A typed decimal, or null. Grouping (spaces, commas, ٬) is ignored; ٫ is the decimal point. */
export function parseDecimal(text: string): number | null {
  let t = normaliseDigits(text).trim();
  t = t.replace(/[\s,\u066c\u00a0\u202f]/g, '').replace(/\u066b/g, '.').replace(/^\u2212/, '-');
  if (!/^-?(\d+(\.\d+)?|\.\d+)$/.test(t)) return null;
  const n = Number(t);
  return Number.isFinite(n) ? n : null;
}

const MORNING = new Set(['a', 'am', 'ص', 'صباحا', 'صباحًا', 'صباح']);
const EVENING = new Set(['p', 'pm', 'م', 'مساء', 'مساءً', 'مساءا']);

const pad = (n: number) => String(n).padStart(2, '0');

/** Free text to "HH:MM", or null when it cannot be read. */
export function parseTimeOfDay(input: string): string | null {
  let t = normaliseDigits(input).trim().toLowerCase().replace(/\s+/g, ' ');
  t = t.replace(/\b([ap])\.\s?m\.?/g, '$1m');
  let meridiem: 'am' | 'pm' | null = null;
  // A meridiem word may be glued to the figure ("9pm", "9:30م") or stand apart ("9:30 pm").
  const m = /^(.*?[\d])\s*([^\d\s:.,\u066b]+)$/u.exec(t);
  if (m) {
    const word = m[2] ?? '';
    if (MORNING.has(word)) meridiem = 'am';
    else if (EVENING.has(word)) meridiem = 'pm';
    else return null;
    t = (m[1] ?? '').trim();
  }
  let hour: number;
  let minute: number;
  let sep = /^(\d{1,2})[:.,\u066b ](\d{2})$/.exec(t);
  if (sep) {
    hour = Number(sep[1]);
    minute = Number(sep[2]);
  } else if ((sep = /^(\d{1,4})$/.exec(t))) {
    const digits = sep[1] ?? '';
    if (digits.length <= 2) {
      hour = Number(digits);
      minute = 0;
    } else {
      hour = Number(digits.slice(0, -2));
      minute = Number(digits.slice(-2));
    }
  } else {
    return null;
  }
  if (minute > 59) return null;
  if (meridiem) {
    if (hour < 1 || hour > 12) return null;
    if (meridiem === 'am') hour = hour === 12 ? 0 : hour;
    else hour = hour === 12 ? 12 : hour + 12;
  } else {
    if (hour === 24 && minute === 0) hour = 0;
    if (hour > 23) return null;
  }
  return `${pad(hour)}:${pad(minute)}`;
}

/** Minutes since midnight of "HH:MM", or null. */
export function minutesOfDay(text: string): number | null {
  const m = /^(\d{2}):(\d{2})$/.exec(text);
  if (!m) return null;
  const h = Number(m[1]);
  const min = Number(m[2]);
  return h < 24 && min < 60 ? h * 60 + min : null;
}

export function timeText(minutes: number): string {
  const m = ((minutes % 1440) + 1440) % 1440;
  return `${pad(Math.floor(m / 60))}:${pad(m % 60)}`;
}
