// The row of filters above a list: search, choices and the period, with "Clear filters" while
// the list is narrowed. The values live in the address through the screen's search schema.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { FilterX } from 'lucide-react';

export interface FilterBarProps {
  children: ReactNode;
  /** The list is narrowed (the schema's `filtered`); shows the clear button. */
  filtered?: boolean;
  onClear?: () => void;
  /** Things at the end of the bar: the export button, a view switch. */
  end?: ReactNode;
}

export function FilterBar({ children, filtered, onClear, end }: FilterBarProps) {
  const { t } = useTranslation();
  return (
    <div className="vm-filterbar" role="search">
      <div className="vm-filterbar__filters">
        {children}
        {filtered && onClear && (
          <button type="button" className="vm-btn vm-btn--ghost vm-btn--sm" onClick={onClear}>
            <FilterX size={14} aria-hidden="true" />
            {t('ui.filters.clear')}
          </button>
        )}
      </div>
      {end && <div className="vm-filterbar__end">{end}</div>}
    </div>
  );
}
