// Recipe bases at /menu/bases: lines several drinks share, edited once for every size that
// uses them.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Plus, RotateCw } from 'lucide-react';
import { deleteRecipeBasesByBaseId, getErrorMessage } from '../../frame/api';
import { usePermissions } from '../../frame/permissions';
import { useConfirm } from '../../frame/layout';
import { useUiLanguage } from '../../frame/ui/locale';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { BASES_REFRESH, basesQuery, type RecipeBase } from '../api';
import { useMenuWrite } from '../shared/writes';
import { BaseDialog } from './BaseDialog';
import '../menu.css';

export const baseName = (b: Pick<RecipeBase, 'name' | 'name_ar'>, lang: string) => (lang === 'ar' && b.name_ar ? b.name_ar : b.name);

export function BasesScreen() {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const { can } = usePermissions();
  const confirm = useConfirm();
  const write = useMenuWrite();
  const bases = useQuery(basesQuery());
  const [dialog, setDialog] = useState<{ base: RecipeBase | null } | null>(null);
  const edit = can('menu.items.edit');

  const remove = async (b: RecipeBase) => {
    const sure = await confirm({ title: t('menu.items.deleteTitle', { name: baseName(b, lang) }), description: t('menu.bases.deleteText'), confirmLabel: t('menu.delete'), destructive: true });
    if (sure) await write(() => deleteRecipeBasesByBaseId(b.id), { success: t('menu.bases.deleted'), prefixes: BASES_REFRESH }).catch(() => undefined);
  };

  let body;
  if (bases.isPending) body = <div className="vm-skeleton vm-skeleton--block" aria-busy="true" aria-label={t('common.loading')} />;
  else if (bases.error)
    body = (
      <div className="vm-message vm-message--inline" role="alert">
        <strong>{t('menu.bases.loadError')}</strong> <span>{getErrorMessage(bases.error)}</span>
        <button type="button" className="vm-btn vm-btn--sm" onClick={() => void bases.refetch()}>
          <RotateCw size={14} aria-hidden="true" /> {t('menu.grid.retry')}
        </button>
      </div>
    );
  else if (bases.data.length === 0)
    body = (
      <div className="menu-empty">
        <h2>{t('menu.bases.empty')}</h2>
        <p className="vm-muted">{t('menu.bases.emptyText')}</p>
      </div>
    );
  else
    body = (
      <ul className="menu-bases" data-testid="bases-list">
        {bases.data.map((b) => (
          <li key={b.id} className="menu-bases__row">
            <div>
              <strong>{baseName(b, lang)}</strong> {!b.is_active && <span className="vm-badge vm-badge--muted">{t('menu.bases.inactive')}</span>}
              <p className="vm-muted">
                {t('menu.bases.affects', { items: b.item_count, sizes: b.size_count })} · {t('menu.bases.lines', { count: b.lines.length })}
              </p>
            </div>
            {edit && (
              <span className="menu-bases__actions">
                <button type="button" className="vm-btn vm-btn--sm" onClick={() => setDialog({ base: b })} aria-label={`${t('menu.bases.edit')}: ${baseName(b, lang)}`}>
                  {t('menu.bases.edit')}
                </button>
                <button type="button" className="vm-btn vm-btn--sm vm-btn--danger" onClick={() => void remove(b)} aria-label={`${t('menu.delete')}: ${baseName(b, lang)}`}>
                  {t('menu.delete')}
                </button>
              </span>
            )}
          </li>
        ))}
      </ul>
    );

  return (
    <PageHeader
      title={t('menu.bases.title')}
      description={t('menu.bases.subtitle')}
      actions={
        edit && (
          <button type="button" className="vm-btn vm-btn--primary" onClick={() => setDialog({ base: null })}>
            <Plus size={16} aria-hidden="true" /> {t('menu.bases.new')}
          </button>
        )
      }
    >
      {body}
      {dialog && <BaseDialog base={dialog.base} onClose={() => setDialog(null)} />}
    </PageHeader>
  );
}
