// The list's search box: what is typed shows at once, the address (and so the request)
// follows after a pause in typing; Escape clears it.
import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Search, X } from 'lucide-react';

export const SEARCH_DEBOUNCE_MS = 300;

export interface SearchBoxProps {
  value: string;
  onChange: (value: string) => void;
  label?: string;
  placeholder?: string;
  debounceMs?: number;
}

export function SearchBox({ value, onChange, label, placeholder, debounceMs = SEARCH_DEBOUNCE_MS }: SearchBoxProps) {
  const { t } = useTranslation();
  const [text, setText] = useState(value);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const latest = useRef(onChange);
  latest.current = onChange;
  // The address changed from elsewhere (back button, clear filters): show what it holds.
  useEffect(() => setText(value), [value]);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  const push = (next: string, wait: number) => {
    if (timer.current) clearTimeout(timer.current);
    if (wait === 0) latest.current(next.trim());
    else timer.current = setTimeout(() => latest.current(next.trim()), wait);
  };
  return (
    <div className="vm-searchbox">
      <Search size={16} aria-hidden="true" className="vm-searchbox__icon" />
      <input
        type="search"
        className="vm-input vm-searchbox__input"
        aria-label={label ?? t('ui.filters.search')}
        placeholder={placeholder ?? t('ui.filters.searchPlaceholder')}
        value={text}
        onChange={(e) => {
          setText(e.target.value);
          push(e.target.value, debounceMs);
        }}
        onKeyDown={(e) => {
          if (e.key === 'Enter') push(text, 0);
          if (e.key === 'Escape' && text) {
            e.preventDefault();
            setText('');
            push('', 0);
          }
        }}
      />
      {text && (
        <button type="button" className="vm-icon-btn vm-searchbox__clear" aria-label={t('ui.filters.clearSearch')} onClick={() => (setText(''), push('', 0))}>
          <X size={14} aria-hidden="true" />
        </button>
      )}
    </div>
  );
}
