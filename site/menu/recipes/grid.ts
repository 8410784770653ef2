// The size-column grid's model: one block of lines per column, "All sizes" first, then a
// column per size label. Rows are ingredients in the order they first appear.
import { parseQuantity } from './recipe-rules';

export const ALL_SIZES = '*';

export interface GridLine {
  ingredient_id: string;
  quantity: string;
  unit: string;
}

export interface Block {
  /** `*` for All sizes, `L:` and the label for a size column. */
  key: string;
  label: string;
  lines: GridLine[];
}

export interface SizedLine {
  size_label: string | null;
  ingredient_id: string;
  quantity: number;
  unit: string;
}

export const keyOf = (label: string | null) => (label === null ? ALL_SIZES : `L:${label}`);

/** Lines into blocks: All sizes always first, then each size label as it first appears. */
export function blocksFromLines(lines: readonly SizedLine[], extraLabels: readonly string[] = []): Block[] {
  const blocks: Block[] = [{ key: ALL_SIZES, label: ALL_SIZES, lines: [] }];
  const blockOf = (label: string | null) => {
    const key = keyOf(label);
    let b = blocks.find((x) => x.key === key);
    if (!b) {
      b = { key, label: label ?? ALL_SIZES, lines: [] };
      blocks.push(b);
    }
    return b;
  };
  for (const l of lines) blockOf(l.size_label).lines.push({ ingredient_id: l.ingredient_id, quantity: String(l.quantity), unit: l.unit });
  for (const label of extraLabels) blockOf(label);
  return blocks;
}

/** Lines with an ingredient and a numeric quantity, All sizes as null; `sort` is the position. */
export function blocksToLines(blocks: readonly Block[]): (SizedLine & { sort: number })[] {
  const out: (SizedLine & { sort: number })[] = [];
  for (const b of blocks)
    for (const l of b.lines) {
      const q = parseQuantity(l.quantity);
      if (!l.ingredient_id || q === null || l.quantity.trim() === '') continue;
      out.push({ size_label: b.key === ALL_SIZES ? null : b.label, ingredient_id: l.ingredient_id, quantity: q, unit: l.unit, sort: out.length });
    }
  return out;
}

/** Commas become points; anything but digits and points is dropped. */
export function cleanCell(text: string): string {
  return text.replace(/,/g, '.').replace(/[^0-9.]/g, '');
}

/** Ingredient ids in the order they first appear across the columns. */
export function gridRows(blocks: readonly Block[]): string[] {
  const seen: string[] = [];
  for (const b of blocks) for (const l of b.lines) if (!seen.includes(l.ingredient_id)) seen.push(l.ingredient_id);
  return seen;
}

export function cellOf(block: Block, ingredientId: string): GridLine | undefined {
  return block.lines.find((l) => l.ingredient_id === ingredientId);
}

/** Types into one cell; typing into an empty cell adds the line. */
export function setCell(blocks: readonly Block[], key: string, ingredientId: string, text: string, unit: string): Block[] {
  const quantity = cleanCell(text);
  return blocks.map((b) => {
    if (b.key !== key) return b;
    const has = b.lines.some((l) => l.ingredient_id === ingredientId);
    return {
      ...b,
      lines: has ? b.lines.map((l) => (l.ingredient_id === ingredientId ? { ...l, quantity } : l)) : [...b.lines, { ingredient_id: ingredientId, quantity, unit }],
    };
  });
}

export function removeIngredient(blocks: readonly Block[], ingredientId: string): Block[] {
  return blocks.map((b) => ({ ...b, lines: b.lines.filter((l) => l.ingredient_id !== ingredientId) }));
}

/** A new ingredient in every column, its quantity empty, in the ingredient's unit. */
export function addIngredient(blocks: readonly Block[], ingredientId: string, unit: string): Block[] {
  return blocks.map((b) => (b.lines.some((l) => l.ingredient_id === ingredientId) ? b : { ...b, lines: [...b.lines, { ingredient_id: ingredientId, quantity: '', unit }] }));
}

/** Whether a size column may be added under this label (not empty, not already there). */
export function canAddColumn(blocks: readonly Block[], label: string): boolean {
  const t = label.trim();
  return t !== '' && t !== ALL_SIZES && !blocks.some((b) => b.key === keyOf(t));
}

/** A new size column with the grid's ingredients and empty quantities. */
export function addColumn(blocks: readonly Block[], label: string): Block[] {
  const t = label.trim();
  if (!canAddColumn(blocks, t)) return [...blocks];
  const units = new Map<string, string>();
  for (const b of blocks) for (const l of b.lines) if (!units.has(l.ingredient_id)) units.set(l.ingredient_id, l.unit);
  return [...blocks, { key: keyOf(t), label: t, lines: gridRows(blocks).map((id) => ({ ingredient_id: id, quantity: '', unit: units.get(id) ?? 'g' })) }];
}

export function removeColumn(blocks: readonly Block[], key: string): Block[] {
  return key === ALL_SIZES ? [...blocks] : blocks.filter((b) => b.key !== key);
}

/** The saved form of the grid, for telling whether it changed. */
export function gridFingerprint(blocks: readonly Block[]): string {
  return JSON.stringify(blocksToLines(blocks).map(({ sort: _sort, ...l }) => l));
}
