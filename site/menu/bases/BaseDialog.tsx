// New base / Edit base: the name in both languages, the Active switch and the lines in a
// size-column grid. Only what changed is sent: the names and switch, the lines, or both.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { getRecipeBasesByBaseIdUsageQuery, patchRecipeBasesByBaseId, postRecipeBases, putRecipeBasesByBaseIdLines } from '../../frame/api';
import { useOrgInContext } from '../../frame/permissions';
import { toasts } from '../../frame/api/toast';
import { Dialog } from '../../frame/ui/Dialog';
import { Switch } from '../../frame/ui/Switch';
import { BASES_REFRESH, ingredientCatalogQuery, type BaseUsage, type RecipeBase } from '../api';
import { useMenuWrite } from '../shared/writes';
import { SizeColumnGrid } from '../recipes/SizeColumnGrid';
import { blocksFromLines, blocksToLines, gridFingerprint } from '../recipes/grid';

export function BaseDialog({ base, onClose }: { base: RecipeBase | null; onClose: () => void }) {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  const write = useMenuWrite();
  const catalog = useQuery({ ...ingredientCatalogQuery(orgId ?? '_'), enabled: !!orgId });
  const usage = useQuery({ ...getRecipeBasesByBaseIdUsageQuery<BaseUsage>(base?.id ?? '_'), enabled: !!base });
  const [name, setName] = useState(base?.name ?? '');
  const [nameAr, setNameAr] = useState(base?.name_ar ?? '');
  const [active, setActive] = useState(base?.is_active ?? true);
  const [blocks, setBlocks] = useState(() => blocksFromLines(base?.lines ?? []));
  const [startPrint] = useState(() => gridFingerprint(blocksFromLines(base?.lines ?? [])));
  const [problem, setProblem] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);

  const save = async () => {
    if (name.trim() === '') {
      setProblem(t('menu.required'));
      return;
    }
    setProblem(null);
    setSaving(true);
    const lines = blocksToLines(blocks);
    try {
      if (!base) {
        await write(() => postRecipeBases({ name: name.trim(), name_ar: nameAr.trim() || null, is_active: active, lines }), { success: t('menu.bases.created'), prefixes: BASES_REFRESH });
      } else {
        let changed = 0;
        await write(
          async () => {
            if (name.trim() !== base.name || (nameAr.trim() || null) !== (base.name_ar ?? null) || active !== base.is_active)
              changed += (await patchRecipeBasesByBaseId<{ sizes_changed: number }>(base.id, { name: name.trim(), name_ar: nameAr.trim() || null, is_active: active })).sizes_changed ?? 0;
            if (gridFingerprint(blocks) !== startPrint) changed += (await putRecipeBasesByBaseIdLines<{ sizes_changed: number }>(base.id, { lines })).sizes_changed ?? 0;
          },
          { success: null, prefixes: BASES_REFRESH },
        );
        toasts.success(t('menu.bases.saved', { count: changed }));
      }
      onClose();
    } catch {
      // toasted; the dialog keeps the edits
    } finally {
      setSaving(false);
    }
  };

  const text = base && usage.data ? t('menu.bases.affects', { items: usage.data.item_count, sizes: usage.data.size_count }) : t('menu.bases.columnsHint');
  return (
    <Dialog isOpen onOpenChange={(open) => !open && onClose()} size="lg" title={base ? t('menu.bases.editTitle') : t('menu.bases.new')} description={text} testId="base-dialog">
      <div className="menu-bilingual">
        <label className="vm-field">
          <span className="vm-field__label">{t('menu.fields.name')}</span>
          <input className="vm-input" value={name} onChange={(e) => setName(e.target.value)} aria-invalid={problem ? true : undefined} aria-describedby={problem ? 'base-name-problem' : undefined} />
          {problem && (
            <span id="base-name-problem" className="vm-field__error">
              {problem}
            </span>
          )}
        </label>
        <label className="vm-field">
          <span className="vm-field__label">{t('bilingualField.arabicLabel', { label: t('menu.fields.name') })}</span>
          <input className="vm-input" dir="rtl" lang="ar" value={nameAr} onChange={(e) => setNameAr(e.target.value)} />
        </label>
      </div>
      <Switch isSelected={active} onChange={setActive}>
        {t('menu.fields.active')}
      </Switch>
      <SizeColumnGrid blocks={blocks} onChange={setBlocks} catalog={catalog.data ?? []} label={t('menu.bases.linesLabel')} />
      {base && usage.data && usage.data.sizes.length > 0 && (
        <details className="menu-usedby">
          <summary>{t('menu.bases.usedBy')}</summary>
          <ul>
            {usage.data.sizes.map((s) => (
              <li key={s.size_id}>
                {s.menu_item_name} · {s.size_label}
              </li>
            ))}
          </ul>
        </details>
      )}
      <div className="menu-dialog-actions">
        <button type="button" className="vm-btn" onClick={onClose}>
          {t('common.cancel')}
        </button>
        <button type="button" className="vm-btn vm-btn--primary" disabled={saving} onClick={() => void save()}>
          {t('common.save')}
        </button>
      </div>
    </Dialog>
  );
}
