// Links between screens that keep the scope (branch, period preset and range) in the address.
import { useMemo, type ReactNode } from 'react';
import { Link, useNavigate, useRouterState } from '@tanstack/react-router';
import { scopeParams } from './scope';

/** The scope parameters of the current address, for a link to another screen. */
export function useScopeLinkSearch() {
  const search = useRouterState({ select: (s) => s.location.search as Record<string, unknown> });
  return useMemo(() => scopeParams(search), [search]);
}

export function ScopeLink({ to, className, children, testId }: { to: string; className?: string; children: ReactNode; testId?: string }) {
  const search = useScopeLinkSearch();
  return (
    <Link to={to as '/'} search={search as never} className={className} data-testid={testId}>
      {children}
    </Link>
  );
}

/** Goes to another screen keeping the scope. */
export function useScopeNavigate(): (to: string) => void {
  const search = useScopeLinkSearch();
  const navigate = useNavigate();
  return (to) => void navigate({ to: to as '/', search: search as never });
}
