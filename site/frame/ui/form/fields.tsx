// Form fields for figures, dates, choices and pictures. Each keeps what it cannot read to
// itself: the message shows under it and the form refuses to send until it is fixed.
import { useId, useMemo, type ReactNode } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { getTimezonesQuery } from '../../api/catalogue.gen';
import { zoneNames } from '../../controls/TimezonePicker';
import { ComboBox } from '../ComboBox';
import { NumberInput } from '../../controls/NumberInput';
import { ImageUpload, type UploadResult } from '../../api/upload';
import { unitsToPiastres } from '../../format';
import { DatePicker, DateRangePicker, type DateRange } from '../DatePicker';
import { Select, type Option } from '../Select';
import { Switch } from '../Switch';
import { FieldLabelText, useBoundField } from './FormField';

interface FigureProps {
  name: string;
  label: ReactNode;
  min?: number;
  max?: number;
  /** May the field be left empty (sent as null)? */
  allowEmpty?: boolean;
  showSteppers?: boolean;
}

/** The shared number control bound to a form value, with a conversion between what is typed and what is kept. */
function BoundNumber({ name, label, decimals, step, unit, toShown, toKept, min, max, allowEmpty, showSteppers }: FigureProps & { decimals: number; step?: number; unit?: string; toShown: (v: number) => number; toKept: (v: number) => number }) {
  const { field, fieldState, kit } = useBoundField(name);
  const id = useId();
  const kept = typeof field.value === 'number' && Number.isFinite(field.value) ? field.value : null;
  return (
    <NumberInput
      id={id}
      label={<FieldLabelText label={label} unsaved={fieldState.isDirty} />}
      value={kept === null ? null : toShown(kept)}
      onChange={(v) => field.onChange(v === null ? null : toKept(v))}
      onProblem={(message) => kit?.setProblem(name, message)}
      inputRef={field.ref}
      error={fieldState.error?.message}
      decimals={decimals}
      step={step}
      unit={unit}
      min={min === undefined ? undefined : toShown(min)}
      max={max === undefined ? undefined : toShown(max)}
      allowEmpty={allowEmpty}
      showSteppers={showSteppers}
    />
  );
}

const same = (v: number) => v;

/** A plain number (whole numbers with decimals 0). */
export function NumberField(props: FigureProps & { decimals?: number; step?: number; unit?: string }) {
  return <BoundNumber {...props} decimals={props.decimals ?? 0} toShown={same} toKept={same} />;
}

/** An amount typed in pounds and kept in piastres; min and max are piastres too. */
export function MoneyField(props: FigureProps) {
  return <BoundNumber {...props} decimals={2} step={1} toShown={(p) => p / 100} toKept={unitsToPiastres} />;
}

/** A rate typed as a percentage (14) and kept as a fraction (0.14); min and max are fractions. */
export function PercentField(props: FigureProps) {
  return <BoundNumber {...props} decimals={2} step={1} unit=" %" toShown={(r) => Math.round(r * 10_000) / 100} toKept={(p) => Math.round(p * 100) / 10_000} />;
}

/** A stock quantity to thousandths in its unit. */
export function QuantityField(props: FigureProps & { unit: string }) {
  return <BoundNumber {...props} decimals={3} step={1} unit={` ${props.unit}`} toShown={same} toKept={same} />;
}

export function DateField({ name, label, min, max, hint }: { name: string; label: ReactNode; min?: string; max?: string; hint?: string }) {
  const { field, fieldState, kit } = useBoundField(name);
  return (
    <DatePicker
      label={<FieldLabelText label={label} unsaved={fieldState.isDirty} />}
      value={typeof field.value === 'string' ? field.value : null}
      onChange={field.onChange}
      onProblem={(message) => kit?.setProblem(name, message)}
      error={fieldState.error?.message}
      min={min}
      max={max}
      hint={hint}
    />
  );
}

export function DateRangeField({ name, label, min, max }: { name: string; label: ReactNode; min?: string; max?: string }) {
  const { field, fieldState, kit } = useBoundField(name);
  return (
    <DateRangePicker
      label={<FieldLabelText label={label} unsaved={fieldState.isDirty} />}
      value={(field.value as DateRange | null) ?? null}
      onChange={field.onChange}
      onProblem={(message) => kit?.setProblem(name, message)}
      error={fieldState.error?.message}
      min={min}
      max={max}
    />
  );
}

export function SelectField<V extends string>({ name, label, options, placeholder }: { name: string; label: ReactNode; options: readonly Option<V>[]; placeholder?: string }) {
  const { field, fieldState } = useBoundField(name);
  return (
    <Select
      label={<FieldLabelText label={label} unsaved={fieldState.isDirty} />}
      options={options}
      value={(field.value as V | null) ?? null}
      onChange={field.onChange}
      placeholder={placeholder}
      error={fieldState.error?.message}
    />
  );
}

export function SwitchField({ name, label }: { name: string; label: ReactNode }) {
  const { field, fieldState } = useBoundField(name);
  return (
    <div className="vm-field">
      <Switch isSelected={field.value === true} onChange={field.onChange}>
        <FieldLabelText label={label} unsaved={fieldState.isDirty} />
      </Switch>
      {fieldState.error?.message && <p className="vm-field__error">{fieldState.error.message}</p>}
    </div>
  );
}

/** A picture kept as its address; the upload checks type and size before anything is sent. */
export function ImageField({ name, label, upload, refreshPrefixes }: { name: string; label: string; upload: (file: File) => Promise<UploadResult>; refreshPrefixes?: readonly string[] }) {
  const { field, fieldState } = useBoundField(name);
  return (
    <div className="vm-field">
      <ImageUpload label={label} value={typeof field.value === 'string' ? field.value : null} upload={upload} onUploaded={field.onChange} refreshPrefixes={refreshPrefixes} />
      {fieldState.isDirty && <FieldLabelText label="" unsaved />}
      {fieldState.error?.message && <p className="vm-field__error">{fieldState.error.message}</p>}
    </div>
  );
}

/** A time zone of the service's list, searchable by any part of its name. */
export function TimezoneField({ name, label, hint }: { name: string; label: ReactNode; hint?: string }) {
  const { t } = useTranslation();
  const { field, fieldState } = useBoundField(name);
  const zones = useQuery({ ...getTimezonesQuery(), staleTime: Infinity });
  const current = typeof field.value === 'string' ? field.value : null;
  const options = useMemo(() => {
    const names = zoneNames(zones.data);
    // The saved zone stays choosable while the list loads.
    if (current && !names.includes(current)) names.unshift(current);
    return names.map((zone) => ({ value: zone, label: zone }));
  }, [zones.data, current]);
  return (
    <ComboBox
      label={<FieldLabelText label={label} unsaved={fieldState.isDirty} />}
      options={options}
      value={current}
      onChange={(zone) => field.onChange(zone ?? current)}
      emptyText={t('inputs.timezoneNone')}
      error={fieldState.error?.message}
      hint={hint}
    />
  );
}
