// List and detail: the record open in the side sheet is a search parameter (`edit`, `order`,
// `booking`…), so a link opens the list with that record's sheet, and Back closes it.
import { useCallback } from 'react';
import { useNavigate, useRouterState } from '@tanstack/react-router';

export interface RecordSheet {
  /** The open record's id, or null. */
  id: string | null;
  open(id: string): void;
  close(): void;
  /** For the sheet's onOpenChange. */
  onOpenChange(open: boolean): void;
}

export function useRecordSheet(param: string): RecordSheet {
  const raw = useRouterState({ select: (s) => (s.location.search as Record<string, unknown>)[param] });
  const id = typeof raw === 'string' && raw !== '' ? raw : typeof raw === 'number' ? String(raw) : null;
  const navigate = useNavigate();
  const set = useCallback(
    (value: string | undefined) =>
      void navigate({ to: '.', search: ((prev: Record<string, unknown>) => ({ ...prev, [param]: value })) as never }),
    [navigate, param],
  );
  return {
    id,
    open: (next) => set(next),
    close: () => set(undefined),
    onOpenChange: (open) => {
      if (!open) set(undefined);
    },
  };
}
