// A labelled choice of one value from a short list.
import type { ReactNode } from 'react';
import { ChevronDown } from 'lucide-react';
import { Button, FieldError, Label, ListBox, ListBoxItem, Popover, Select as AriaSelect, SelectValue, Text, type Key } from 'react-aria-components';

export interface Option<V extends string = string> {
  value: V;
  label: string;
  /** A second line or hint beside the label. */
  hint?: string;
  /** More words the searchable list matches the option by (not shown). */
  keywords?: string;
  disabled?: boolean;
}

export interface SelectProps<V extends string> {
  label: ReactNode;
  /** Keeps the label for assistive technology only (filter bars). */
  hideLabel?: boolean;
  options: readonly Option<V>[];
  value: V | null;
  onChange: (value: V) => void;
  placeholder?: string;
  error?: string;
  hint?: string;
  isDisabled?: boolean;
  name?: string;
  testId?: string;
}

export function Select<V extends string>({ label, hideLabel, options, value, onChange, placeholder, error, hint, isDisabled, name, testId }: SelectProps<V>) {
  return (
    <AriaSelect
      className="vm-field vm-select-field"
      selectedKey={value}
      onSelectionChange={(key: Key | null) => key !== null && onChange(String(key) as V)}
      placeholder={placeholder}
      isInvalid={!!error}
      isDisabled={isDisabled}
      disabledKeys={options.filter((o) => o.disabled).map((o) => o.value)}
      name={name}
      data-testid={testId}
    >
      <Label className={hideLabel ? 'vm-visually-hidden' : 'vm-field__label'}>{label}</Label>
      <Button className="vm-input vm-select-field__button">
        <SelectValue className="vm-truncate" />
        <ChevronDown size={16} aria-hidden="true" />
      </Button>
      {hint && <Text slot="description" className="vm-field__hint">{hint}</Text>}
      <FieldError className="vm-field__error">{error}</FieldError>
      <Popover className="vm-popover-panel vm-listbox-panel" offset={4}>
        <ListBox className="vm-options" items={options.map((o) => ({ ...o, id: o.value }))}>
          {(o) => (
            <ListBoxItem id={o.value} textValue={o.label} className="vm-option">
              <span>{o.label}</span>
              {o.hint && <span className="vm-muted vm-option__hint">{o.hint}</span>}
            </ListBoxItem>
          )}
        </ListBox>
      </Popover>
    </AriaSelect>
  );
}
