// The user dialog: a staff account created or edited. The onboarding opens it on its own
// (import { UserDialog } from 'site/admin/access/users/UserDialog').
import { useEffect } from 'react';
import { useForm, useFormContext, useWatch } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { useQuery } from '@tanstack/react-query';
import { useTranslation } from 'react-i18next';
import type { TFunction } from 'i18next';
import { z } from 'zod';
import { getErrorMessage, getUsersPinSuggestion, patchUsersByUserId, postUsers, useRefresh } from '../../../frame/api';
import { toasts } from '../../../frame/api/toast';
import { roleLabel } from '../../../frame/permissions/catalogue';
import { useOrgInContext } from '../../../frame/permissions';
import { useSession } from '../../../frame/session';
import { Dialog } from '../../../frame/ui/Dialog';
import { Form, SubmitButton } from '../../../frame/ui/form/Form';
import { TextField } from '../../../frame/ui/form/FormField';
import { SelectField } from '../../../frame/ui/form/fields';
import { useUiLanguage } from '../../../frame/ui/locale';
import { Switched } from '../../orgs/OrgSettingsFields';
import { isTillRole, rolesOffered, typedPin, userPayload, userProblems, type UserValues } from './userRules';
import { shopsQuery, USERS_REFRESH, type StaffUser } from './api';
import '../../admin.css';

const userSchema = (t: TFunction, isNew: boolean, needsOrg: boolean) =>
  z
    .object({
      name: z.string().max(120),
      role: z.string().min(1, t('admin.common.required')),
      email: z.string().max(254),
      phone: z.string().max(40),
      pin: z.string(),
      password: z.string().max(200),
      is_active: z.boolean(),
      org_id: z.string(),
    })
    .superRefine((v, ctx) => {
      for (const [field, problem] of Object.entries(userProblems(v, isNew)))
        ctx.addIssue({ code: 'custom', path: [field], message: t(`admin.userDialog.problems.${problem}`) });
      if (needsOrg && v.role !== 'super_admin' && v.org_id === '') ctx.addIssue({ code: 'custom', path: ['org_id'], message: t('admin.common.required') });
    });

export interface UserDialogProps {
  /** The account edited; absent or null when creating. */
  user?: StaffUser | null;
  /** The role a new account starts with. */
  role?: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** After a save, with the account as the service answered it (the dialog then closes). */
  onSaved?: (user: StaffUser) => void;
}

export function UserDialog({ user = null, role, open, onOpenChange, onSaved }: UserDialogProps) {
  const { t } = useTranslation();
  return (
    <Dialog
      title={t(user ? 'admin.userDialog.editTitle' : 'admin.userDialog.newTitle')}
      description={t('admin.userDialog.description')}
      isOpen={open}
      onOpenChange={onOpenChange}
      size="lg"
      testId="user-dialog"
      isDismissable={false}
    >
      <UserForm user={user} role={role} onClose={() => onOpenChange(false)} onSaved={onSaved} />
    </Dialog>
  );
}

function UserForm({ user, role, onClose, onSaved }: { user: StaffUser | null; role?: string; onClose: () => void; onSaved?: (u: StaffUser) => void }) {
  const { t } = useTranslation();
  const refresh = useRefresh();
  const callerRole = useSession((s) => s.user?.role ?? '');
  const orgInContext = useOrgInContext();
  const isNew = user === null;
  const needsOrg = isNew && callerRole === 'super_admin';
  const offered = rolesOffered(callerRole, user?.role ?? null);
  const form = useForm<UserValues>({
    resolver: zodResolver(userSchema(t, isNew, needsOrg)),
    defaultValues: {
      name: user?.name ?? '',
      role: user?.role ?? (role && offered.includes(role as never) ? role : offered.includes('teller') ? 'teller' : offered[0]!),
      email: user?.email ?? '',
      phone: user?.phone ?? '',
      pin: '',
      password: '',
      is_active: user?.is_active ?? true,
      org_id: user?.org_id ?? orgInContext ?? '',
    },
  });
  return (
    <Form
      form={form}
      testId="user-form"
      aria-label={t('admin.userDialog.description')}
      onSubmit={async (values) => {
        const body = userPayload(values, isNew, needsOrg);
        const saved = isNew ? await postUsers<StaffUser>(body) : await patchUsersByUserId<StaffUser>(user.id, body);
        await refresh(USERS_REFRESH);
        toasts.success(t(isNew ? 'admin.userDialog.created' : 'admin.userDialog.updated'));
        onSaved?.(saved);
        onClose();
      }}
    >
      <UserFields isNew={isNew} needsOrg={needsOrg} offered={offered} hadPin={user?.has_pin === true} />
      <div className="vm-dialog-panel__actions">
        <button type="button" className="vm-btn" onClick={onClose}>
          {t('admin.common.cancel')}
        </button>
        <SubmitButton>{isNew ? t('admin.common.create') : t('admin.common.save')}</SubmitButton>
      </div>
    </Form>
  );
}

function UserFields({ isNew, needsOrg, offered, hadPin }: { isNew: boolean; needsOrg: boolean; offered: readonly string[]; hadPin: boolean }) {
  const { t } = useTranslation();
  const lang = useUiLanguage();
  const form = useFormContext<UserValues>();
  const [role, password, pin, email] = useWatch({ control: form.control, name: ['role', 'password', 'pin', 'email'] });
  // What one field needs depends on the others: once a save was tried, their messages follow.
  const { isSubmitted } = form.formState;
  useEffect(() => {
    if (isSubmitted) void form.trigger(['email', 'pin', 'password']);
  }, [isSubmitted, role, password, pin, email, form]);
  const shops = useQuery({ ...shopsQuery(), enabled: needsOrg });
  const till = isTillRole(role);
  const keep = isNew ? undefined : t('admin.userDialog.keep');
  async function suggestPin() {
    try {
      const answer = await getUsersPinSuggestion<{ pin: string }>();
      form.setValue('pin', answer.pin, { shouldDirty: true, shouldValidate: true });
    } catch (error) {
      toasts.error(getErrorMessage(error));
    }
  }
  return (
    <>
      {needsOrg && role !== 'super_admin' && (
        <SelectField name="org_id" label={t('admin.userDialog.organization')} options={(shops.data ?? []).map((o) => ({ value: o.id, label: o.name }))} />
      )}
      <div className="vm-form__row">
        <TextField<UserValues> name="name" label={t('admin.userDialog.name')} autoComplete="off" />
        <SelectField name="role" label={t('admin.userDialog.role')} options={offered.map((r) => ({ value: r, label: roleLabel(r, lang) }))} />
      </div>
      <div className="vm-form__row">
        <TextField<UserValues> name="phone" label={t('admin.userDialog.phone')} type="tel" dir="ltr" autoComplete="off" />
        <div className="vm-pin-row">
          <TextField<UserValues>
            name="pin"
            label={t(till ? 'admin.userDialog.pinTill' : 'admin.userDialog.pinOptional')}
            hint={keep}
            dir="ltr"
            inputMode="numeric"
            maxLength={6}
            autoComplete="off"
            placeholder={!isNew && hadPin ? t('admin.userDialog.pinMasked') : undefined}
            transform={typedPin}
          />
          <button type="button" className="vm-btn vm-btn--sm" onClick={() => void suggestPin()}>
            {t('admin.userDialog.generate')}
          </button>
        </div>
      </div>
      <p className="vm-field__hint">{t(till ? 'admin.userDialog.hintTill' : 'admin.userDialog.hintDashboard')}</p>
      <div className="vm-form__row">
        <TextField<UserValues> name="email" label={t(till ? 'admin.userDialog.emailOptional' : 'admin.userDialog.email')} type="email" dir="ltr" autoComplete="off" />
        <TextField<UserValues> name="password" label={t(till ? 'admin.userDialog.passwordOptional' : 'admin.userDialog.password')} hint={keep} type="password" autoComplete="new-password" />
      </div>
      {!isNew && <Switched name="is_active" label={t('admin.userDialog.active')} hint={t('admin.userDialog.activeHint')} />}
    </>
  );
}
