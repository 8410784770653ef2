import type { ReactNode } from 'react';
import { Check, Minus } from 'lucide-react';
import { Checkbox as AriaCheckbox } from 'react-aria-components';

export interface CheckboxProps {
  children?: ReactNode;
  /** The accessible name when there is no visible label (a table's row checkbox). */
  'aria-label'?: string;
  isSelected: boolean;
  isIndeterminate?: boolean;
  onChange: (selected: boolean) => void;
  isDisabled?: boolean;
  name?: string;
}

export function Checkbox({ children, isSelected, isIndeterminate, onChange, isDisabled, name, ...rest }: CheckboxProps) {
  return (
    <AriaCheckbox className="vm-check" isSelected={isSelected} isIndeterminate={isIndeterminate} onChange={onChange} isDisabled={isDisabled} name={name} aria-label={rest['aria-label']}>
      <span className="vm-check__box" aria-hidden="true">
        {isIndeterminate ? <Minus size={12} /> : isSelected ? <Check size={12} /> : null}
      </span>
      {children}
    </AriaCheckbox>
  );
}
