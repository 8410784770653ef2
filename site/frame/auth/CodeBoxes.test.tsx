// @vitest-environment jsdom
import { cleanup, createEvent, fireEvent, render, screen } from '@testing-library/react';
import { I18nextProvider } from 'react-i18next';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createI18n } from '../i18n/i18n';
import { CodeBoxes } from './CodeBoxes';
import { emptyCode } from './code';

afterEach(cleanup);

// The boxes as the sign-up screen holds them: every change is kept, completions are counted.
function Harness({ onComplete, start = emptyCode() }: { onComplete: (code: string) => void; start?: string[] }) {
  const [boxes, setBoxes] = useState(start);
  return (
    <CodeBoxes
      boxes={boxes}
      onChange={(next, complete) => {
        setBoxes(next);
        if (complete) onComplete(next.join(''));
      }}
    />
  );
}

function setup(start?: string[]) {
  const onComplete = vi.fn();
  render(
    <I18nextProvider i18n={createI18n('en')}>
      <Harness onComplete={onComplete} start={start} />
    </I18nextProvider>,
  );
  const boxes = [1, 2, 3, 4, 5, 6].map((n) => screen.getByLabelText(`Digit ${n} of 6`) as HTMLInputElement);
  return { onComplete, boxes };
}

function paste(target: HTMLElement, text: string) {
  const event = createEvent.paste(target, { clipboardData: { getData: () => text } });
  fireEvent(target, event);
}

describe('code boxes', () => {
  it('hand on a pasted code once, whichever box it lands in', () => {
    for (const at of [0, 3]) {
      const { onComplete, boxes } = setup();
      paste(boxes[at]!, ' 12 34 56 ');
      expect(boxes.map((b) => b.value).join('')).toBe('123456');
      expect(onComplete.mock.calls).toEqual([['123456']]);
      cleanup();
    }
  });

  it('hand on a typed code once, at the sixth digit, and move the focus as digits arrive', () => {
    const { onComplete, boxes } = setup();
    '90817'.split('').forEach((d, i) => fireEvent.change(boxes[i]!, { target: { value: d } }));
    expect(document.activeElement).toBe(boxes[5]);
    expect(onComplete).not.toHaveBeenCalled();
    fireEvent.change(boxes[5]!, { target: { value: '٣' } });
    expect(onComplete.mock.calls).toEqual([['908173']]);
    // Changing a digit of a full code is not a new completion.
    fireEvent.change(boxes[2]!, { target: { value: '4' } });
    expect(boxes.map((b) => b.value).join('')).toBe('904173');
    expect(onComplete).toHaveBeenCalledTimes(1);
  });

  it('take the whole code the phone autofills into the first box', () => {
    const { onComplete, boxes } = setup();
    fireEvent.change(boxes[0]!, { target: { value: '654321' } });
    expect(onComplete.mock.calls).toEqual([['654321']]);
    expect(boxes[0]!.getAttribute('autocomplete')).toBe('one-time-code');
    expect(boxes.slice(1).map((b) => b.getAttribute('autocomplete'))).toEqual(['off', 'off', 'off', 'off', 'off']);
  });

  it('keep the new digit typed beside an old one, ignore letters, and step back on Backspace', () => {
    const { boxes } = setup(['1', '2', '', '', '', '']);
    fireEvent.change(boxes[1]!, { target: { value: '27' } });
    expect(boxes[1]!.value).toBe('7');
    fireEvent.change(boxes[2]!, { target: { value: 'x' } });
    expect(boxes[2]!.value).toBe('');
    fireEvent.keyDown(boxes[2]!, { key: 'Backspace' });
    expect(boxes.map((b) => b.value)).toEqual(['1', '', '', '', '', '']);
    expect(document.activeElement).toBe(boxes[1]);
  });
});
