// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { I18nextProvider } from 'react-i18next';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ReactNode } from 'react';
import { BilingualField, LanguageToggle, NumberInput, PhoneInput, TimeOfDayInput, TimeRangeInput } from './index';
import { createI18n } from '../i18n/i18n';
import { installPhoneCanonical } from '../format/context';
import { referencePhoneCanonical } from '../format/testing/intl-business-time';

beforeAll(() => installPhoneCanonical(referencePhoneCanonical));
afterEach(cleanup);

function inLanguage(lang: 'en' | 'ar', node: ReactNode) {
  return render(<I18nextProvider i18n={createI18n(lang)}>{node}</I18nextProvider>);
}

function type(input: HTMLElement, text: string) {
  fireEvent.focus(input);
  fireEvent.change(input, { target: { value: text } });
  fireEvent.blur(input);
}

describe('time of day control', () => {
  it.each([
    ['en', '930', '09:30'],
    ['ar', '٩:٣٠ م', '21:30'],
    ['en', '12 am', '00:00'],
  ] as const)('in %s reads %s as %s', (lang, text, expected) => {
    const onChange = vi.fn();
    inLanguage(lang, <TimeOfDayInput value={null} onChange={onChange} label="Opens" />);
    type(screen.getByRole('combobox'), text);
    expect(onChange).toHaveBeenCalledWith(expected);
  });

  it('keeps unreadable text, says so and sends nothing', () => {
    const onChange = vi.fn();
    inLanguage('en', <TimeOfDayInput value="09:00" onChange={onChange} />);
    const box = screen.getByRole('combobox') as HTMLInputElement;
    type(box, '9:75');
    expect(onChange).not.toHaveBeenCalled();
    expect(box.value).toBe('9:75');
    expect(screen.getByRole('alert').textContent).toBe('Couldn\'t read “9:75”. Type it like 9:30, 930 or 9:30 pm.');
    fireEvent.keyDown(box, { key: 'Escape' });
    expect(box.value).toBe('09:00 AM');
  });

  it('moves by a step or an hour from the keyboard and picks with Enter', () => {
    const onChange = vi.fn();
    inLanguage('en', <TimeOfDayInput value="09:00" onChange={onChange} step={15} hour24 />);
    const box = screen.getByRole('combobox') as HTMLInputElement;
    fireEvent.focus(box);
    fireEvent.keyDown(box, { key: 'ArrowDown' });
    fireEvent.keyDown(box, { key: 'PageDown' });
    fireEvent.keyDown(box, { key: 'ArrowUp' });
    fireEvent.keyDown(box, { key: 'ArrowUp' });
    expect(box.value).toBe('09:45');
    fireEvent.keyDown(box, { key: 'Enter' });
    expect(onChange).toHaveBeenCalledWith('09:45');
  });
});

describe('time range control', () => {
  it('says an overnight range ends the next day and offers the likely end', () => {
    const onChange = vi.fn();
    inLanguage('en', <TimeRangeInput start="09:00" end="08:00" onChange={onChange} />);
    expect(screen.getByText("That's 23h 00m, overnight.", { exact: false })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'End at 08:00 PM instead' }));
    expect(onChange).toHaveBeenCalledWith({ start: '09:00', end: '20:00' });
  });

  it('refuses equal times and ranges over the limit', () => {
    inLanguage('en', <TimeRangeInput start="08:00" end="08:00" onChange={() => undefined} />);
    expect(screen.getByRole('alert').textContent).toBe("It can't start and end at the same time.");
    cleanup();
    inLanguage('en', <TimeRangeInput start="18:00" end="06:00" limitMinutes={600} onChange={() => undefined} />);
    expect(screen.getByRole('alert').textContent).toBe('Longer than 10h 00m');
  });
});

describe('number control', () => {
  it('says what is wrong and keeps the value', () => {
    const onChange = vi.fn();
    inLanguage('en', <NumberInput value={5} onChange={onChange} min={0} max={60} unit=" min" />);
    const box = screen.getByRole('textbox');
    type(box, '5x');
    expect(screen.getByRole('alert').textContent).toBe('“5x” isn\'t a number');
    expect(onChange).not.toHaveBeenCalled();
    type(box, '75');
    expect(onChange).toHaveBeenCalledWith(75);
    expect(screen.getByRole('alert').textContent).toBe('Between 0 and 60 min');
    type(box, '');
    expect(screen.getByRole('alert').textContent).toBe('Needs a value');
  });
});

describe('phone control', () => {
  it.each([
    ['0101234567', 'Too short: an Egyptian mobile is 11 digits, like 010 1234 5678.'],
    ['01612345678901234', 'Egyptian mobiles start 010, 011, 012 or 015.'],
    ['9876543210987654321', 'Not a phone number. Type it like 010 1234 5678.'],
  ])('refuses %s', (text, message) => {
    const onChange = vi.fn();
    inLanguage('en', <PhoneInput value={null} onChange={onChange} />);
    type(screen.getByRole('textbox'), text);
    expect(screen.getByRole('alert').textContent).toBe(message);
    expect(onChange).not.toHaveBeenCalled();
  });

  it('accepts a local number and sends its canonical form', () => {
    const onChange = vi.fn();
    inLanguage('en', <PhoneInput value={null} onChange={onChange} />);
    type(screen.getByRole('textbox'), '٠١٠ ١٢٣٤ ٥٦٧٨');
    expect(onChange).toHaveBeenCalledWith('201012345678');
  });
});

describe('small controls', () => {
  it('labels the Arabic twin of a bilingual field and edits both sides', () => {
    const onChange = vi.fn();
    inLanguage('en', <BilingualField label="Name" value={{ name: 'Latte', name_translations: { ar: '' } }} onChange={onChange} />);
    const ar = screen.getByLabelText('Name (ع)');
    expect(ar.getAttribute('dir')).toBe('rtl');
    fireEvent.change(ar, { target: { value: 'لاتيه' } });
    expect(onChange).toHaveBeenCalledWith({ name: 'Latte', name_translations: { ar: 'لاتيه' } });
  });

  it.each([
    ['en', 'ع', 'ar'],
    ['ar', 'EN', 'en'],
  ] as const)('the language toggle in %s shows %s and is named in English either way', async (lang, mark, next) => {
    const onSwitch = vi.fn();
    inLanguage(lang, <LanguageToggle onSwitch={onSwitch} />);
    const button = screen.getByRole('button', { name: 'Switch language' });
    expect(button.querySelector('[data-mark]')?.getAttribute('data-mark')).toBe(mark);
    await act(async () => void fireEvent.click(button));
    expect(onSwitch).toHaveBeenCalledWith(next);
  });
});
