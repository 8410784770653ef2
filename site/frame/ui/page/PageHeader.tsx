// The top of a screen: its title, its actions at the end, and its tabs, which live in the
// address as `tab` so a link or a reload opens the same tab; the screen's body is the
// selected tab's panel.
import type { ReactNode } from 'react';
import { Tabs, type TabItem } from '../Tabs';

export interface PageTabs<V extends string> {
  label: string;
  items: readonly TabItem<V>[];
  selected: V;
  /** Writes `tab` to the address (through the screen's search schema, where tabs keep the page). */
  onSelect: (tab: V) => void;
}

export interface PageHeaderProps<V extends string> {
  title: ReactNode;
  description?: ReactNode;
  actions?: ReactNode;
  tabs?: PageTabs<V>;
  /** The screen below the header; with tabs it is the selected tab's panel. */
  children?: ReactNode;
}

export function PageHeader<V extends string>({ title, description, actions, tabs, children }: PageHeaderProps<V>) {
  const head = (
    <header className="vm-page-header">
      <div className="vm-page-header__top">
        <div className="vm-page-header__titles">
          <h1 className="vm-page-header__title">{title}</h1>
          {description && <p className="vm-muted vm-page-header__description">{description}</p>}
        </div>
        {actions && <div className="vm-page-header__actions">{actions}</div>}
      </div>
    </header>
  );
  if (!tabs)
    return (
      <>
        {head}
        {children}
      </>
    );
  return (
    <>
      {head}
      <Tabs label={tabs.label} tabs={tabs.items} selected={tabs.selected} onSelect={tabs.onSelect}>
        {children}
      </Tabs>
    </>
  );
}
