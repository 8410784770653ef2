// Unit names in the interface language ("L" for litres in English).
import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';

export function useUnitLabel(): (unit: string) => string {
  const { t } = useTranslation();
  return useCallback((unit: string) => t(`inventory.units.${unit}`, { defaultValue: unit }), [t]);
}
