import { describe, expect, it } from 'vitest';
import { branchPayload, branchSecondPayload, branchValues, printerText, type BranchRecord } from './branchForm';

const zamalek: BranchRecord = {
  id: 'b1', org_id: 'o1', kind: 'branch', name: 'Zamalek', phone: '0227350001', address: '12 Brazil St', timezone: 'Africa/Cairo', is_active: true,
  printer_brand: 'epson', printer_ip: '192.168.1.50', printer_port: 9100, latitude: 30.06, longitude: 31.22, geo_radius_meters: 200,
  tax_rate: null, tax_inclusive: null, service_charge_rate: null, service_charge_taxable: null, old_bill_hours: 3, standard_float: 50000,
};

describe('branch dialog payloads', () => {
  it('sends no printer as three nulls even with an address typed before', () => {
    const v = { ...branchValues('branch', zamalek), printer_brand: 'none' as const };
    const body = branchPayload(v, { operator: false, before: zamalek });
    expect([body.printer_brand, body.printer_ip, body.printer_port]).toEqual([null, null, null]);
    expect(body).not.toHaveProperty('kind');
    expect(body).not.toHaveProperty('tax_rate');
  });

  it('creates with the organisation and the kind, and sends bills and float second', () => {
    const v = { ...branchValues('branch'), name: ' Dokki ', old_bill_hours: 5, standard_float: 25000 };
    const first = branchPayload(v, { operator: false, orgId: 'o1' });
    expect(first).toMatchObject({ org_id: 'o1', kind: 'branch', name: 'Dokki', phone: null, address: null });
    expect(first).not.toHaveProperty('old_bill_hours');
    expect(branchSecondPayload(v)).toEqual({ old_bill_hours: 5, standard_float: 25000 });
  });

  it('sends the kind only when it changed', () => {
    const body = branchPayload({ ...branchValues('branch', zamalek), kind: 'warehouse' }, { operator: false, before: zamalek });
    expect(body.kind).toBe('warehouse');
    expect(body).not.toHaveProperty('printer_brand');
  });

  it('lets an operator tax a branch differently, and sends four nulls when it follows the organisation', () => {
    const own = branchPayload({ ...branchValues('branch', zamalek), taxes_differently: true, tax_rate: 14, service_charge_rate: 12.5 }, { operator: true, before: zamalek });
    expect(own).toMatchObject({ tax_rate: 0.14, service_charge_rate: 0.125, tax_inclusive: true, service_charge_taxable: true });
    const follows = branchPayload(branchValues('branch', zamalek), { operator: true, before: zamalek });
    expect([follows.tax_rate, follows.service_charge_rate, follows.tax_inclusive, follows.service_charge_taxable]).toEqual([null, null, null, null]);
    expect(branchValues('branch', { ...zamalek, tax_inclusive: false }).taxes_differently).toBe(true);
  });

  it('writes the printer as brand @ address:port', () => {
    expect(printerText(zamalek, (b) => (b === 'epson' ? 'Epson TM-T88' : b))).toBe('Epson TM-T88 @ 192.168.1.50:9100');
    expect(printerText({ printer_brand: null, printer_ip: null, printer_port: null }, String)).toBeNull();
  });
});
