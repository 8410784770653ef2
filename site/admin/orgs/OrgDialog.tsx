// "Edit Organization" for a shop of the register, and quick creation (the same settings,
// without a first branch or owner).
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import { getOrgsByOrgIdQuery, patchOrgsByOrgId, postOrgs, putOrgsByOrgIdLogo, useRefresh, getErrorMessage } from '../../frame/api';
import { toasts } from '../../frame/api/toast';
import { frameStores, useAppStore } from '../../frame/session';
import { Dialog } from '../../frame/ui/Dialog';
import { Form, SubmitButton } from '../../frame/ui/form/Form';
import { ORGS_REFRESH, type Org } from './api';
import { LogoField } from './LogoField';
import { OrgSettingsFields } from './OrgSettingsFields';
import { orgPayload, orgSchema, orgValues, quickCreateForm, type OrgValues } from './orgForm';

export interface OrgDialogProps {
  /** The shop edited, or null for quick creation. */
  orgId: string | null;
  onClose: () => void;
}

export function OrgDialog({ orgId, onClose }: OrgDialogProps) {
  const { t } = useTranslation();
  const org = useQuery({ ...getOrgsByOrgIdQuery<Org>(orgId ?? '_'), enabled: orgId !== null });
  const title = orgId ? t('admin.orgDialog.editTitle') : t('admin.orgDialog.newTitle');
  return (
    <Dialog title={title} description={t('admin.orgDialog.description')} isOpen onOpenChange={(open) => !open && onClose()} size="lg" testId="org-dialog" isDismissable={false}>
      {orgId && !org.data ? (
        org.error ? (
          <p role="alert" className="vm-field__error">
            {getErrorMessage(org.error)}
          </p>
        ) : (
          <p className="vm-muted">{t('common.loading')}</p>
        )
      ) : (
        <OrgForm org={org.data ?? null} onClose={onClose} />
      )}
    </Dialog>
  );
}

function OrgForm({ org, onClose }: { org: Org | null; onClose: () => void }) {
  const { t } = useTranslation();
  const refresh = useRefresh();
  const selectedOrg = useAppStore((s) => s.selectedOrgId);
  const [logoUrl, setLogoUrl] = useState<string | null>(org?.logo_url ?? null);
  const [pendingLogo, setPendingLogo] = useState<File | null>(null);
  const [busy, setBusy] = useState(false);
  const form = useForm<OrgValues>({ resolver: zodResolver(orgSchema(t)), defaultValues: orgValues(org) });

  const followHeader = (id: string, logo: string | null) => {
    if (selectedOrg === id) frameStores().setSelectedOrg(id, logo);
  };

  async function uploadLogo(file: File) {
    if (!org) {
      setPendingLogo(file);
      return;
    }
    setBusy(true);
    try {
      const answer = await putOrgsByOrgIdLogo<{ logo_url: string }>(org.id, { logo: file });
      setLogoUrl(answer.logo_url);
      followHeader(org.id, answer.logo_url);
      await refresh(ORGS_REFRESH);
      toasts.success(t('admin.orgDialog.logoUploaded'));
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setBusy(false);
    }
  }

  async function removeLogo() {
    if (!org) {
      setPendingLogo(null);
      return;
    }
    setBusy(true);
    try {
      await patchOrgsByOrgId(org.id, { logo_url: null });
      setLogoUrl(null);
      followHeader(org.id, null);
      await refresh(ORGS_REFRESH);
      toasts.success(t('admin.orgDialog.logoRemoved'));
    } catch (error) {
      toasts.error(getErrorMessage(error));
    } finally {
      setBusy(false);
    }
  }

  return (
    <Form
      form={form}
      testId="org-form"
      aria-label={org ? t('admin.orgDialog.editTitle') : t('admin.orgDialog.newTitle')}
      onSubmit={async (values) => {
        if (org) {
          await patchOrgsByOrgId(org.id, orgPayload(values, org.social_links));
          toasts.success(t('admin.orgDialog.updated'));
        } else {
          await postOrgs(quickCreateForm(values, pendingLogo));
          toasts.success(t('admin.orgDialog.created'));
        }
        await refresh(ORGS_REFRESH);
        onClose();
      }}
    >
      <LogoField url={logoUrl} pending={pendingLogo} onFile={uploadLogo} onRemove={removeLogo} busy={busy} />
      <OrgSettingsFields creating={!org} />
      <div className="vm-dialog-panel__actions">
        <button type="button" className="vm-btn" onClick={onClose}>
          {t('admin.common.cancel')}
        </button>
        <SubmitButton>{org ? t('admin.common.save') : t('admin.common.create')}</SubmitButton>
      </div>
    </Form>
  );
}
