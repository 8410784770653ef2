// The export button: the screen hands over its sheets, a worker writes the file while a
// progress bar runs, Cancel stops it, and the file downloads when it is ready.
import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Download, X } from 'lucide-react';
import { ProgressBar } from 'react-aria-components';
import { toasts } from '../../api/toast';
import { getErrorMessage } from '../../api/errors';
import { activeZone } from '../../format/context';
import { DropdownMenu } from '../Menu';
import type { ExportRequest, ExportSheet, FromWorker, ToWorker, WriterName } from './protocol';
import { download } from './sheet';
import { EXPORT_MAX_ROWS, ExportTooLarge } from './export-all';
import { formatNumber } from '../../format';
import { useUiLanguage } from '../locale';

export interface ExportButtonProps {
  /** File name without date or extension. */
  filename: string;
  /** The sheets to write, built when the button is pressed (fetching everything first if need be). */
  sheets: () => Promise<ExportSheet[]> | ExportSheet[];
  /** The formats offered, first is the default; each is a writer the worker knows. */
  formats?: readonly WriterName[];
  meta?: string;
  logoUrl?: string;
  isDisabled?: boolean;
  /** Makes the worker; tests and the kit page may give their own. */
  createWorker?: () => Worker;
}

const defaultWorker = () => new Worker(new URL('./worker.ts', import.meta.url), { type: 'module' });

type Progress = { done: number; total: number } | null;

export function ExportButton({ filename, sheets, formats = ['csv'], meta, logoUrl, isDisabled, createWorker = defaultWorker }: ExportButtonProps) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const [progress, setProgress] = useState<Progress>(null);
  const worker = useRef<Worker | null>(null);
  const busy = progress !== null;
  useEffect(() => () => worker.current?.terminate(), []);

  const finish = () => {
    worker.current?.terminate();
    worker.current = null;
    setProgress(null);
  };

  const start = async (format: WriterName) => {
    if (busy) return;
    setProgress({ done: 0, total: 0 });
    let built: ExportSheet[];
    try {
      built = await sheets();
    } catch (error) {
      setProgress(null);
      toasts.error(
        error instanceof ExportTooLarge
          ? t('ui.export.tooLarge', { rows: formatNumber(error.rows, { lang }), max: formatNumber(EXPORT_MAX_ROWS, { lang }) })
          : getErrorMessage(error),
      );
      return;
    }
    if (built.every((s) => s.rows.length === 0)) {
      setProgress(null);
      toasts.error(t('ui.export.nothing'));
      return;
    }
    const request: ExportRequest = { filename, sheets: built, meta, logoUrl, zone: activeZone(), today: new Date().toISOString().slice(0, 10) };
    const w = createWorker();
    worker.current = w;
    w.onmessage = (event: MessageEvent<FromWorker>) => {
      const m = event.data;
      if (m.type === 'progress') setProgress({ done: m.done, total: m.total });
      else if (m.type === 'done') {
        download(m.bytes, m.filename, m.mime);
        finish();
        toasts.success(t('ui.export.done', { count: m.rows }));
      } else if (m.type === 'failed') {
        finish();
        toasts.error(m.reason === 'empty' ? t('ui.export.nothing') : t('ui.export.failed'));
      } else finish();
    };
    w.onerror = () => {
      finish();
      toasts.error(t('ui.export.failed'));
    };
    w.postMessage({ type: 'start', writer: format, request } satisfies ToWorker);
  };

  const cancel = () => {
    worker.current?.postMessage({ type: 'cancel' } satisfies ToWorker);
    finish();
  };

  if (busy) {
    const percent = progress.total ? Math.round((progress.done / progress.total) * 100) : 0;
    return (
      <div className="vm-export" data-testid="export-progress">
        <ProgressBar className="vm-progress" value={percent} aria-label={t('ui.export.writing')}>
          {({ percentage }) => (
            <>
              <span className="vm-progress__label">{t('ui.export.writing')}</span>
              <span className="vm-progress__track">
                <span className="vm-progress__fill" style={{ inlineSize: `${percentage ?? 0}%` }} />
              </span>
            </>
          )}
        </ProgressBar>
        <button type="button" className="vm-btn vm-btn--sm" onClick={cancel}>
          <X size={14} aria-hidden="true" />
          {t('ui.export.cancel')}
        </button>
      </div>
    );
  }
  const label = (f: WriterName) => t(`ui.export.as.${f}`);
  if (formats.length === 1) {
    const only = formats[0]!;
    return (
      <button type="button" className="vm-btn" disabled={isDisabled} onClick={() => void start(only)} data-testid="export-button">
        <Download size={16} aria-hidden="true" />
        {label(only)}
      </button>
    );
  }
  return (
    <DropdownMenu
      testId="export-button"
      label={
        <>
          <Download size={16} aria-hidden="true" />
          {t('ui.export.export')}
        </>
      }
      items={formats.map((f) => ({ id: f, label: label(f) }))}
      onAction={(id) => void start(id as WriterName)}
    />
  );
}
