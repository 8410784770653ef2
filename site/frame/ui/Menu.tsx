// A dropdown menu of actions: arrow keys move, Enter or Space choose, typing jumps to an item.
import type { ReactNode } from 'react';
import { Button, Menu as AriaMenu, MenuItem as AriaMenuItem, MenuTrigger, Popover, Separator, type Key } from 'react-aria-components';

export interface MenuAction {
  id: string;
  label: ReactNode;
  /** Plain text of the label, for type-ahead when the label is not text. */
  textValue?: string;
  icon?: ReactNode;
  destructive?: boolean;
  disabled?: boolean;
  /** A divider above this item. */
  separated?: boolean;
}

export interface DropdownMenuProps {
  label: ReactNode;
  triggerLabel?: string;
  triggerClass?: string;
  items: readonly MenuAction[];
  onAction: (id: string) => void;
  align?: 'start' | 'end';
  testId?: string;
}

export function DropdownMenu({ label, triggerLabel, triggerClass = 'vm-btn', items, onAction, align = 'start', testId }: DropdownMenuProps) {
  const disabled = items.filter((i) => i.disabled).map((i) => i.id);
  return (
    <MenuTrigger>
      <Button className={triggerClass} aria-label={triggerLabel} data-testid={testId}>
        {label}
      </Button>
      <Popover className="vm-popover-panel vm-menu" placement={align === 'end' ? 'bottom end' : 'bottom start'} offset={6}>
        <AriaMenu className="vm-menu__list" disabledKeys={disabled} onAction={(key: Key) => onAction(String(key))}>
          {items.flatMap((item) => {
            const entry = (
              <AriaMenuItem
                key={item.id}
                id={item.id}
                textValue={item.textValue ?? (typeof item.label === 'string' ? item.label : item.id)}
                className={`vm-menu__item${item.destructive ? ' vm-menu__item--danger' : ''}`}
              >
                {item.icon}
                <span>{item.label}</span>
              </AriaMenuItem>
            );
            return item.separated ? [<Separator key={`${item.id}-sep`} className="vm-menu__sep" />, entry] : [entry];
          })}
        </AriaMenu>
      </Popover>
    </MenuTrigger>
  );
}
