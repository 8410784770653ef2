// "What do you want to count?": the whole branch, one category, or chosen ingredients.
import { useMemo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { X } from 'lucide-react';
import { postStocktakesBranchesByBranchId } from '../../frame/api';
import { ComboBox } from '../../frame/ui/ComboBox';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import { useUiLanguage } from '../../frame/ui/locale';
import { catalogQuery, categoriesQuery, sortCategories } from '../api';
import { useInventoryWrite } from '../shared/useInventoryWrite';

type ScopeKind = 'full' | 'category' | 'items';

/** The request body for a scope choice. */
export function startBody(kind: ScopeKind, categoryId: string | null, ids: readonly string[]) {
  return {
    note: null,
    category_id: kind === 'category' ? categoryId : null,
    org_ingredient_ids: kind === 'items' ? [...ids] : null,
  };
}

export function StartCountDialog({ orgId, branchId, onClose }: { orgId: string; branchId: string; onClose: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const categories = useQuery(categoriesQuery(orgId));
  const catalog = useQuery(catalogQuery(orgId));
  const [kind, setKind] = useState<ScopeKind>('full');
  const [category, setCategory] = useState<string | null>(null);
  const [chosen, setChosen] = useState<string[]>([]);
  const { busy, run } = useInventoryWrite();
  const sorted = useMemo(() => sortCategories(categories.data ?? [], lang), [categories.data, lang]);
  const entries = catalog.data ?? [];
  const blocked = (kind === 'category' && !category) || (kind === 'items' && chosen.length === 0);

  const start = async () => {
    if (await run(() => postStocktakesBranchesByBranchId(branchId, startBody(kind, category, chosen)), t('inventory.counts.start.started'))) onClose();
  };

  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="start-count"
      title={t('inventory.counts.start.title')}
      description={t('inventory.counts.start.description')}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={busy || blocked} onClick={() => void start()}>
            {t('inventory.counts.start.submit')}
          </button>
        </>
      )}
    >
      <Select<ScopeKind>
        label={t('inventory.counts.start.scope')}
        value={kind}
        onChange={setKind}
        options={(['full', 'category', 'items'] as const).map((k) => ({ value: k, label: t(`inventory.counts.start.kinds.${k}`) }))}
        testId="count-scope"
      />
      {kind === 'category' && (
        <Select label={t('inventory.counts.start.category')} value={category} onChange={setCategory} options={sorted.map((c) => ({ value: c.id, label: `${c.name} (${c.ingredient_count})` }))} />
      )}
      {kind === 'items' && (
        <>
          <ComboBox<string>
            label={t('inventory.counts.panel.addItem')}
            placeholder={t('inventory.counts.panel.addItem')}
            emptyText={t('inventory.counts.panel.noMatch')}
            value={null}
            options={entries.filter((e) => e.is_active && !chosen.includes(e.id)).map((e) => ({ value: e.id, label: e.name, hint: e.category_name }))}
            onChange={(id) => id && setChosen((prev) => [...prev, id])}
          />
          <ul className="vm-inv-list" aria-label={t('inventory.counts.start.chosen')}>
            {chosen.map((id) => {
              const e = entries.find((x) => x.id === id);
              return (
                <li key={id}>
                  <span>{e?.name ?? id}</span>
                  <button type="button" className="vm-icon-btn" aria-label={t('inventory.counts.start.remove', { name: e?.name ?? '' })} onClick={() => setChosen((prev) => prev.filter((x) => x !== id))}>
                    <X size={16} aria-hidden="true" />
                  </button>
                </li>
              );
            })}
          </ul>
        </>
      )}
    </Dialog>
  );
}
