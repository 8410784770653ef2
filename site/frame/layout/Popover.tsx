// A small disclosure panel: opens under its trigger, closes on Escape, outside click or choice.
import { useEffect, useId, useRef, useState, type ReactNode } from 'react';

export interface PopoverProps {
  label: ReactNode;
  triggerClass?: string;
  triggerLabel?: string;
  align?: 'start' | 'end';
  panelClass?: string;
  testId?: string;
  children: (close: () => void) => ReactNode;
}

export function Popover({ label, triggerClass = 'vm-btn', triggerLabel, align = 'start', panelClass = '', testId, children }: PopoverProps) {
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  const trigger = useRef<HTMLButtonElement>(null);
  const id = useId();
  useEffect(() => {
    if (!open) return undefined;
    const onDown = (e: PointerEvent) => {
      if (root.current && !root.current.contains(e.target as Node)) setOpen(false);
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key === 'Escape') {
        setOpen(false);
        trigger.current?.focus();
      }
    };
    document.addEventListener('pointerdown', onDown);
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('pointerdown', onDown);
      document.removeEventListener('keydown', onKey);
    };
  }, [open]);
  const close = () => {
    setOpen(false);
    trigger.current?.focus();
  };
  return (
    <div className="vm-popover" ref={root}>
      <button
        ref={trigger}
        type="button"
        className={triggerClass}
        aria-expanded={open}
        aria-controls={id}
        aria-label={triggerLabel}
        data-testid={testId}
        onClick={() => setOpen((o) => !o)}
      >
        {label}
      </button>
      {open && (
        <div id={id} className={`vm-popover__panel vm-popover__panel--${align} ${panelClass}`}>
          {children(close)}
        </div>
      )}
    </div>
  );
}
