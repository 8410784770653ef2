// The size-column grid: ingredients down, columns across ("All sizes" first, then one per
// size label). Cells take a quantity; Enter or ↓ moves down a column, Shift+Enter or ↑ up.
import { useRef, useState, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { Plus, Trash2, X } from 'lucide-react';
import type { CatalogIngredient } from '../api';
import { IngredientPicker } from './IngredientPicker';
import { ALL_SIZES, addColumn, addIngredient, canAddColumn, cellOf, gridRows, removeColumn, removeIngredient, setCell, type Block } from './grid';

export function SizeColumnGrid({ blocks, onChange, catalog, allowColumns = true, label }: { blocks: Block[]; onChange: (next: Block[]) => void; catalog: readonly CatalogIngredient[]; allowColumns?: boolean; label: string }) {
  const { t } = useTranslation();
  const [newColumn, setNewColumn] = useState('');
  const table = useRef<HTMLTableElement>(null);
  const rows = gridRows(blocks);
  const byId = new Map(catalog.map((i) => [i.id, i]));
  const unitOf = (id: string) => blocks.flatMap((b) => b.lines).find((l) => l.ingredient_id === id)?.unit ?? byId.get(id)?.unit ?? 'g';
  const columnName = (b: Block) => (b.key === ALL_SIZES ? t('menu.grid.allSizes') : b.label);

  const move = (e: KeyboardEvent<HTMLInputElement>, row: number, col: number) => {
    let to: number | null = null;
    if ((e.key === 'Enter' && !e.shiftKey) || e.key === 'ArrowDown') to = row + 1;
    else if ((e.key === 'Enter' && e.shiftKey) || e.key === 'ArrowUp') to = row - 1;
    if (to === null) return;
    e.preventDefault();
    table.current?.querySelector<HTMLInputElement>(`input[data-cell="${to}:${col}"]`)?.focus();
  };
  const add = () => {
    if (!canAddColumn(blocks, newColumn)) return;
    onChange(addColumn(blocks, newColumn));
    setNewColumn('');
  };

  return (
    <div className="menu-sizegrid">
      {rows.length === 0 ? (
        <p className="vm-muted">{t('menu.grid.noIngredients')}</p>
      ) : (
        <div className="menu-sizegrid__scroll">
          <table ref={table} className="vm-table menu-sizegrid__table" aria-label={label}>
            <thead>
              <tr>
                <th scope="col">{t('menu.recipe.ingredient')}</th>
                {blocks.map((b) => (
                  <th key={b.key} scope="col">
                    {columnName(b)}
                    {b.key !== ALL_SIZES && allowColumns && (
                      <button type="button" className="vm-icon-btn" onClick={() => onChange(removeColumn(blocks, b.key))} aria-label={t('menu.grid.removeColumn', { name: b.label })}>
                        <X size={12} aria-hidden="true" />
                      </button>
                    )}
                  </th>
                ))}
                <th scope="col">
                  <span className="vm-visually-hidden">{t('menu.grid.actionsColumn')}</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {rows.map((id, r) => {
                const name = byId.get(id)?.name ?? t('menu.grid.unknownIngredient');
                const unit = unitOf(id);
                return (
                  <tr key={id}>
                    <th scope="row">
                      {name} <span className="vm-muted">{t(`menu.units.${unit}`, { defaultValue: unit })}</span>
                    </th>
                    {blocks.map((b, c) => (
                      <td key={b.key}>
                        <input
                          className="vm-input menu-sizegrid__cell"
                          inputMode="decimal"
                          data-cell={`${r}:${c}`}
                          aria-label={t('menu.grid.cell', { ingredient: name, column: columnName(b) })}
                          value={cellOf(b, id)?.quantity ?? ''}
                          onChange={(e) => onChange(setCell(blocks, b.key, id, e.target.value, unit))}
                          onKeyDown={(e) => move(e, r, c)}
                        />
                      </td>
                    ))}
                    <td>
                      <button type="button" className="vm-icon-btn" onClick={() => onChange(removeIngredient(blocks, id))} aria-label={t('menu.recipe.remove', { name })}>
                        <Trash2 size={14} aria-hidden="true" />
                      </button>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
      <div className="menu-sizegrid__tools">
        <IngredientPicker catalog={catalog} label={t('menu.grid.addIngredient')} placeholder={t('menu.grid.addIngredient')} value={null} exclude={rows} onChange={(ing) => ing && onChange(addIngredient(blocks, ing.id, ing.unit))} />
        {allowColumns && (
          <span className="menu-sizegrid__column">
            <input
              className="vm-input"
              value={newColumn}
              placeholder={t('menu.grid.columnPlaceholder')}
              aria-label={t('menu.grid.columnPlaceholder')}
              onChange={(e) => setNewColumn(e.target.value)}
              onKeyDown={(e) => {
                if (e.key === 'Enter') {
                  e.preventDefault();
                  add();
                }
              }}
            />
            <button type="button" className="vm-btn vm-btn--sm" disabled={!canAddColumn(blocks, newColumn)} onClick={add}>
              <Plus size={14} aria-hidden="true" /> {t('menu.grid.sizeColumn')}
            </button>
          </span>
        )}
      </div>
    </div>
  );
}
