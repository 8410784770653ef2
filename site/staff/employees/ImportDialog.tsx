// Importing people from a spreadsheet: the file is read and every row checked here; nothing
// is added until "Add n", which posts the accepted rows one at a time and never twice.
import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { getErrorMessage, postStaffEmployees } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatMoney, DASH } from '../../frame/format';
import { usePermissions } from '../../frame/permissions';
import { Dialog } from '../../frame/ui/Dialog';
import { useUiLanguage } from '../../frame/ui/locale';
import { useStaffRefresh, type Branch } from '../api';
import { checkRows, parseCsv, rowBody, type ImportRow, type RowProblem } from './import';
import { readFirstSheet } from './xlsx';

type RowState = { kind: 'waiting' } | { kind: 'added' } | { kind: 'failed'; message: string };

export function ImportDialog({ branches, onClose }: { branches: readonly Branch[]; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const refresh = useStaffRefresh();
  const mayPay = perms.canEverywhere('hr.payroll.edit');
  const [rows, setRows] = useState<ImportRow[] | null>(null);
  const [states, setStates] = useState<Record<number, RowState>>({});
  const [readProblem, setReadProblem] = useState<string | null>(null);
  const [running, setRunning] = useState(false);
  // Rows already added are remembered outside React's batching, so a second press never posts them again.
  const added = useRef(new Set<number>());

  const read = async (file: File | undefined) => {
    setRows(null);
    setStates({});
    setReadProblem(null);
    added.current = new Set();
    if (!file) return;
    try {
      const table = /\.csv$/i.test(file.name) ? parseCsv(await file.text()) : readFirstSheet(new Uint8Array(await file.arrayBuffer()));
      setRows(checkRows(table, branches));
    } catch {
      setReadProblem(t('staff.import.unreadable'));
    }
  };

  const accepted = (rows ?? []).filter((r) => !r.problem);
  const left = accepted.filter((r) => !added.current.has(r.line));
  const salariesDropped = !mayPay && accepted.some((r) => r.salary !== null);

  const addAll = async () => {
    if (running) return;
    setRunning(true);
    for (const row of accepted) {
      if (added.current.has(row.line)) continue;
      try {
        await postStaffEmployees(rowBody(row, mayPay));
        added.current.add(row.line);
        setStates((s) => ({ ...s, [row.line]: { kind: 'added' } }));
      } catch (error) {
        setStates((s) => ({ ...s, [row.line]: { kind: 'failed', message: getErrorMessage(error) } }));
      }
    }
    setRunning(false);
    await refresh();
    toasts.success(t('staff.import.done', { added: added.current.size, total: accepted.length }));
  };

  const problemText = (p: RowProblem) => {
    switch (p.kind) {
      case 'noName':
        return t('staff.import.noName');
      case 'badPhone':
        return t('staff.tembra.importBadPhone', { value: p.value });
      case 'repeatedPhone':
        return t('staff.import.repeated', { value: p.value });
      case 'noBranch':
        return t('staff.import.noBranch', { value: p.value });
      case 'badSalary':
        return t('staff.import.badSalary', { value: p.value });
    }
  };

  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && !running && onClose()}
      size="lg"
      testId="import-dialog"
      title={t('staff.import.title')}
      description={t('staff.import.description')}
      actions={(close) => (
        <>
          <button type="button" className="vm-btn" onClick={close} disabled={running}>
            {t('staff.common.close')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={left.length === 0 || running} aria-busy={running || undefined} onClick={() => void addAll()} data-testid="import-add">
            {t('staff.import.add', { count: left.length })}
          </button>
        </>
      )}
    >
      <div className="vm-field">
        <label className="vm-field__label" htmlFor="import-file">
          {t('staff.import.file')}
        </label>
        <input id="import-file" type="file" accept=".xlsx,.csv" className="vm-input" onChange={(e) => void read(e.target.files?.[0])} data-testid="import-file" />
        {readProblem && <p className="vm-field__error">{readProblem}</p>}
      </div>
      {salariesDropped && <p className="st-note" role="note">{t('staff.import.salariesDropped')}</p>}
      {rows && (
        <div className="st-scroll">
          <table className="st-table" data-testid="import-preview">
            <thead>
              <tr>
                <th scope="col">#</th>
                <th scope="col">{t('staff.import.name')}</th>
                <th scope="col">{t('staff.employee.phone')}</th>
                <th scope="col">{t('staff.import.branch')}</th>
                <th scope="col">{t('staff.import.salary')}</th>
                <th scope="col">{t('staff.import.status')}</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((r) => {
                const state = states[r.line];
                return (
                  <tr key={r.line} data-testid={`import-row-${r.line}`} data-problem={r.problem ? r.problem.kind : undefined}>
                    <td>{r.line}</td>
                    {r.problem ? (
                      <td colSpan={4} className="st-row-problem">
                        {problemText(r.problem)}
                      </td>
                    ) : (
                      <>
                        <td>{r.name}</td>
                        <td dir="ltr">{r.phone ? `+${r.phone}` : DASH}</td>
                        <td>{r.branchName}</td>
                        <td>{mayPay && r.salary !== null ? formatMoney(r.salary, { lang }) : DASH}</td>
                      </>
                    )}
                    <td>
                      {r.problem
                        ? t('staff.import.skipped')
                        : state?.kind === 'added'
                          ? t('staff.import.added')
                          : state?.kind === 'failed'
                            ? <span className="vm-field__error">{state.message}</span>
                            : ''}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </Dialog>
  );
}
