// The report scope from the address, and the ways the scope controls change it.
import { useMemo } from 'react';
import { useNavigate, useRouterState } from '@tanstack/react-router';
import { frameStores, useAppStore } from '../session';
import { businessDate } from '../format';
import { businessTime } from '../format/context';
import { parseLayoutSearch, scopeOf, type DayClock, type LayoutSearch, type Scope } from './scope';
import type { ScopePreset } from '../session';

export function useDayClock(): DayClock {
  const zone = useAppStore((s) => s.activeTimezone);
  // The day changes at midnight in the zone; a new render after that picks it up.
  const today = businessDate(Date.now(), zone) ?? new Date().toISOString().slice(0, 10);
  return useMemo(() => ({ today, bounds: (date: string) => businessTime().day_bounds(zone, date) }), [today, zone]);
}

export function useLayoutSearch(): LayoutSearch {
  const search = useRouterState({ select: (s) => s.location.search as Record<string, unknown> });
  return useMemo(() => parseLayoutSearch(search), [search]);
}

export interface ScopeControls extends Scope {
  setBranch(id: string | null): void;
  setPreset(preset: Exclude<ScopePreset, 'custom'>): void;
  setCustom(from: string, to: string): void;
}

/** The scope every report and dated list reads, and its setters (they replace the address). */
export function useScope(): ScopeControls {
  const search = useLayoutSearch();
  const clock = useDayClock();
  const navigate = useNavigate();
  const scope = useMemo(() => scopeOf(search, clock), [search, clock]);
  const go = (patch: Record<string, unknown>) =>
    void navigate({ to: '.', search: ((prev: Record<string, unknown>) => ({ ...prev, ...patch })) as never, replace: true });
  return {
    ...scope,
    setBranch(id) {
      frameStores().setSelectedBranch(id);
      go({ branchId: id ?? undefined });
    },
    setPreset(preset) {
      frameStores().setScopePreset(preset);
      go({ preset, from: undefined, to: undefined });
    },
    setCustom(from, to) {
      frameStores().setScopePreset('custom');
      go({ preset: 'custom', from, to });
    },
  };
}
