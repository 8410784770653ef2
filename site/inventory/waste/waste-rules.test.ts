import { describe, expect, it } from 'vitest';
import { wasteSource, wasteSubject, wasteTime } from './waste-rules';

describe('a waste entry', () => {
  const at = '2026-03-20T10:00:00.000Z';
  it.each([
    ['recorded on the dashboard', { occurred_at: null, created_at: at, received_at: at }, at, null],
    ['synced at 10:06', { occurred_at: at, created_at: '2026-03-20T10:06:00.000Z', received_at: '2026-03-20T10:06:00.000Z' }, at, '2026-03-20T10:06:00.000Z'],
    ['synced at 10:04', { occurred_at: at, created_at: '2026-03-20T10:04:00.000Z', received_at: '2026-03-20T10:04:00.000Z' }, at, null],
    ['synced exactly five minutes later', { occurred_at: at, created_at: '2026-03-20T10:05:00.000Z', received_at: null }, at, null],
  ])('%s', (_name, entry, shown, received) => expect(wasteTime(entry)).toEqual({ at: shown, receivedAt: received }));

  it.each([
    [{ waste_source: 'pos', source_type: 'refund' }, 'pos'],
    [{ waste_source: 'kiosk', source_type: 'refund' }, 'refund'],
    [{ waste_source: null, source_type: 'order' }, 'order'],
    [{ waste_source: null, source_type: null }, 'dashboard'],
  ])('comes from %j: %s', (entry, source) => expect(wasteSource(entry)).toBe(source));

  it('names a whole menu item with its size', () => {
    expect(wasteSubject({ waste_subject_kind: 'menu_item', waste_subject_name: 'Latte', waste_size_label: 'L' })).toBe('Latte (L)');
    expect(wasteSubject({ waste_subject_kind: 'menu_item', waste_subject_name: 'Latte', waste_size_label: null })).toBe('Latte');
    expect(wasteSubject({ waste_subject_kind: null, waste_subject_name: null, waste_size_label: null })).toBeNull();
  });
});
