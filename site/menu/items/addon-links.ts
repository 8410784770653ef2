// The groups an item offers after its add-ons were picked in the item dialog. The item's
// attached groups are the starting point: groups that are not add-on groups stay as they
// are, with their own rules; an add-on group keeps its place and rules and changes only
// which of its add-ons it offers; a newly picked add-on type joins at the end with the
// group's own rules; an add-on group with nothing picked is dropped.
import type { Addon, ModifierGroup, StudioGroup } from '../api';

export interface GroupLink {
  group_id: string;
  sort: number;
  min_override: number;
  max_override: number | null;
  is_required_override: boolean;
  included_option_ids: string[] | null;
}

const typeOf = (g: Pick<ModifierGroup, 'legacy_addon_type' | 'name'>) => g.legacy_addon_type ?? g.name;

export function addonGroupLinks(attached: readonly StudioGroup[], chosen: readonly string[], addons: readonly Addon[], groups: readonly ModifierGroup[]): GroupLink[] {
  const chosenSet = new Set(chosen);
  // Picked add-ons by type, types in order of first appearance.
  const byType = new Map<string, string[]>();
  for (const id of chosen) {
    const addon = addons.find((a) => a.id === id);
    if (!addon) continue;
    byType.set(addon.addon_type, [...(byType.get(addon.addon_type) ?? []), id]);
  }
  const groupOfType = (type: string) => groups.find((g) => !g.is_item_options && typeOf(g) === type);
  const included = (group: ModifierGroup | undefined, ids: string[]) => {
    const all = group?.options.filter((o) => o.is_active).map((o) => o.id) ?? [];
    return all.length > 0 && all.every((id) => chosenSet.has(id)) ? null : ids;
  };

  const links: Omit<GroupLink, 'sort'>[] = [];
  const placed = new Set<string>();
  for (const g of [...attached].sort((a, b) => a.sort - b.sort)) {
    if (!g.legacy_addon_type) {
      links.push({
        group_id: g.group_id,
        min_override: g.min,
        max_override: g.max,
        is_required_override: g.is_required,
        included_option_ids: g.options.every((o) => o.included) ? null : g.options.filter((o) => o.included).map((o) => o.id),
      });
      continue;
    }
    const ids = byType.get(g.legacy_addon_type);
    placed.add(g.legacy_addon_type);
    if (!ids || ids.length === 0) continue;
    links.push({ group_id: g.group_id, min_override: g.min, max_override: g.max, is_required_override: g.is_required, included_option_ids: included(groupOfType(g.legacy_addon_type), ids) });
  }
  for (const [type, ids] of byType) {
    if (placed.has(type)) continue;
    const group = groupOfType(type);
    if (!group || links.some((l) => l.group_id === group.id)) continue;
    links.push({ group_id: group.id, min_override: group.min_selections, max_override: group.max_selections, is_required_override: group.is_required, included_option_ids: included(group, ids) });
  }
  return links.map((l, sort) => ({ ...l, sort }));
}

/** The add-ons an item offers now: the included options of its attached add-on groups. */
export function offeredAddons(attached: readonly StudioGroup[]): string[] {
  return attached.filter((g) => g.legacy_addon_type).flatMap((g) => g.options.filter((o) => o.included).map((o) => o.id));
}
