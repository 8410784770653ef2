// Deleting a category: one in use asks where its ingredients move first.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { deleteInventoryOrgsByOrgIdCategoriesByCategoryId } from '../../frame/api';
import { Dialog } from '../../frame/ui/Dialog';
import { Select } from '../../frame/ui/Select';
import type { IngredientCategory } from '../api';
import { useInventoryWrite } from '../shared/useInventoryWrite';

export function DeleteCategoryDialog({ orgId, category, others, onClose }: { orgId: string; category: IngredientCategory; others: IngredientCategory[]; onClose: () => void }) {
  const { t } = useTranslation();
  const { busy, run } = useInventoryWrite();
  const [target, setTarget] = useState<string | null>(null);
  const groups = category.swap_group_count ?? 0;
  const inUse = category.ingredient_count > 0 || groups > 0;
  const remove = async () => {
    if (await run(() => deleteInventoryOrgsByOrgIdCategoriesByCategoryId(orgId, category.id, target ? { reassign_to: target } : undefined), t('inventory.common.done'))) onClose();
  };
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      role="alertdialog"
      testId="delete-category"
      title={t('inventory.settings.delete.title', { name: category.name })}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--danger" disabled={busy || (inUse && !target)} onClick={() => void remove()}>
            {t('inventory.settings.delete.confirm')}
          </button>
        </>
      )}
    >
      <p>
        {category.ingredient_count > 0 ? t('inventory.settings.delete.inUse', { count: category.ingredient_count }) : t('inventory.settings.delete.unused')}{' '}
        {groups > 0 && `${t('inventory.settings.delete.groups', { count: groups })} `}
        {t('inventory.settings.delete.removed')}
      </p>
      {inUse && <Select label={t('inventory.settings.delete.moveTo')} value={target} onChange={setTarget} options={others.map((c) => ({ value: c.id, label: c.name }))} testId="move-to" />}
    </Dialog>
  );
}
