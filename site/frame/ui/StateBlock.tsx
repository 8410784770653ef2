// The states a panel that is not a table shows in place of its content: placeholders while it
// loads, a sentence with Retry when the read failed, and a short text when there is nothing.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { RotateCw } from 'lucide-react';

export function SkeletonLines({ count, testId }: { count: number; testId?: string }) {
  return (
    <div className="vm-state-lines" aria-busy="true" data-testid={testId}>
      {Array.from({ length: count }, (_, i) => (
        <span key={i} className="vm-skeleton vm-state-lines__line" />
      ))}
    </div>
  );
}

export function ErrorBlock({ message, onRetry }: { message: ReactNode; onRetry?: () => void }) {
  const { t } = useTranslation();
  return (
    <div className="vm-state" role="alert">
      <p>{message}</p>
      {onRetry && (
        <button type="button" className="vm-btn vm-btn--sm" onClick={onRetry}>
          <RotateCw size={14} aria-hidden="true" />
          {t('ui.table.retry')}
        </button>
      )}
    </div>
  );
}

export function EmptyBlock({ icon, title, text, action }: { icon?: ReactNode; title: ReactNode; text?: ReactNode; action?: ReactNode }) {
  return (
    <div className="vm-state">
      {icon && <span className="vm-state__icon">{icon}</span>}
      <strong>{title}</strong>
      {text && <p className="vm-muted">{text}</p>}
      {action}
    </div>
  );
}
