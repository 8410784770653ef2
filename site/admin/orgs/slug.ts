// A shop's slug from its name, as the wizard and quick creation type it: lower case, trimmed,
// each run of white space one hyphen, anything but a–z, 0–9 and the hyphen dropped.

export const SLUG_PATTERN = /^[a-z0-9-]+$/;

export function slugFromName(name: string): string {
  return name
    .toLowerCase()
    .trim()
    .replace(/\s+/g, '-')
    .replace(/[^a-z0-9-]/g, '');
}
