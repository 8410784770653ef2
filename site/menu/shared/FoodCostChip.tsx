// The food-cost chip: the share of the price the recipe costs, coloured by the core's band.
import { useTranslation } from 'react-i18next';
import { Gauge, TriangleAlert } from 'lucide-react';
import { formatMoney, formatPercent } from '../../frame/format';
import { food_cost_band, margin, type Money } from '../../frame/core';
import { Tooltip } from '../../frame/ui/Tooltip';

export function FoodCostChip({ cost, price }: { cost: Money; price: Money }) {
  const { t } = useTranslation();
  const band = food_cost_band(cost, price);
  const m = margin(price, cost);
  if (band === null || m === null) return null;
  return (
    <span className={`menu-chip menu-chip--${band}`} title={t(`menu.cost.band.${band}`)} data-testid="food-cost-chip">
      <Gauge size={12} aria-hidden="true" />
      {formatPercent(1 - m)}
    </span>
  );
}

/** A cost beside its chip, or the warning that some ingredient has no cost. */
export function CostLine({ label, cost, price, missing }: { label?: string | null; cost: Money | null; price: Money; missing: boolean }) {
  const { t } = useTranslation();
  return (
    <div className="menu-costline">
      {label && <span className="vm-muted menu-costline__label">{label}</span>}
      <span className="menu-costline__cost">{formatMoney(cost)}</span>
      {missing ? (
        <Tooltip content={t('menu.cost.missing')}>
          <span role="img" tabIndex={0} className="menu-costline__warn" aria-label={t('menu.cost.missing')}>
            <TriangleAlert size={14} aria-hidden="true" />
          </span>
        </Tooltip>
      ) : (
        cost !== null && <FoodCostChip cost={cost} price={price} />
      )}
    </div>
  );
}
