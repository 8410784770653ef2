// The columns a user hid in one table, kept in the browser so the table opens as they left it.
import { useCallback, useState } from 'react';
import { localStore, STORAGE_KEYS } from '../../session/storage';

function read(tableId: string): string[] {
  try {
    const parsed: unknown = JSON.parse(localStore().getItem(`${STORAGE_KEYS.tablePrefix}${tableId}`) ?? '[]');
    return Array.isArray(parsed) ? parsed.filter((x): x is string => typeof x === 'string') : [];
  } catch {
    return [];
  }
}

export function useHiddenColumns(tableId: string | undefined): [ReadonlySet<string>, (id: string, hidden: boolean) => void] {
  const [hidden, setHidden] = useState<ReadonlySet<string>>(() => new Set(tableId ? read(tableId) : []));
  const toggle = useCallback(
    (id: string, hide: boolean) =>
      setHidden((prev) => {
        const next = new Set(prev);
        if (hide) next.add(id);
        else next.delete(id);
        if (tableId) {
          const key = `${STORAGE_KEYS.tablePrefix}${tableId}`;
          if (next.size) localStore().setItem(key, JSON.stringify([...next]));
          else localStore().removeItem(key);
        }
        return next;
      }),
    [tableId],
  );
  return [hidden, toggle];
}
