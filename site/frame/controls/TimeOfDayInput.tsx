import { useEffect, useId, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { parseTimeOfDay } from '../format/parse';
import { formatTimeText } from '../format/datetime';
import { shiftTime, timeOptions } from './logic';
import { FieldLabel } from './FieldLabel';

export interface TimeOfDayInputProps {
  /** "HH:MM" or null. */
  value: string | null;
  onChange: (value: string) => void;
  label?: string;
  step?: number;
  /** Show 13:30 rather than 01:30 PM. */
  hour24?: boolean;
  id?: string;
  disabled?: boolean;
}

export function TimeOfDayInput({ value, onChange, label, step = 15, hour24 = false, id, disabled }: TimeOfDayInputProps) {
  const { t, i18n } = useTranslation();
  const lang = i18n.language?.startsWith('ar') ? 'ar' : 'en';
  const show = (v: string | null) => (v === null ? '' : hour24 ? v : formatTimeText(v, { lang }));
  const [text, setText] = useState(show(value));
  const [open, setOpen] = useState(false);
  const [active, setActive] = useState<string | null>(value);
  const [unreadable, setUnreadable] = useState<string | null>(null);
  const listId = useId();
  const inputId = id ?? `${listId}-input`;
  const options = useMemo(() => timeOptions(step), [step]);
  const listRef = useRef<HTMLUListElement>(null);

  useEffect(() => {
    setText(show(value));
    setActive(value);
    setUnreadable(null);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [value, lang, hour24]);

  function commit(next: string | null): void {
    if (next === null) return;
    setUnreadable(null);
    setText(show(next));
    setOpen(false);
    if (next !== value) onChange(next);
  }

  function commitTyped(): void {
    if (text.trim() === '' || text === show(value)) return;
    const parsed = parseTimeOfDay(text);
    // Unreadable text stays in the box with a message; nothing is sent.
    if (parsed === null) setUnreadable(text);
    else commit(parsed);
  }

  function move(delta: number): void {
    const next = shiftTime(active ?? parseTimeOfDay(text) ?? value, delta);
    setActive(next);
    setText(show(next));
    setOpen(true);
    listRef.current?.querySelector(`[data-value="${next}"]`)?.scrollIntoView?.({ block: 'nearest' });
  }

  function onKeyDown(e: KeyboardEvent<HTMLInputElement>): void {
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      move(e.key === 'ArrowDown' ? step : -step);
    } else if (e.key === 'PageDown' || e.key === 'PageUp') {
      e.preventDefault();
      move(e.key === 'PageDown' ? 60 : -60);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      const typed = parseTimeOfDay(text);
      if (typed !== null) commit(typed);
      else if (open && active) commit(active);
      else commitTyped();
    } else if (e.key === 'Escape') {
      if (open) setOpen(false);
      else {
        setText(show(value));
        setUnreadable(null);
      }
    }
  }

  const errorId = `${listId}-error`;
  return (
    <div className="vm-field" style={{ position: 'relative' }}>
      <FieldLabel htmlFor={inputId}>{label}</FieldLabel>
      <input
        id={inputId}
        className="vm-input vm-input--ltr"
        role="combobox"
        aria-expanded={open}
        aria-controls={listId}
        aria-invalid={unreadable !== null}
        aria-describedby={unreadable !== null ? errorId : undefined}
        inputMode="text"
        autoComplete="off"
        placeholder={t('timePicker.placeholder')}
        disabled={disabled}
        value={text}
        onChange={(e) => {
          setText(e.target.value);
          setOpen(true);
        }}
        onFocus={() => setOpen(true)}
        onBlur={() => {
          setOpen(false);
          commitTyped();
        }}
        onKeyDown={onKeyDown}
      />
      {open ? (
        <ul id={listId} ref={listRef} role="listbox" className="vm-listbox" style={{ insetBlockStart: '100%' }}>
          {options.map((o) => (
            <li
              key={o}
              role="option"
              data-value={o}
              aria-selected={o === active}
              onMouseDown={(e) => {
                e.preventDefault();
                commit(o);
              }}
            >
              {show(o)}
            </li>
          ))}
        </ul>
      ) : null}
      {unreadable !== null ? (
        <p id={errorId} className="vm-field__error" role="alert">
          {t('inputs.timeUnreadable', { text: unreadable })}
        </p>
      ) : null}
    </div>
  );
}
