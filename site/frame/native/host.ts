// The desktop host publishes a command channel before any page script runs; in a browser
// there is none and the dashboard runs exactly the same without it.

interface HostChannel {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    __VELMORA_HOST__?: HostChannel;
  }
}

export function hostChannel(win: Window = window): HostChannel | null {
  return win.__VELMORA_HOST__ ?? null;
}

/** Checks that the host answers; resolves to false outside the desktop window. */
export async function pingHost(win: Window = window): Promise<boolean> {
  const channel = hostChannel(win);
  if (!channel) return false;
  try {
    return (await channel.invoke('ping')) === 'pong';
  } catch {
    return false;
  }
}
