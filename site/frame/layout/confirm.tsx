// The shared confirmation dialog: useConfirm() asks and resolves true (confirm) or false
// (cancel, Escape or closing). The dialog itself loads with the first question, so the
// sign-in pages never carry it.
import { createContext, lazy, Suspense, useCallback, useContext, useRef, useState, type ReactNode } from 'react';

export interface ConfirmRequest {
  title: string;
  description?: ReactNode;
  confirmLabel?: string;
  cancelLabel?: string;
  destructive?: boolean;
}

type Ask = (request: ConfirmRequest) => Promise<boolean>;
const ConfirmContext = createContext<Ask | null>(null);

const ConfirmDialog = lazy(() => import('../ui/ConfirmDialog').then((m) => ({ default: m.ConfirmDialog })));

export function useConfirm(): Ask {
  const ask = useContext(ConfirmContext);
  if (!ask) throw new Error('useConfirm needs the ConfirmProvider');
  return ask;
}

export function ConfirmProvider({ children }: { children: ReactNode }) {
  const [pending, setPending] = useState<ConfirmRequest | null>(null);
  const resolver = useRef<((value: boolean) => void) | null>(null);
  const [used, setUsed] = useState(false);
  const ask = useCallback<Ask>(
    (request) =>
      new Promise((resolve) => {
        // A second question while one is open answers the first with "no".
        resolver.current?.(false);
        resolver.current = resolve;
        setUsed(true);
        setPending(request);
      }),
    [],
  );
  const settle = useCallback((value: boolean) => {
    resolver.current?.(value);
    resolver.current = null;
    setPending(null);
  }, []);
  return (
    <ConfirmContext.Provider value={ask}>
      {children}
      {used && (
        <Suspense fallback={null}>
          <ConfirmDialog request={pending} onSettle={settle} />
        </Suspense>
      )}
    </ConfirmContext.Provider>
  );
}
