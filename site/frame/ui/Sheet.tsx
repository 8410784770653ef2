// A side sheet: a modal panel on the inline-end edge (left in Arabic) for a record's detail
// or editor beside its list. Same focus rules as a dialog.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { X } from 'lucide-react';
import { Button, Dialog as AriaDialog, Heading, Modal, ModalOverlay } from 'react-aria-components';

export interface SheetProps {
  title: ReactNode;
  description?: ReactNode;
  isOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
  children: ReactNode | ((close: () => void) => ReactNode);
  /** The sheet's foot, given the close function (save and cancel, say). */
  footer?: (close: () => void) => ReactNode;
  width?: 'md' | 'lg';
  testId?: string;
}

export function Sheet({ title, description, isOpen, onOpenChange, children, footer, width = 'md', testId }: SheetProps) {
  const { t } = useTranslation();
  return (
    <ModalOverlay className="vm-overlay vm-overlay--sheet" isOpen={isOpen} onOpenChange={onOpenChange} isDismissable>
      <Modal className={`vm-sheet vm-sheet--${width}`}>
        <AriaDialog className="vm-sheet__panel" data-testid={testId}>
          {({ close }) => (
            <>
              <div className="vm-sheet__head">
                <div>
                  <Heading slot="title" className="vm-dialog-panel__title">
                    {title}
                  </Heading>
                  {description && <p className="vm-dialog-panel__description">{description}</p>}
                </div>
                <Button className="vm-icon-btn" onPress={close} aria-label={t('ui.dialog.close')}>
                  <X size={18} aria-hidden="true" />
                </Button>
              </div>
              <div className="vm-sheet__body">{typeof children === 'function' ? children(close) : children}</div>
              {footer && <div className="vm-sheet__foot">{footer(close)}</div>}
            </>
          )}
        </AriaDialog>
      </Modal>
    </ModalOverlay>
  );
}
