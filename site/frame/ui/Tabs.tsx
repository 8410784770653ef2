// Tabs: arrow keys move between tabs (mirrored in right-to-left), the panel follows.
import type { ReactNode } from 'react';
import { Tab, TabList, TabPanel, Tabs as AriaTabs, type Key } from 'react-aria-components';

export interface TabItem<V extends string = string> {
  id: V;
  label: ReactNode;
  /** A count or mark after the label. */
  badge?: ReactNode;
  disabled?: boolean;
}

export interface TabsProps<V extends string> {
  label: string;
  tabs: readonly TabItem<V>[];
  selected: V;
  onSelect: (id: V) => void;
  /** What the selected tab shows. */
  children: ReactNode;
}

export function Tabs<V extends string>({ label, tabs, selected, onSelect, children }: TabsProps<V>) {
  return (
    <AriaTabs className="vm-tabs" selectedKey={selected} onSelectionChange={(key: Key) => onSelect(String(key) as V)} disabledKeys={tabs.filter((t) => t.disabled).map((t) => t.id)}>
      <TabList className="vm-tabs__list" aria-label={label}>
        {tabs.map((tab) => (
          <Tab key={tab.id} id={tab.id} className="vm-tabs__tab">
            {tab.label}
            {tab.badge !== undefined && <span className="vm-badge vm-badge--muted">{tab.badge}</span>}
          </Tab>
        ))}
      </TabList>
      {tabs.map((tab) => (
        <TabPanel key={tab.id} id={tab.id} className="vm-tabs__panel">
          {tab.id === selected ? children : null}
        </TabPanel>
      ))}
    </AriaTabs>
  );
}
