// "New supplier" or "Edit supplier": name, contact, e-mail, phone and, when editing, whether it is active.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { patchPurchasingSuppliersBySupplierId, postPurchasingOrgsByOrgIdSuppliers } from '../../frame/api';
import { Dialog } from '../../frame/ui/Dialog';
import { Switch } from '../../frame/ui/Switch';
import type { Supplier } from '../api';
import { useInventoryWrite } from '../shared/useInventoryWrite';

export function SupplierDialog({ orgId, supplier, onClose }: { orgId: string; supplier: Supplier | null; onClose: () => void }) {
  const { t } = useTranslation();
  const { busy, run } = useInventoryWrite();
  const [name, setName] = useState(supplier?.name ?? '');
  const [contact, setContact] = useState(supplier?.contact_name ?? '');
  const [email, setEmail] = useState(supplier?.email ?? '');
  const [phone, setPhone] = useState(supplier?.phone ?? '');
  const [active, setActive] = useState(supplier?.is_active ?? true);
  const orNull = (s: string) => s.trim() || null;
  const save = async () => {
    const body = { name: name.trim(), contact_name: orNull(contact), email: orNull(email), phone: orNull(phone) };
    const write = supplier ? () => patchPurchasingSuppliersBySupplierId(supplier.id, { ...body, is_active: active }) : () => postPurchasingOrgsByOrgIdSuppliers(orgId, body);
    if (await run(write, t('inventory.common.saved'))) onClose();
  };
  const field = (label: string, value: string, set: (v: string) => void, type = 'text', autoFocus = false) => (
    <label className="vm-field">
      <span className="vm-field__label">{label}</span>
      <input className="vm-input" type={type} value={value} autoFocus={autoFocus} maxLength={120} onChange={(e) => set(e.target.value)} />
    </label>
  );
  return (
    <Dialog
      isOpen
      onOpenChange={(open) => !open && onClose()}
      testId="supplier-dialog"
      title={supplier ? t('inventory.purchasing.suppliers.edit') : t('inventory.purchasing.newSupplier')}
      description={t('inventory.purchasing.tabs.suppliers')}
      actions={() => (
        <>
          <button type="button" className="vm-btn" onClick={onClose} disabled={busy}>
            {t('inventory.common.cancel')}
          </button>
          <button type="button" className="vm-btn vm-btn--primary" disabled={busy || name.trim() === ''} onClick={() => void save()}>
            {t('inventory.common.save')}
          </button>
        </>
      )}
    >
      {field(t('inventory.purchasing.suppliers.name'), name, setName, 'text', true)}
      {field(t('inventory.purchasing.suppliers.contact'), contact, setContact)}
      {field(t('inventory.purchasing.suppliers.email'), email, setEmail, 'email')}
      {field(t('inventory.purchasing.suppliers.phone'), phone, setPhone, 'tel')}
      {supplier && (
        <Switch isSelected={active} onChange={setActive}>
          {t('inventory.purchasing.suppliers.active')}
        </Switch>
      )}
    </Dialog>
  );
}
