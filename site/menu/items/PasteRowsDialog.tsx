// "Paste rows": items from spreadsheet rows, the columns mapped by the user, each row checked
// before anything is sent, then created a few at a time; failed rows can be sent again alone.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { postMenuItems, getErrorMessage, useRefresh } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { useUiLanguage } from '../../frame/ui/locale';
import { shownName } from '../../frame/format';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { MENU_REFRESH, type Category } from '../api';
import { runBulk } from './bulk';
import { defaultMapping, parsePasted, readPastedRows, PASTE_TARGETS, type PastedItem, type PasteTarget } from './paste';

export function PasteRowsDialog({ orgId, categories, onClose }: { orgId: string; categories: readonly Category[]; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const refresh = useRefresh();
  const [text, setText] = useState('');
  const [step, setStep] = useState<1 | 2>(1);
  const [mapping, setMapping] = useState<PasteTarget[]>([]);
  const [sending, setSending] = useState(false);
  const table = parsePasted(text);
  const width = table.rows[0]?.length ?? 0;
  const items = readPastedRows(table.rows, mapping, categories.map((c) => ({ id: c.id, name: c.name })));
  const valid = items.filter((i) => !i.problem);

  const create = async (rows: readonly PastedItem[]): Promise<void> => {
    const outcome = await runBulk(rows, (r) => postMenuItems({ org_id: orgId, name: r.name, base_price: r.base_price, category_id: r.category_id, description: r.description }));
    await refresh(MENU_REFRESH);
    if (outcome.failed.length === 0) {
      toasts.success(t('menu.paste.created', { count: outcome.ok.length }));
      return;
    }
    const failed = outcome.failed.map((f) => f.row);
    toasts.error(t('menu.paste.partly', { ok: outcome.ok.length, failed: failed.length }), {
      description: getErrorMessage(outcome.failed[0]!.error),
      action: { label: t('menu.paste.retry'), onClick: () => void create(failed) },
    });
  };

  const targetLabel = (target: PasteTarget) => (target === 'price' ? t('menu.paste.targets.price', { currency: 'EGP' }) : t(`menu.paste.targets.${target}`));
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} size="lg" title={t('menu.paste.title')} description={t('menu.paste.text')} testId="paste-rows">
      {step === 1 ? (
        <div className="menu-paste">
          <label className="vm-field">
            <span className="vm-visually-hidden">{t('menu.paste.title')}</span>
            <textarea className="vm-input menu-paste__text" rows={8} value={text} onChange={(e) => setText(e.target.value)} placeholder={'Latte\t45\nMocha\t55'} />
          </label>
          <div className="menu-dialog-actions">
            <button type="button" className="vm-btn" onClick={onClose}>
              {t('common.cancel')}
            </button>
            <button
              type="button"
              className="vm-btn vm-btn--primary"
              disabled={table.rows.length === 0}
              onClick={() => {
                setMapping(defaultMapping(width));
                setStep(2);
              }}
            >
              {t('menu.paste.next')}
            </button>
          </div>
        </div>
      ) : (
        <div className="menu-paste">
          <div className="menu-paste__columns">
            {Array.from({ length: width }, (_, k) => (
              <Select<PasteTarget>
                key={k}
                label={t('menu.paste.column', { n: k + 1 })}
                options={[...PASTE_TARGETS.map((target) => ({ value: target, label: targetLabel(target) })), { value: 'ignore' as const, label: t('menu.paste.ignore') }]}
                value={mapping[k] ?? 'ignore'}
                onChange={(v) => setMapping(mapping.map((m, i) => (i === k ? v : m)))}
              />
            ))}
          </div>
          <div className="menu-paste__preview">
            <table className="vm-table">
              <thead>
                <tr>
                  <th scope="col">#</th>
                  {Array.from({ length: width }, (_, k) => (
                    <th key={k} scope="col">
                      {mapping[k] && mapping[k] !== 'ignore' ? targetLabel(mapping[k]!) : t('menu.paste.column', { n: k + 1 })}
                    </th>
                  ))}
                  <th scope="col">{t('menu.paste.check')}</th>
                </tr>
              </thead>
              <tbody>
                {table.rows.map((cells, i) => {
                  const problem = items[i]?.problem;
                  return (
                    <tr key={i} className={problem ? 'menu-paste__bad' : undefined}>
                      <td>{i + 1}</td>
                      {Array.from({ length: width }, (_, k) => (
                        <td key={k} className={mapping[k] === 'ignore' ? 'menu-paste__ignored' : undefined}>
                          {cells[k] ?? ''}
                        </td>
                      ))}
                      <td>{problem ? t(`menu.paste.problems.${problem}`) : '✓'}</td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
          <p role="status" data-testid="paste-summary">
            {t('menu.paste.summary', { valid: valid.length, total: items.length })}
          </p>
          {categories.length > 0 && <p className="vm-muted">{t('menu.paste.categoriesHint', { names: categories.map((c) => shownName(c, lang)).join(t('common.listSeparator')) })}</p>}
          <div className="menu-dialog-actions">
            <button type="button" className="vm-btn" onClick={() => setStep(1)}>
              {t('menu.paste.back')}
            </button>
            <button
              type="button"
              className="vm-btn vm-btn--primary"
              disabled={valid.length === 0 || sending}
              onClick={async () => {
                setSending(true);
                await create(valid);
                setSending(false);
                onClose();
              }}
            >
              {t('menu.paste.create', { count: valid.length })}
            </button>
          </div>
        </div>
      )}
    </Dialog>
  );
}
