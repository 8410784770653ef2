// Pictures the service keeps (shop logos, item photos) are answered as root-relative
// addresses under /media/. In a browser served by the service they load as they are; in the
// desktop window, whose pages come from its own scheme, they are fetched from the service's
// origin (the API base's).
import { frameSettings } from './env';

export function mediaUrl(address: string | null | undefined, apiUrl: string = frameSettings().apiUrl): string | null {
  const text = (address ?? '').trim();
  if (text === '') return null;
  if (!text.startsWith('/media/') || !/^https?:\/\//i.test(apiUrl)) return text;
  return new URL(text, apiUrl).href;
}
