// The ingredient categories: rename in place, the packaging switch, add, and delete with a
// place for the ingredients that used it.
import { useMemo, useState, type KeyboardEvent } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { Check, Pencil, Plus, Trash2, X } from 'lucide-react';
import { patchInventoryOrgsByOrgIdCategoriesByCategoryId, postInventoryOrgsByOrgIdCategories } from '../../frame/api';
import { formatNumber } from '../../frame/format';
import { usePermissions } from '../../frame/permissions';
import { EmptyBlock, ErrorBlock, SkeletonLines } from '../../frame/ui/StateBlock';
import { Switch } from '../../frame/ui/Switch';
import { useUiLanguage } from '../../frame/ui/locale';
import { categoriesQuery, sortCategories, type IngredientCategory } from '../api';
import { useInventoryWrite } from '../shared/useInventoryWrite';
import { DeleteCategoryDialog } from './DeleteCategoryDialog';

export function CategoryList({ orgId }: { orgId: string }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const categories = useQuery(categoriesQuery(orgId));
  const sorted = useMemo(() => sortCategories(categories.data ?? [], lang), [categories.data, lang]);
  const [adding, setAdding] = useState('');
  const { busy, run: write } = useInventoryWrite();
  const [deleting, setDeleting] = useState<IngredientCategory | null>(null);
  const mayAdjust = perms.can('inventory.adjust');

  const add = async () => {
    const name = adding.trim();
    if (!name) return;
    if (await write(() => postInventoryOrgsByOrgIdCategories(orgId, { name }), t('inventory.common.saved'))) setAdding('');
  };

  return (
    <section className="vm-inv-panel" aria-labelledby="categories-title" data-testid="categories">
      <h2 className="vm-inv-panel__title" id="categories-title">
        {t('inventory.settings.categories.title')}
      </h2>
      <p className="vm-muted">{t('inventory.settings.categories.text')}</p>
      {categories.isPending ? (
        <SkeletonLines count={4} />
      ) : categories.isError ? (
        <ErrorBlock message={t('inventory.settings.categories.loadError')} onRetry={() => void categories.refetch()} />
      ) : sorted.length === 0 ? (
        <EmptyBlock title={t('inventory.settings.categories.empty')} />
      ) : (
        <ul className="vm-inv-list">
          {sorted.map((c) => (
            <CategoryRow key={c.id} category={c} orgId={orgId} mayAdjust={mayAdjust} busy={busy} write={write} onDelete={() => setDeleting(c)} lang={lang} />
          ))}
        </ul>
      )}
      <div className="vm-inv-actions" style={{ marginBlockStart: 'var(--vm-space-3)', alignItems: 'flex-end' }}>
        <label className="vm-field">
          <span className="vm-field__label">{t('inventory.settings.categories.name')}</span>
          <input
            className="vm-input"
            value={adding}
            maxLength={80}
            onChange={(e) => setAdding(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') {
                e.preventDefault();
                void add();
              }
            }}
          />
        </label>
        <button type="button" className="vm-btn" disabled={busy || adding.trim() === ''} onClick={() => void add()}>
          <Plus size={16} aria-hidden="true" />
          {t('inventory.settings.categories.add')}
        </button>
      </div>
      {deleting && <DeleteCategoryDialog orgId={orgId} category={deleting} others={sorted.filter((c) => c.id !== deleting.id)} onClose={() => setDeleting(null)} />}
    </section>
  );
}

interface RowProps {
  category: IngredientCategory;
  orgId: string;
  mayAdjust: boolean;
  busy: boolean;
  write: (action: () => Promise<unknown>, success?: string) => Promise<boolean>;
  onDelete: () => void;
  lang: 'en' | 'ar';
}

function CategoryRow({ category: c, orgId, mayAdjust, busy, write, onDelete, lang }: RowProps) {
  const { t } = useTranslation();
  const [editing, setEditing] = useState<string | null>(null);
  const saveName = async () => {
    const name = (editing ?? '').trim();
    if (!name) return;
    if (await write(() => patchInventoryOrgsByOrgIdCategoriesByCategoryId(orgId, c.id, { name }), t('inventory.common.saved'))) setEditing(null);
  };
  const onKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      void saveName();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      setEditing(null);
    }
  };
  return (
    <li data-testid={`category-${c.slug}`}>
      {editing !== null ? (
        <div className="vm-inv-actions">
          <input className="vm-input" aria-label={t('inventory.settings.categories.name')} value={editing} maxLength={80} autoFocus onChange={(e) => setEditing(e.target.value)} onKeyDown={onKey} />
          <button type="button" className="vm-icon-btn" aria-label={t('inventory.common.save')} disabled={busy || editing.trim() === ''} onClick={() => void saveName()}>
            <Check size={16} aria-hidden="true" />
          </button>
          <button type="button" className="vm-icon-btn" aria-label={t('inventory.common.cancel')} onClick={() => setEditing(null)}>
            <X size={16} aria-hidden="true" />
          </button>
        </div>
      ) : (
        <div>
          <div className="vm-inv-name">
            <strong>{c.name}</strong>
            {c.slug === 'general' && <span className="vm-badge">{t('inventory.settings.categories.default')}</span>}
          </div>
          <div className="vm-inv-sub">
            <code>{c.slug}</code> · {t('inventory.settings.categories.count', { count: c.ingredient_count, formatted: formatNumber(c.ingredient_count, { lang }) })}
          </div>
        </div>
      )}
      <div className="vm-inv-actions">
        {c.is_packaging !== null && (
          <Switch isSelected={c.is_packaging} isDisabled={!mayAdjust || busy} onChange={(on) => void write(() => patchInventoryOrgsByOrgIdCategoriesByCategoryId(orgId, c.id, { is_packaging: on }))}>
            {t('inventory.settings.categories.packaging')}
          </Switch>
        )}
        {editing === null && (
          <button type="button" className="vm-icon-btn" aria-label={t('inventory.settings.categories.rename', { name: c.name })} onClick={() => setEditing(c.name)}>
            <Pencil size={16} aria-hidden="true" />
          </button>
        )}
        {c.slug !== 'general' && (
          <button type="button" className="vm-icon-btn" aria-label={t('inventory.settings.categories.delete', { name: c.name })} onClick={onDelete}>
            <Trash2 size={16} aria-hidden="true" />
          </button>
        )}
      </div>
    </li>
  );
}
