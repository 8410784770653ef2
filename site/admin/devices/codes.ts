// Codes on the devices screen: an issued activation code is read off the screen as two groups
// of four ("ABCD EFGH"); a device's short code is 1 to 6 letters or digits, upper case.

export function groupedCode(code: string): string {
  return code.length === 8 ? `${code.slice(0, 4)} ${code.slice(4)}` : code;
}

/** What the code field keeps while typing: trimmed, upper case, at most 6 characters. */
export function typedDeviceCode(text: string): string {
  return text.trim().toUpperCase().slice(0, 6);
}

export const DEVICE_CODE = /^[A-Z0-9]{1,6}$/;

export function isDeviceCode(text: string): boolean {
  return DEVICE_CODE.test(text.trim().toUpperCase());
}

export const WINDOW_DAYS = ['7', '14', '30', '90'] as const;
export type WindowDays = (typeof WINDOW_DAYS)[number];
/** 14 days is the default: it is left out of the address. */
export const DEFAULT_DAYS: WindowDays = '14';

export function daysOf(search: string): WindowDays {
  return (WINDOW_DAYS as readonly string[]).includes(search) ? (search as WindowDays) : DEFAULT_DAYS;
}

/** The address value for a chosen window: '' for the default. */
export function daysParam(days: WindowDays): string {
  return days === DEFAULT_DAYS ? '' : days;
}
