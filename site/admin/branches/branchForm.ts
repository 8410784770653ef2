// What the branch dialog sends. Creating sends the common fields with `org_id` and `kind`; a
// branch's bill and float settings follow in a second request. Editing sends the kind only when
// it changed. Without a printer, its brand, address and port are null; a branch that follows
// its organisation's tax sends the four tax fields as null (operators only send them at all).
import { keptRate, shownPercent } from '../shared/rates';

export type BranchKind = 'branch' | 'warehouse';
export type PrinterBrand = 'none' | 'star' | 'epson';

export interface BranchRecord {
  id: string;
  org_id: string;
  kind: BranchKind;
  name: string;
  phone: string | null;
  address: string | null;
  timezone: string;
  is_active: boolean;
  printer_brand: 'star' | 'epson' | null;
  printer_ip: string | null;
  printer_port: number | null;
  latitude: number | null;
  longitude: number | null;
  geo_radius_meters: number | null;
  tax_rate: number | null;
  tax_inclusive: boolean | null;
  service_charge_rate: number | null;
  service_charge_taxable: boolean | null;
  old_bill_hours: number | null;
  standard_float: number | null;
}

export interface BranchValues {
  kind: BranchKind;
  name: string;
  phone: string;
  timezone: string;
  address: string;
  old_bill_hours: number | null;
  standard_float: number | null;
  printer_brand: PrinterBrand;
  printer_ip: string;
  printer_port: number | null;
  latitude: number | null;
  longitude: number | null;
  geo_radius_meters: number | null;
  taxes_differently: boolean;
  tax_rate: number | null;
  service_charge_rate: number | null;
  tax_inclusive: boolean;
  service_charge_taxable: boolean;
  is_active: boolean;
}

export const DEFAULT_PORT = 9100;

export function branchValues(kind: BranchKind, record?: BranchRecord | null): BranchValues {
  const taxSet = !!record && [record.tax_rate, record.tax_inclusive, record.service_charge_rate, record.service_charge_taxable].some((v) => v !== null && v !== undefined);
  return {
    kind: record?.kind ?? kind,
    name: record?.name ?? '',
    phone: record?.phone ?? '',
    timezone: record?.timezone ?? 'Africa/Cairo',
    address: record?.address ?? '',
    old_bill_hours: record ? record.old_bill_hours : 3,
    standard_float: record?.standard_float ?? null,
    printer_brand: record?.printer_brand ?? 'none',
    printer_ip: record?.printer_ip ?? '',
    printer_port: record?.printer_port ?? DEFAULT_PORT,
    latitude: record?.latitude ?? null,
    longitude: record?.longitude ?? null,
    geo_radius_meters: record ? record.geo_radius_meters : 200,
    taxes_differently: taxSet,
    tax_rate: shownPercent(record?.tax_rate) ?? 0,
    service_charge_rate: shownPercent(record?.service_charge_rate) ?? 0,
    tax_inclusive: record?.tax_inclusive ?? true,
    service_charge_taxable: record?.service_charge_taxable ?? true,
    is_active: record?.is_active ?? true,
  };
}

const textOrNull = (text: string) => (text.trim() === '' ? null : text.trim());

export interface PayloadOptions {
  operator: boolean;
  /** The record being edited; absent when creating. */
  before?: BranchRecord | null;
  orgId?: string | null;
}

/** The first request: POST /branches when creating, PATCH /branches/{id} when editing. */
export function branchPayload(v: BranchValues, o: PayloadOptions): Record<string, unknown> {
  const body: Record<string, unknown> = {
    name: v.name.trim(),
    phone: textOrNull(v.phone),
    timezone: v.timezone,
    address: textOrNull(v.address),
    latitude: v.latitude,
    longitude: v.longitude,
    geo_radius_meters: v.geo_radius_meters,
    is_active: v.is_active,
  };
  if (!o.before) {
    body.org_id = o.orgId ?? undefined;
    body.kind = v.kind;
  } else if (o.before.kind !== v.kind) {
    body.kind = v.kind;
  }
  if (v.kind === 'branch') {
    const printer = v.printer_brand !== 'none';
    body.printer_brand = printer ? v.printer_brand : null;
    body.printer_ip = printer ? textOrNull(v.printer_ip) : null;
    body.printer_port = printer ? v.printer_port : null;
    if (o.operator) {
      body.tax_rate = v.taxes_differently && v.tax_rate !== null ? keptRate(v.tax_rate) : null;
      body.service_charge_rate = v.taxes_differently && v.service_charge_rate !== null ? keptRate(v.service_charge_rate) : null;
      body.tax_inclusive = v.taxes_differently ? v.tax_inclusive : null;
      body.service_charge_taxable = v.taxes_differently ? v.service_charge_taxable : null;
    }
    // Editing sends the bill and float settings at once; creating sends them second.
    if (o.before) Object.assign(body, branchSecondPayload(v));
  }
  if (body.org_id === undefined) delete body.org_id;
  return body;
}

/** The second request after creating a branch. */
export function branchSecondPayload(v: BranchValues): Record<string, unknown> {
  return { old_bill_hours: v.old_bill_hours, standard_float: v.standard_float };
}

/** "epson @ 192.168.1.50:9100", or null without a printer. */
export function printerText(b: Pick<BranchRecord, 'printer_brand' | 'printer_ip' | 'printer_port'>, brandName: (brand: string) => string): string | null {
  if (!b.printer_brand) return null;
  const where = [b.printer_ip, b.printer_port].filter((x) => x !== null && x !== undefined && x !== '').join(':');
  return where ? `${brandName(b.printer_brand)} @ ${where}` : brandName(b.printer_brand);
}
