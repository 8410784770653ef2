export { TimeOfDayInput, type TimeOfDayInputProps } from './TimeOfDayInput';
export { TimeRangeInput, type TimeRangeInputProps } from './TimeRangeInput';
export { NumberInput, type NumberInputProps } from './NumberInput';
export { PhoneInput, type PhoneInputProps } from './PhoneInput';
export { TimezonePicker, type TimezonePickerProps } from './TimezonePicker';
export { BilingualField, type BilingualFieldProps, type BilingualValue } from './BilingualField';
export { LanguageToggle } from './LanguageToggle';
export { ThemeToggle } from './ThemeToggle';
export * from './logic';
