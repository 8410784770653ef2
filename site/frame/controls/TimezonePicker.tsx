import { useId, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useQuery } from '@tanstack/react-query';
import { getTimezonesQuery } from '../api/catalogue.gen';
import { filterZones } from './logic';

export interface TimezonePickerProps {
  value: string | null;
  onChange: (zone: string) => void;
  label?: string;
  /** The zone list; read from the service when not given. */
  zones?: readonly string[];
}

/** The zone names of the service's answer (a list of names, or of {name}). */
export function zoneNames(data: unknown): string[] {
  const list = Array.isArray(data) ? data : (data as { timezones?: unknown } | null)?.timezones;
  if (!Array.isArray(list)) return [];
  return list.map((z) => (typeof z === 'string' ? z : (z as { name?: unknown })?.name)).filter((z): z is string => typeof z === 'string');
}

export function TimezonePicker({ value, onChange, label, zones }: TimezonePickerProps) {
  const { t } = useTranslation();
  const [search, setSearch] = useState('');
  const [open, setOpen] = useState(false);
  const listId = useId();
  const fetched = useQuery({ ...getTimezonesQuery(), enabled: zones === undefined, staleTime: Infinity });
  const all = useMemo(() => (zones ? [...zones] : zoneNames(fetched.data)), [zones, fetched.data]);
  const shown = filterZones(all, search, value);

  return (
    <div className="vm-field" style={{ position: 'relative' }}>
      {label ? <span className="vm-field__label">{label}</span> : null}
      <button type="button" className="vm-button vm-input--ltr" aria-haspopup="listbox" aria-expanded={open} onClick={() => setOpen(!open)}>
        {value ?? t('inputs.timezonePlaceholder')}
      </button>
      {open ? (
        <div className="vm-listbox" style={{ insetBlockStart: '100%' }}>
          <input
            className="vm-input"
            type="search"
            autoFocus
            placeholder={t('inputs.timezoneSearch')}
            aria-controls={listId}
            value={search}
            onChange={(e) => setSearch(e.target.value)}
            onKeyDown={(e) => e.key === 'Escape' && setOpen(false)}
          />
          <ul id={listId} role="listbox" style={{ listStyle: 'none', margin: 0, padding: 0 }}>
            {shown.length === 0 ? <li>{t('inputs.timezoneNone')}</li> : null}
            {shown.map((zone) => (
              <li
                key={zone}
                role="option"
                dir="ltr"
                aria-selected={zone === value}
                onClick={() => {
                  onChange(zone);
                  setOpen(false);
                  setSearch('');
                }}
              >
                {zone}
              </li>
            ))}
          </ul>
        </div>
      ) : null}
    </div>
  );
}
