// A shop's logo: PNG, JPEG, WebP or SVG up to 5 MB, checked before anything is sent. The
// owner of the field decides what a chosen file does (upload at once, or keep it until the
// shop exists).
import { useEffect, useId, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { ImagePlus, Trash2 } from 'lucide-react';
import { mediaUrl } from '../../frame/api/media';
import { MAX_IMAGE_BYTES } from '../../frame/api/upload';

export const LOGO_TYPES = 'image/png,image/jpeg,image/webp,image/svg+xml';

export function logoProblem(file: Pick<File, 'type' | 'size'>): 'logoKinds' | 'logoTooLarge' | null {
  if (!LOGO_TYPES.split(',').includes(file.type)) return 'logoKinds';
  if (file.size > MAX_IMAGE_BYTES) return 'logoTooLarge';
  return null;
}

export interface LogoFieldProps {
  /** The stored logo's address. */
  url: string | null;
  /** A chosen file not sent yet, shown in place of the stored logo. */
  pending?: File | null;
  onFile: (file: File) => void | Promise<void>;
  onRemove?: () => void | Promise<void>;
  busy?: boolean;
}

export function LogoField({ url, pending, onFile, onRemove, busy }: LogoFieldProps) {
  const { t } = useTranslation();
  const id = useId();
  const input = useRef<HTMLInputElement>(null);
  const [problem, setProblem] = useState<string | null>(null);
  const [preview, setPreview] = useState<string | null>(null);

  useEffect(() => {
    if (!pending) {
      setPreview(null);
      return undefined;
    }
    const object = URL.createObjectURL(pending);
    setPreview(object);
    return () => URL.revokeObjectURL(object);
  }, [pending]);

  const shown = preview ?? mediaUrl(url);
  return (
    <div className="vm-field vm-logo-field">
      <span className="vm-field__label" id={`${id}-label`}>
        {t('admin.orgDialog.logo')}
      </span>
      <div className="vm-logo-field__row">
        <div className="vm-logo-field__tile" aria-hidden={!shown}>
          {shown ? <img src={shown} alt={t('admin.orgDialog.logo')} /> : <ImagePlus size={22} aria-hidden="true" />}
        </div>
        <div className="vm-logo-field__actions">
          <button type="button" className="vm-btn vm-btn--sm" disabled={busy} onClick={() => input.current?.click()} aria-describedby={`${id}-hint`}>
            {t('admin.orgDialog.logoUpload')}
          </button>
          {shown && onRemove && (
            <button type="button" className="vm-btn vm-btn--sm vm-btn--ghost" disabled={busy} onClick={() => void onRemove()}>
              <Trash2 size={14} aria-hidden="true" />
              {t('admin.orgDialog.logoRemove')}
            </button>
          )}
        </div>
      </div>
      <p className="vm-field__hint" id={`${id}-hint`}>
        {t('admin.orgDialog.logoHint')}
      </p>
      {problem && (
        <p className="vm-field__error" role="alert">
          {problem}
        </p>
      )}
      <input
        ref={input}
        type="file"
        accept={LOGO_TYPES}
        hidden
        aria-labelledby={`${id}-label`}
        onChange={(e) => {
          const file = e.target.files?.[0];
          e.target.value = '';
          if (!file) return;
          const why = logoProblem(file);
          setProblem(why ? t(`admin.orgDialog.${why}`) : null);
          if (!why) void onFile(file);
        }}
      />
    </div>
  );
}
