// Putting the categories in the POS order: drag a handle (a drag starts after 4 pixels), use
// the keyboard on it, or Move up / Move down. Each move shows at once and is saved; a failed
// save puts the order back as the service has it.
import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { DndContext, KeyboardSensor, PointerSensor, closestCenter, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { SortableContext, arrayMove, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { ArrowDown, ArrowUp, GripVertical } from 'lucide-react';
import { putCategoriesOrder } from '../../frame/api';
import { useUiLanguage } from '../../frame/ui/locale';
import type { Category } from '../api';
import { shownName } from '../../frame/format';
import { useMenuWrite } from '../shared/writes';
import { CategoryImage } from './CategoriesTab';

function Row({ category, index, count, move }: { category: Category; index: number; count: number; move: (from: number, to: number) => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const name = shownName(category, lang);
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({ id: category.id });
  return (
    <li
      ref={setNodeRef}
      className={`menu-reorder__row${isDragging ? ' menu-reorder__row--dragging' : ''}`}
      style={{ transform: transform ? `translate3d(${transform.x}px, ${transform.y}px, 0)` : undefined, transition }}
      data-testid="reorder-row"
    >
      <button type="button" ref={setActivatorNodeRef} className="vm-icon-btn menu-reorder__handle" {...attributes} {...listeners} aria-label={t('menu.categories.drag', { name })}>
        <GripVertical size={16} aria-hidden="true" />
      </button>
      <span className="menu-reorder__thumb">
        <CategoryImage category={category} />
      </span>
      <span className="menu-reorder__name">{name}</span>
      <button type="button" className="vm-icon-btn" disabled={index === 0} onClick={() => move(index, index - 1)} aria-label={t('menu.moveUp', { name })}>
        <ArrowUp size={16} aria-hidden="true" />
      </button>
      <button type="button" className="vm-icon-btn" disabled={index === count - 1} onClick={() => move(index, index + 1)} aria-label={t('menu.moveDown', { name })}>
        <ArrowDown size={16} aria-hidden="true" />
      </button>
    </li>
  );
}

export function CategoryReorder({ orgId, categories, onDone }: { orgId: string; categories: Category[]; onDone: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const write = useMenuWrite();
  const [order, setOrder] = useState(categories);
  const pending = useRef(0);
  // Server data replaces the local order only while no save is pending.
  useEffect(() => {
    if (pending.current === 0) setOrder(categories);
  }, [categories]);

  const move = (from: number, to: number) => {
    if (from === to || to < 0 || to >= order.length) return;
    const before = order;
    const next = arrayMove(order, from, to);
    setOrder(next);
    pending.current++;
    void write(() => putCategoriesOrder({ org_id: orgId, ordered_ids: next.map((c) => c.id) }))
      // The service's order comes back on screen when the save fails.
      .catch(() => setOrder(before))
      .finally(() => {
        pending.current--;
      });
  };

  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 4 } }), useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }));
  const nameOf = (id: string | number) => {
    const c = order.find((x) => x.id === id);
    return c ? shownName(c, lang) : String(id);
  };
  const accessibility = {
    screenReaderInstructions: { draggable: t('menu.categories.dragHelp') },
    announcements: {
      onDragStart: ({ active }: { active: { id: string | number } }) => t('menu.categories.picked', { name: nameOf(active.id) }),
      onDragOver: ({ active, over }: { active: { id: string | number }; over: { id: string | number } | null }) =>
        over ? t('menu.categories.over', { name: nameOf(active.id), position: order.findIndex((c) => c.id === over.id) + 1 }) : undefined,
      onDragEnd: ({ active, over }: { active: { id: string | number }; over: { id: string | number } | null }) =>
        t('menu.categories.dropped', { name: nameOf(active.id), position: over ? order.findIndex((c) => c.id === over.id) + 1 : order.findIndex((c) => c.id === active.id) + 1 }),
      onDragCancel: ({ active }: { active: { id: string | number } }) => t('menu.categories.cancelled', { name: nameOf(active.id) }),
    },
  };
  const onDragEnd = (e: DragEndEvent) => {
    if (!e.over || e.active.id === e.over.id) return;
    move(order.findIndex((c) => c.id === e.active.id), order.findIndex((c) => c.id === e.over!.id));
  };
  return (
    <section className="menu-reorder" aria-label={t('menu.categories.reorder')}>
      <div className="menu-reorder__head">
        <p className="vm-muted">{t('menu.categories.reorderHint')}</p>
        <button type="button" className="vm-btn vm-btn--primary" onClick={onDone}>
          {t('menu.done')}
        </button>
      </div>
      <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd} accessibility={accessibility}>
        <SortableContext items={order.map((c) => c.id)} strategy={verticalListSortingStrategy}>
          <ol className="menu-reorder__list">
            {order.map((c, i) => (
              <Row key={c.id} category={c} index={i} count={order.length} move={move} />
            ))}
          </ol>
        </SortableContext>
      </DndContext>
    </section>
  );
}
