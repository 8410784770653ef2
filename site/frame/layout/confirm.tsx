// The shared confirmation dialog: useConfirm() asks and resolves true or false.
import { createContext, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { TriangleAlert } from 'lucide-react';

export interface ConfirmRequest {
  title: string;
  description?: ReactNode;
  confirmLabel?: string;
  cancelLabel?: string;
  destructive?: boolean;
}

type Ask = (request: ConfirmRequest) => Promise<boolean>;
const ConfirmContext = createContext<Ask | null>(null);

export function useConfirm(): Ask {
  const ask = useContext(ConfirmContext);
  if (!ask) throw new Error('useConfirm needs the ConfirmProvider');
  return ask;
}

export function ConfirmProvider({ children }: { children: ReactNode }) {
  const { t } = useTranslation();
  const [pending, setPending] = useState<(ConfirmRequest & { resolve: (v: boolean) => void }) | null>(null);
  const dialog = useRef<HTMLDialogElement>(null);
  const ask = useCallback<Ask>((request) => new Promise((resolve) => setPending({ ...request, resolve })), []);
  const settle = (value: boolean) => {
    pending?.resolve(value);
    setPending(null);
  };
  useEffect(() => {
    if (pending && dialog.current && !dialog.current.open) dialog.current.showModal();
    if (!pending && dialog.current?.open) dialog.current.close();
  }, [pending]);
  return (
    <ConfirmContext.Provider value={ask}>
      {children}
      <dialog ref={dialog} className="vm-dialog" aria-labelledby="vm-confirm-title" onCancel={(e) => (e.preventDefault(), settle(false))}>
        {pending && (
          <>
            <div className="vm-dialog__head">
              {pending.destructive && <TriangleAlert className="vm-message__icon--danger" size={20} aria-hidden="true" />}
              <h2 id="vm-confirm-title">{pending.title}</h2>
            </div>
            {pending.description && <div className="vm-dialog__body">{pending.description}</div>}
            <div className="vm-dialog__actions">
              <button type="button" className="vm-btn" onClick={() => settle(false)} autoFocus>
                {pending.cancelLabel ?? t('layout.confirm.cancel')}
              </button>
              <button type="button" className={`vm-btn ${pending.destructive ? 'vm-btn--danger' : 'vm-btn--primary'}`} onClick={() => settle(true)}>
                {pending.confirmLabel ?? t('layout.confirm.confirm')}
              </button>
            </div>
          </>
        )}
      </dialog>
    </ConfirmContext.Provider>
  );
}
