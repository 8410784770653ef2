// A password input with its own show/hide button.
import { forwardRef, useState, type InputHTMLAttributes } from 'react';
import { useTranslation } from 'react-i18next';
import { Eye, EyeOff } from 'lucide-react';

export const PasswordInput = forwardRef<HTMLInputElement, Omit<InputHTMLAttributes<HTMLInputElement>, 'type'>>(
  function PasswordInput({ className, ...props }, ref) {
    const { t } = useTranslation();
    const [shown, setShown] = useState(false);
    const label = shown ? t('auth.login.hidePassword') : t('auth.login.showPassword');
    return (
      // The password reads left to right in both languages, so its button sits at that end too.
      <div className="vm-auth-password" dir="ltr">
        <input ref={ref} {...props} type={shown ? 'text' : 'password'} className={`vm-input vm-input--ltr ${className ?? ''}`} />
        <button type="button" className="vm-icon-btn vm-auth-password__toggle" aria-label={label} title={label} aria-pressed={shown} onClick={() => setShown((s) => !s)}>
          {shown ? <EyeOff size={16} aria-hidden="true" /> : <Eye size={16} aria-hidden="true" />}
        </button>
      </div>
    );
  },
);
