// A choice from a long list with a search box: typing narrows the list (by any part of the
// label or its keywords, ignoring case and accents), arrows move, Enter picks. Long lists
// render only the rows in view.
import type { ReactNode } from 'react';
import { ChevronDown } from 'lucide-react';
import { Button, ComboBox as AriaComboBox, FieldError, Input, Label, ListBox, ListBoxItem, ListLayout, Popover, Text, Virtualizer, useFilter, type Key } from 'react-aria-components';
import type { Option } from './Select';

export interface ComboBoxProps<V extends string> {
  label: ReactNode;
  hideLabel?: boolean;
  options: readonly Option<V>[];
  value: V | null;
  onChange: (value: V | null) => void;
  placeholder?: string;
  /** Shown in the list when nothing matches the search. */
  emptyText: string;
  error?: string;
  hint?: string;
  isDisabled?: boolean;
  testId?: string;
}

/** Lists longer than this render only the rows in view. */
export const VIRTUAL_FROM = 60;
const ROW_HEIGHT = 36;

export function ComboBox<V extends string>({ label, hideLabel, options, value, onChange, placeholder, emptyText, error, hint, isDisabled, testId }: ComboBoxProps<V>) {
  const { contains } = useFilter({ sensitivity: 'base' });
  // Keywords widen the search without showing in the box once an option is chosen.
  const keywords = new Map(options.filter((o) => o.keywords).map((o) => [o.label, o.keywords!]));
  const matches = (text: string, input: string) => contains(text, input) || contains(keywords.get(text) ?? '', input);
  const list = (
    <ListBox className="vm-options" items={options.map((o) => ({ ...o, id: o.value }))} renderEmptyState={() => <p className="vm-options__empty">{emptyText}</p>}>
      {(o) => (
        <ListBoxItem id={o.value} textValue={o.label} className="vm-option">
          <span>{o.label}</span>
          {o.hint && <span className="vm-muted vm-option__hint">{o.hint}</span>}
        </ListBoxItem>
      )}
    </ListBox>
  );
  return (
    <AriaComboBox
      className="vm-field vm-combobox"
      selectedKey={value}
      onSelectionChange={(key: Key | null) => onChange(key === null ? null : (String(key) as V))}
      defaultFilter={matches}
      menuTrigger="focus"
      isInvalid={!!error}
      isDisabled={isDisabled}
      data-testid={testId}
    >
      <Label className={hideLabel ? 'vm-visually-hidden' : 'vm-field__label'}>{label}</Label>
      <div className="vm-combobox__box">
        <Input className="vm-input vm-combobox__input" placeholder={placeholder} />
        <Button className="vm-combobox__toggle">
          <ChevronDown size={16} aria-hidden="true" />
        </Button>
      </div>
      {hint && <Text slot="description" className="vm-field__hint">{hint}</Text>}
      <FieldError className="vm-field__error">{error}</FieldError>
      <Popover className="vm-popover-panel vm-listbox-panel" offset={4}>
        {options.length < VIRTUAL_FROM ? list : (
          <Virtualizer layout={ListLayout} layoutOptions={{ rowHeight: ROW_HEIGHT }}>
            {list}
          </Virtualizer>
        )}
      </Popover>
    </AriaComboBox>
  );
}
