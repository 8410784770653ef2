// Six one-digit boxes for the WhatsApp code. Typing moves on, Backspace moves back, a paste
// or the phone's autofill spreads over the boxes; a completed code is handed on once.
import { forwardRef, useImperativeHandle, useRef, type ClipboardEvent, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { CODE_LENGTH, spreadDigits } from './code';

export interface CodeBoxesHandle {
  focus(index?: number): void;
}

export interface CodeBoxesProps {
  boxes: string[];
  /** Every change of the boxes; `complete` when this change filled the sixth one. */
  onChange: (boxes: string[], complete: boolean) => void;
  invalid?: boolean;
  describedBy?: string;
}

export const CodeBoxes = forwardRef<CodeBoxesHandle, CodeBoxesProps>(function CodeBoxes({ boxes, onChange, invalid, describedBy }, ref) {
  const { t } = useTranslation();
  const inputs = useRef<(HTMLInputElement | null)[]>([]);

  useImperativeHandle(ref, () => ({ focus: (index = 0) => inputs.current[index]?.focus() }), []);

  function apply(at: number, text: string) {
    const { boxes: next, focus } = spreadDigits(boxes, at, text);
    // Typing a digit over the same digit changes nothing but still moves on.
    if (next.some((d, i) => d !== boxes[i])) onChange(next, next.every((d) => d !== '') && boxes.some((d) => d === ''));
    inputs.current[focus]?.focus();
  }

  function typed(at: number, value: string) {
    if (value === '') {
      const next = [...boxes];
      next[at] = '';
      onChange(next, false);
      return;
    }
    // With the caret beside the digit already there, the box holds both: keep the new one.
    const old = boxes[at] ?? '';
    const text = value.length === 2 && old !== '' && value.includes(old) ? value.replace(old, '') : value;
    apply(at, text);
  }

  function keyDown(at: number, event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === 'Backspace' && boxes[at] === '' && at > 0) {
      event.preventDefault();
      const next = [...boxes];
      next[at - 1] = '';
      onChange(next, false);
      inputs.current[at - 1]?.focus();
    } else if (event.key === 'ArrowLeft' && at > 0) {
      event.preventDefault();
      inputs.current[at - 1]?.focus();
    } else if (event.key === 'ArrowRight' && at < CODE_LENGTH - 1) {
      event.preventDefault();
      inputs.current[at + 1]?.focus();
    }
  }

  function pasted(at: number, event: ClipboardEvent<HTMLInputElement>) {
    event.preventDefault();
    apply(at, event.clipboardData.getData('text'));
  }

  return (
    <div className="vm-code" dir="ltr" role="group" aria-describedby={describedBy}>
      {boxes.map((digit, i) => (
        <input
          key={i}
          ref={(el) => {
            inputs.current[i] = el;
          }}
          className="vm-input vm-code__box"
          type="text"
          inputMode="numeric"
          pattern="[0-9]*"
          autoComplete={i === 0 ? 'one-time-code' : 'off'}
          name={i === 0 ? 'code' : undefined}
          aria-label={t('signup.code.digit', { n: i + 1, total: CODE_LENGTH })}
          aria-invalid={invalid ? true : undefined}
          value={digit}
          onChange={(e) => typed(i, e.target.value)}
          onKeyDown={(e) => keyDown(i, e)}
          onPaste={(e) => pasted(i, e)}
          onFocus={(e) => e.target.select()}
        />
      ))}
    </div>
  );
});
