// A modal dialog: focus stays inside while it is open and goes back to what opened it;
// Escape and the close button dismiss it unless the caller says it may not be dismissed.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { X } from 'lucide-react';
import { Button, Dialog as AriaDialog, DialogTrigger, Heading, Modal, ModalOverlay } from 'react-aria-components';

export { DialogTrigger };

export interface DialogProps {
  title: ReactNode;
  /** A line under the title; it also describes the dialog to assistive technology. */
  description?: ReactNode;
  children?: ReactNode | ((close: () => void) => ReactNode);
  /** Buttons at the foot, given the close function. */
  actions?: (close: () => void) => ReactNode;
  /** Controlled use; inside a DialogTrigger leave both out. */
  isOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
  size?: 'sm' | 'md' | 'lg';
  /** A dialog with unsaved input may refuse outside clicks; Escape still asks the owner. */
  isDismissable?: boolean;
  role?: 'dialog' | 'alertdialog';
  testId?: string;
}

export function Dialog({ title, description, children, actions, isOpen, onOpenChange, size = 'md', isDismissable = true, role = 'dialog', testId }: DialogProps) {
  const { t } = useTranslation();
  return (
    <ModalOverlay className="vm-overlay" isOpen={isOpen} onOpenChange={onOpenChange} isDismissable={isDismissable && role !== 'alertdialog'}>
      <Modal className={`vm-modal vm-modal--${size}`}>
        <AriaDialog className="vm-dialog-panel" role={role} data-testid={testId}>
          {({ close }) => (
            <>
              <div className="vm-dialog-panel__head">
                <Heading slot="title" className="vm-dialog-panel__title">
                  {title}
                </Heading>
                {role === 'dialog' && (
                  <Button className="vm-icon-btn" onPress={close} aria-label={t('ui.dialog.close')}>
                    <X size={18} aria-hidden="true" />
                  </Button>
                )}
              </div>
              {description && <p className="vm-dialog-panel__description">{description}</p>}
              {children && <div className="vm-dialog-panel__body">{typeof children === 'function' ? children(close) : children}</div>}
              {actions && <div className="vm-dialog-panel__actions">{actions(close)}</div>}
            </>
          )}
        </AriaDialog>
      </Modal>
    </ModalOverlay>
  );
}
