// A panel that opens from its trigger: focus moves in, Escape or an outside click closes it,
// and focus goes back to the trigger.
import type { ReactNode } from 'react';
import { Button, Dialog as AriaDialog, DialogTrigger, Popover as AriaPopover } from 'react-aria-components';

export interface PopoverProps {
  /** What the trigger button shows. */
  label: ReactNode;
  triggerClass?: string;
  /** The trigger's accessible name when its content is only an icon or initials. */
  triggerLabel?: string;
  /** Which edge of the trigger the panel lines up with (start or end, in reading order). */
  align?: 'start' | 'end';
  panelClass?: string;
  /** The panel's accessible name; defaults to the trigger's. */
  panelLabel?: string;
  testId?: string;
  children: (close: () => void) => ReactNode;
}

export function Popover({ label, triggerClass = 'vm-btn', triggerLabel, align = 'start', panelClass = '', panelLabel, testId, children }: PopoverProps) {
  return (
    <DialogTrigger>
      <Button className={triggerClass} aria-label={triggerLabel} data-testid={testId}>
        {label}
      </Button>
      <AriaPopover className={`vm-popover-panel ${panelClass}`} placement={align === 'end' ? 'bottom end' : 'bottom start'} offset={6}>
        <AriaDialog className="vm-popover-panel__dialog" aria-label={panelLabel ?? triggerLabel}>
          {({ close }) => children(close)}
        </AriaDialog>
      </AriaPopover>
    </DialogTrigger>
  );
}
