import { useSyncExternalStore } from 'react';
import { useTranslation } from 'react-i18next';
import { Monitor, Moon, Sun } from 'lucide-react';
import { pageTheme, type ThemeController, type ThemePreference } from '../theme/theme';

const ORDER: ThemePreference[] = ['light', 'dark', 'system'];

export function ThemeToggle({ controller }: { controller?: ThemeController }) {
  const { t } = useTranslation();
  const theme = controller ?? pageTheme();
  const pref = useSyncExternalStore(theme.subscribe, theme.preference, theme.preference);
  const next = ORDER[(ORDER.indexOf(pref) + 1) % ORDER.length] ?? 'system';
  const Icon = pref === 'light' ? Sun : pref === 'dark' ? Moon : Monitor;
  return (
    <button
      type="button"
      className="vm-button"
      aria-label={`${t('theme.label')}: ${t(`theme.${pref}`)}`}
      title={`${t('theme.label')}: ${t(`theme.${pref}`)}`}
      onClick={() => theme.set(next)}
    >
      <Icon size={16} aria-hidden="true" />
    </button>
  );
}
