// The shop's social links: each empty or a full https address with a host. On save only the
// links typed (trimmed) are sent, and one set before and now cleared is sent as an empty text,
// which removes it.

export const SOCIAL_KEYS = ['instagram', 'facebook', 'tiktok', 'x', 'youtube', 'whatsapp', 'talabat', 'website'] as const;
export type SocialKey = (typeof SOCIAL_KEYS)[number];
export type SocialLinks = Partial<Record<SocialKey, string>>;

export const SOCIAL_PLACEHOLDERS: Record<SocialKey, string> = {
  instagram: 'https://instagram.com/yourcafe',
  facebook: 'https://facebook.com/yourcafe',
  tiktok: 'https://tiktok.com/@yourcafe',
  x: 'https://x.com/yourcafe',
  youtube: 'https://youtube.com/@yourcafe',
  whatsapp: 'https://wa.me/201000000000',
  talabat: 'https://talabat.com/egypt/yourcafe',
  website: 'https://yourcafe.com',
};

/** True for an empty text or a full https address with a host. */
export function isSocialLink(text: string): boolean {
  const value = text.trim();
  if (value === '') return true;
  if (/\s/.test(value) || !/^https:\/\//i.test(value)) return false;
  try {
    const url = new URL(value);
    return url.protocol === 'https:' && url.hostname !== '';
  } catch {
    return false;
  }
}

/** The links to send: typed ones trimmed, cleared ones (that were set before) as ''. */
export function socialPatch(before: SocialLinks | null | undefined, typed: SocialLinks): SocialLinks {
  const out: SocialLinks = {};
  for (const key of SOCIAL_KEYS) {
    const now = (typed[key] ?? '').trim();
    if (now !== '') out[key] = now;
    else if ((before?.[key] ?? '').trim() !== '') out[key] = '';
  }
  return out;
}
