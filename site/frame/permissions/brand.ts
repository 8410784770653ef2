// The shop's brand as the frame shows it, and the shop's slug read from a public page's host.
import { mediaUrl } from '../api/media';

export interface BrandAnswer {
  org_id?: string | null;
  name?: string | null;
  logo_url?: string | null;
  background_color?: string | null;
  custom_branding?: boolean | null;
}

export interface ShopBrand {
  orgId: string | null;
  name: string;
  logo: string | null;
  backgroundColor: string | null;
  ownBranding: boolean;
}

const NOT_A_SHOP = new Set(['order', 'orders', 'reservations', 'loyalty', 'track', 'get', 'app', 'dashboard', 'www', 'localhost', '127']);

/** The first label of a host of three labels or more, unless it names the service itself. */
export function slugFromHost(host: string): string | null {
  const name = host.split(':')[0] ?? '';
  const labels = name.split('.').filter(Boolean);
  if (labels.length < 3) return null;
  const first = labels[0]!.toLowerCase();
  if (/^\d+$/.test(first) || NOT_A_SHOP.has(first)) return null;
  return first;
}

export function readBrand(answer: BrandAnswer | null | undefined): ShopBrand | null {
  if (!answer) return null;
  return {
    orgId: answer.org_id ?? null,
    name: answer.name ?? '',
    logo: mediaUrl(answer.logo_url),
    backgroundColor: answer.background_color ?? null,
    ownBranding: answer.custom_branding === true,
  };
}

/** Exports carry the shop's logo only when it brands itself; otherwise the product's. */
export function exportLogo(brand: ShopBrand | null): string | null {
  return brand?.ownBranding ? brand.logo : null;
}
