// A pin from what people paste: a Google Maps link (place, search or directions), a geo: URI
// or a bare "lat, lng" pair, in Latin or Arabic digits. Short share links cannot be read
// without opening them, so they get their own refusal.
import { normaliseDigits } from '../../frame/format';

export type PastedPin =
  | { ok: true; latitude: number; longitude: number }
  | { ok: false; problem: 'shortLink' | 'offEarth' | 'noCoordinates' };

const NUM = '([+-]?\\d{1,3}(?:\\.\\d+)?)';
const PAIR = `${NUM}\\s*,\\s*${NUM}`;

const round6 = (n: number) => Math.round(n * 1e6) / 1e6;

function normalise(text: string): string {
  let t = normaliseDigits(text).replace(/\u060c/g, ',').replace(/\u066b/g, '.').trim();
  try {
    t = decodeURIComponent(t);
  } catch {
    // not URL-encoded as a whole; read it as it is
  }
  return t;
}

function found(lat: string, lng: string): PastedPin {
  const latitude = Number(lat);
  const longitude = Number(lng);
  if (!Number.isFinite(latitude) || !Number.isFinite(longitude) || Math.abs(latitude) > 90 || Math.abs(longitude) > 180)
    return { ok: false, problem: 'offEarth' };
  return { ok: true, latitude: round6(latitude), longitude: round6(longitude) };
}

export function parsePastedPin(text: string): PastedPin {
  const t = normalise(text);
  if (/(^|\/\/)(maps\.app\.goo\.gl|goo\.gl\/maps)\//i.test(t)) return { ok: false, problem: 'shortLink' };
  const place = new RegExp(`!3d${NUM}!4d${NUM}`).exec(t);
  if (place) return found(place[1]!, place[2]!);
  const query = new RegExp(`[?&](?:q|query|ll|destination|daddr|center|sll)=(?:loc:)?${PAIR}`).exec(t);
  if (query) return found(query[1]!, query[2]!);
  const geo = new RegExp(`^geo:${PAIR}`, 'i').exec(t);
  if (geo) return found(geo[1]!, geo[2]!);
  const at = new RegExp(`/@${PAIR}`).exec(t);
  if (at) return found(at[1]!, at[2]!);
  const bare = new RegExp(`^${NUM}(?:\\s*,\\s*|\\s+)${NUM}$`).exec(t);
  if (bare) return found(bare[1]!, bare[2]!);
  return { ok: false, problem: 'noCoordinates' };
}

/** A pin outside Egypt's box is allowed, with a warning. */
export function outsideEgypt(latitude: number, longitude: number): boolean {
  return latitude < 21.5 || latitude > 32 || longitude < 24.5 || longitude > 37;
}

export const RADIUS_MIN = 10;
export const RADIUS_MAX = 5000;
export const RADIUS_STEP = 50;
export const RADIUS_DEFAULT = 200;

/** Any whole number of metres from 10 to 5,000; the spinner's step of 50 is not a rule. */
export function radiusAllowed(radius: number | null): boolean {
  return radius !== null && Number.isInteger(radius) && radius >= RADIUS_MIN && radius <= RADIUS_MAX;
}

export function mapsLink(latitude: number, longitude: number): string {
  return `https://www.google.com/maps/search/?api=1&query=${latitude},${longitude}`;
}
