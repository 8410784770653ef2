import { useMatches, useRouterState } from '@tanstack/react-router';
import { useTranslation } from 'react-i18next';
import { Hammer } from 'lucide-react';
import { activePath, NAV } from '../layout/nav';
import { PageContainer } from '../layout/PageContainer';

function titleId(path: string): string | null {
  const lit = activePath(path);
  if (!lit) return null;
  for (const g of NAV) for (const e of g.entries) for (const leaf of e.children ?? [e]) if (leaf.path === lit) return leaf.id;
  return null;
}

/** The stand-in for a screen that is not built yet, inside the real layout. */
export function Placeholder() {
  const { t } = useTranslation();
  const match = useMatches({ select: (m) => m[m.length - 1] });
  const path = match?.pathname ?? '/';
  const id = titleId(path);
  // What the address itself says: defaults never appear there.
  const search = useRouterState({ select: (s) => s.location.search as Record<string, unknown> });
  const shown = Object.entries(search).filter(([, v]) => v !== undefined && v !== '');
  return (
    <PageContainer width="reading">
      <header className="vm-page-head">
        <h1 className="vm-page-title">{id ? t(`nav.items.${id}`) : path}</h1>
        <span className="vm-badge">{t('layout.placeholder.badge')}</span>
      </header>
      <section className="vm-placeholder" data-testid="screen-placeholder" data-route={match?.routeId}>
        <Hammer size={22} aria-hidden="true" className="vm-placeholder__icon" />
        <p>{t('layout.placeholder.text')}</p>
        <code className="vm-placeholder__path" dir="ltr">
          {path}
        </code>
        {shown.length > 0 && (
          <dl className="vm-placeholder__params" dir="ltr" data-testid="screen-search">
            {shown.map(([k, v]) => (
              <div key={k}>
                <dt>{k}</dt>
                <dd>{String(v)}</dd>
              </div>
            ))}
          </dl>
        )}
      </section>
    </PageContainer>
  );
}
