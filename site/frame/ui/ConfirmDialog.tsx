// The shared confirmation: a modal alert dialog with Cancel first, so a stray Enter never
// confirms a destructive action.
import { useTranslation } from 'react-i18next';
import { TriangleAlert } from 'lucide-react';
import { Button, Dialog, Heading, Modal, ModalOverlay } from 'react-aria-components';
import type { ConfirmRequest } from '../layout/confirm';
import { UiLocale } from './locale';

export interface ConfirmDialogProps {
  request: ConfirmRequest | null;
  onSettle: (confirmed: boolean) => void;
}

export function ConfirmDialog({ request, onSettle }: ConfirmDialogProps) {
  const { t } = useTranslation();
  return (
    <UiLocale>
      <ModalOverlay className="vm-overlay" isOpen={request !== null} onOpenChange={(open) => !open && onSettle(false)} isKeyboardDismissDisabled={false}>
        <Modal className="vm-modal vm-modal--sm">
          <Dialog className="vm-dialog-panel" role="alertdialog" data-testid="confirm-dialog">
            {request && (
              <>
                <div className="vm-dialog-panel__head vm-dialog-panel__head--start">
                  {request.destructive && <TriangleAlert className="vm-message__icon--danger" size={20} aria-hidden="true" />}
                  <Heading slot="title" className="vm-dialog-panel__title">
                    {request.title}
                  </Heading>
                </div>
                {request.description && <div className="vm-dialog-panel__description">{request.description}</div>}
                <div className="vm-dialog-panel__actions">
                  <Button className="vm-btn" onPress={() => onSettle(false)} autoFocus>
                    {request.cancelLabel ?? t('layout.confirm.cancel')}
                  </Button>
                  <Button className={`vm-btn ${request.destructive ? 'vm-btn--danger' : 'vm-btn--primary'}`} onPress={() => onSettle(true)}>
                    {request.confirmLabel ?? t('layout.confirm.confirm')}
                  </Button>
                </div>
              </>
            )}
          </Dialog>
        </Modal>
      </ModalOverlay>
    </UiLocale>
  );
}
