import type { ReactNode } from 'react';
import { Switch as AriaSwitch } from 'react-aria-components';

export interface SwitchProps {
  children: ReactNode;
  isSelected: boolean;
  onChange: (selected: boolean) => void;
  isDisabled?: boolean;
}

export function Switch({ children, isSelected, onChange, isDisabled }: SwitchProps) {
  return (
    <AriaSwitch className="vm-switch" isSelected={isSelected} onChange={onChange} isDisabled={isDisabled}>
      <span className="vm-switch__track" aria-hidden="true">
        <span className="vm-switch__thumb" />
      </span>
      {children}
    </AriaSwitch>
  );
}
