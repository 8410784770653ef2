// Organisation-wide inventory rules: the stock-count tolerance and the ingredient categories.
import { useEffect } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { useForm } from 'react-hook-form';
import { getErrorMessage, putInventoryOrgsByOrgIdSettings } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { PageContainer } from '../../frame/layout/PageContainer';
import { useOrgInContext } from '../../frame/permissions';
import { Form, SubmitButton } from '../../frame/ui/form/Form';
import { NumberField } from '../../frame/ui/form/fields';
import { PageHeader } from '../../frame/ui/page/PageHeader';
import { settingsQuery, useInventoryRefresh } from '../api';
import { NoOrganisation } from '../shared/ScopeNotice';
import { CategoryList } from './CategoryList';
import '../inventory.css';

export function InventorySettingsScreen() {
  const { t } = useTranslation();
  const orgId = useOrgInContext();
  return (
    <PageContainer width="reading">
      <PageHeader title={t('inventory.settings.title')} description={t('inventory.settings.description')} />
      {orgId ? (
        <>
          <ToleranceCard orgId={orgId} />
          <CategoryList orgId={orgId} />
        </>
      ) : (
        <NoOrganisation />
      )}
    </PageContainer>
  );
}

interface ToleranceValues {
  pct: number | null;
}

function ToleranceCard({ orgId }: { orgId: string }) {
  const { t } = useTranslation();
  const refresh = useInventoryRefresh();
  const settings = useQuery(settingsQuery(orgId));
  const form = useForm<ToleranceValues>({ defaultValues: { pct: null } });
  const stored = settings.data?.stocktake_variance_threshold_pct;
  useEffect(() => {
    if (stored !== undefined) form.reset({ pct: stored });
  }, [stored, form]);
  const empty = form.watch('pct') === null;
  const unusable = settings.isPending || settings.isError;
  // The field refuses a figure below 0 or one it cannot read, with its message under it; the
  // form then sends nothing.
  const save = async ({ pct }: ToleranceValues) => {
    if (pct === null || !Number.isFinite(pct) || pct < 0) return;
    try {
      await putInventoryOrgsByOrgIdSettings(orgId, { stocktake_variance_threshold_pct: pct });
      await refresh();
      toasts.success(t('inventory.settings.tolerance.saved'));
    } catch (error) {
      toasts.error(getErrorMessage(error));
      throw error;
    }
  };
  return (
    <section className="vm-inv-panel" aria-labelledby="tolerance-title" data-testid="tolerance">
      <h2 className="vm-inv-panel__title" id="tolerance-title">
        {t('inventory.settings.tolerance.title')}
      </h2>
      <p className="vm-muted">{t('inventory.settings.tolerance.text')}</p>
      <Form form={form} onSubmit={save} guardLeaving={false} aria-label={t('inventory.settings.tolerance.title')}>
        {/* The button sits beside the figure: a message appearing under the figure never moves it. */}
        <div className="vm-inv-percent">
          <fieldset disabled={unusable}>
            <NumberField name="pct" label={t('inventory.settings.tolerance.percent')} min={0} max={100} decimals={2} unit=" %" allowEmpty />
          </fieldset>
          <span aria-hidden="true">%</span>
          <SubmitButton isDisabled={unusable || empty}>{t('inventory.common.save')}</SubmitButton>
        </div>
      </Form>
    </section>
  );
}
