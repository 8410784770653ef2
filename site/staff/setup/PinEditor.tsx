// Pinning one location: the device's position, or a pasted Maps link or coordinates, and how
// far from the pin still counts as being there. A failed save keeps what was entered.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Crosshair, ExternalLink } from 'lucide-react';
import { getErrorMessage, patchBranchesByBranchId } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { formatNumber } from '../../frame/format';
import { usePermissions } from '../../frame/permissions';
import { useUiLanguage } from '../../frame/ui/locale';
import { useStaffRefresh, type Branch } from '../api';
import { mapsLink, outsideEgypt, parsePastedPin, radiusAllowed, RADIUS_DEFAULT, RADIUS_MAX, RADIUS_MIN, RADIUS_STEP } from './coordinates';

const PRESETS = [100, 200, 300, 500];

type Pin = { latitude: number; longitude: number } | null;

export function PinEditor({ branch, onSaved }: { branch: Branch; onSaved: () => void }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const perms = usePermissions();
  const refresh = useStaffRefresh();
  const stored: Pin = branch.latitude !== null && branch.longitude !== null ? { latitude: branch.latitude, longitude: branch.longitude } : null;
  const [pin, setPin] = useState<Pin>(stored);
  const [pasted, setPasted] = useState('');
  const [pasteProblem, setPasteProblem] = useState<string | null>(null);
  const [radiusText, setRadiusText] = useState(String(branch.geo_radius_meters && branch.geo_radius_meters > 0 ? branch.geo_radius_meters : RADIUS_DEFAULT));
  const [locating, setLocating] = useState(false);
  const [locateNote, setLocateNote] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const radius = /^\d+$/.test(radiusText.trim()) ? Number(radiusText.trim()) : null;
  const radiusOk = radiusAllowed(radius);
  const changed = !stored || !pin || pin.latitude !== stored.latitude || pin.longitude !== stored.longitude || radius !== branch.geo_radius_meters;
  const mayEdit = perms.can('branches.edit');
  const canSave = mayEdit && pin !== null && radiusOk && changed && !saving;

  const paste = (text: string) => {
    setPasted(text);
    if (!text.trim()) return setPasteProblem(null);
    const r = parsePastedPin(text);
    if (r.ok) {
      setPin({ latitude: r.latitude, longitude: r.longitude });
      setPasteProblem(null);
    } else setPasteProblem(t(`staff.pin.${r.problem}`));
  };

  const locate = () => {
    setLocateNote(null);
    if (!('geolocation' in navigator)) return setLocateNote(t('staff.pin.noLocation'));
    setLocating(true);
    navigator.geolocation.getCurrentPosition(
      (pos) => {
        setLocating(false);
        setPin({ latitude: Math.round(pos.coords.latitude * 1e6) / 1e6, longitude: Math.round(pos.coords.longitude * 1e6) / 1e6 });
        if (pos.coords.accuracy > 100) setLocateNote(t('staff.pin.poorFix', { m: Math.round(pos.coords.accuracy) }));
      },
      (err) => {
        setLocating(false);
        setLocateNote(err.code === err.PERMISSION_DENIED ? t('staff.pin.blocked') : t('staff.pin.noFix'));
      },
      { enableHighAccuracy: true, timeout: 15_000, maximumAge: 0 },
    );
  };

  const save = async () => {
    if (!canSave || !pin) return;
    setSaving(true);
    try {
      await patchBranchesByBranchId(branch.id, { latitude: pin.latitude, longitude: pin.longitude, geo_radius_meters: radius });
      toasts.success(t('staff.pin.saved', { name: branch.name }));
      await refresh('/branches');
      onSaved();
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setSaving(false);
    }
  };

  const fmt = (n: number) => formatNumber(n, { lang, maximumFractionDigits: 5, minimumFractionDigits: 5, useGrouping: false });
  return (
    <div className="st-pin" data-testid={`pin-${branch.id}`}>
      <div className="st-pin__row">
        <span className="st-strong">{t('staff.pin.atBranch')}</span>
        <button type="button" className="vm-btn vm-btn--sm" onClick={locate} disabled={locating} aria-busy={locating || undefined}>
          <Crosshair size={14} aria-hidden="true" />
          {t('staff.pin.useLocation')}
        </button>
      </div>
      {locateNote && <p className="vm-field__hint" role="status">{locateNote}</p>}
      <div className="vm-field">
        <label className="vm-field__label" htmlFor={`paste-${branch.id}`}>
          {t('staff.pin.paste')}
        </label>
        <input
          id={`paste-${branch.id}`}
          className="vm-input vm-input--ltr"
          dir="ltr"
          value={pasted}
          onChange={(e) => paste(e.target.value)}
          aria-invalid={pasteProblem ? true : undefined}
          aria-describedby={pasteProblem ? `paste-${branch.id}-error` : undefined}
          data-testid="pin-paste"
        />
        {pasteProblem && (
          <p className="vm-field__error" id={`paste-${branch.id}-error`}>
            {pasteProblem}
          </p>
        )}
      </div>
      <div className="vm-field">
        <label className="vm-field__label" htmlFor={`radius-${branch.id}`}>
          {t('staff.pin.radius')}
        </label>
        <div className="st-pin__row">
          <input
            id={`radius-${branch.id}`}
            type="number"
            min={RADIUS_MIN}
            max={RADIUS_MAX}
            step={RADIUS_STEP}
            className="vm-input st-narrow"
            value={radiusText}
            onChange={(e) => setRadiusText(e.target.value)}
            aria-invalid={radiusOk ? undefined : true}
            aria-describedby={`radius-${branch.id}-hint`}
            data-testid="pin-radius"
          />
          <span className="vm-muted">{t('staff.pin.metres')}</span>
          {PRESETS.map((p) => (
            <button key={p} type="button" className="vm-btn vm-btn--sm vm-btn--ghost" aria-pressed={radius === p} onClick={() => setRadiusText(String(p))}>
              {t('staff.pin.metresShort', { n: p })}
            </button>
          ))}
        </div>
        {!radiusOk && <p className="vm-field__error">{t('staff.pin.radiusRange', { min: RADIUS_MIN, max: formatNumber(RADIUS_MAX, { lang }) })}</p>}
        <p className="vm-field__hint" id={`radius-${branch.id}-hint`}>
          {t('staff.pin.radiusHint')}
        </p>
      </div>
      {pin ? (
        <p className="st-pin__row" data-testid="pin-preview">
          <span>
            {t('staff.pin.pin')} <span dir="ltr">{fmt(pin.latitude)}, {fmt(pin.longitude)}</span>
          </span>
          <a href={mapsLink(pin.latitude, pin.longitude)} target="_blank" rel="noopener noreferrer" className="st-link">
            {t('staff.pin.check')}
            <ExternalLink size={12} aria-hidden="true" />
          </a>
        </p>
      ) : (
        <p className="vm-muted">{t('staff.pin.none')}</p>
      )}
      {pin && outsideEgypt(pin.latitude, pin.longitude) && <p className="st-note">{t('staff.pin.outsideEgypt')}</p>}
      <button type="button" className="vm-btn vm-btn--primary" disabled={!canSave} aria-busy={saving || undefined} onClick={() => void save()} data-testid="pin-save">
        {stored ? t('staff.pin.saveAgain') : t('staff.pin.save', { name: branch.name })}
      </button>
    </div>
  );
}
