import { describe, expect, it } from 'vitest';
import type { Transfer, TransferStatus } from '../api';
import { saveTransfer, type TransferInput, type TransferWrites } from './transfer-save';

const transfer = (status: TransferStatus): Transfer => ({
  id: 't1', reference: 'TR-0001', status, source_branch_id: 'w', source_branch_name: 'W', source_kind: 'warehouse',
  destination_branch_id: 'z', destination_branch_name: 'Z', destination_kind: 'branch', note: null,
  requested: null, created: null, dispatched: null, received: null, cancelled: null,
  lines: [{ id: 'l1', org_ingredient_id: 'sugar', ingredient_name: 'Sugar', unit: 'kg', qty_sent: 10, qty_received: null, unit_cost: 35, note: null }],
});

function fakeService(failOnce: string | null) {
  const calls: string[] = [];
  let fail = failOnce;
  const step = (name: string, status: TransferStatus) => async () => {
    calls.push(name);
    if (fail === name) {
      fail = null;
      throw new Error(`${name} failed`);
    }
    return transfer(status);
  };
  const api: TransferWrites = {
    create: step('create', 'draft'),
    patch: step('patch', 'draft'),
    accept: step('accept', 'draft'),
    dispatch: step('dispatch', 'dispatched'),
    receive: step('receive', 'received'),
  };
  return { api, calls };
}

const send = (over: Partial<TransferInput> = {}): TransferInput => ({
  mode: 'new', existing: null, request: false, source: 'w', destination: 'z', lines: [{ org_ingredient_id: 'sugar', quantity: 10 }], note: null, kind: 'send', receiveNow: false, ...over,
});

describe('the transfer dialog saving', () => {
  it('after dispatch fails, Send now again dispatches the draft it made instead of creating another', async () => {
    const { api, calls } = fakeService('dispatch');
    const memory = {};
    await expect(saveTransfer(send(), memory, api)).rejects.toThrow('dispatch failed');
    const done = await saveTransfer(send(), memory, api);
    expect(done.status).toBe('dispatched');
    expect(calls).toEqual(['create', 'dispatch', 'patch', 'dispatch']);
  });

  it('sends and receives in one step, and after a failed receive only receives', async () => {
    const { api, calls } = fakeService('receive');
    const memory = {};
    await expect(saveTransfer(send({ receiveNow: true }), memory, api)).rejects.toThrow();
    expect((await saveTransfer(send({ receiveNow: true }), memory, api)).status).toBe('received');
    expect(calls).toEqual(['create', 'dispatch', 'receive', 'receive']);
  });

  it.each([
    ['a draft saved', send({ kind: 'save' }), ['create']],
    ['a request sent', send({ kind: 'save', request: true }), ['create']],
    ['an accepted request', send({ mode: 'accept', existing: transfer('requested'), kind: 'save' }), ['accept']],
    ['an edit sent on', send({ mode: 'edit', existing: transfer('draft') }), ['patch', 'dispatch']],
  ])('%s', async (_name, input, calls) => {
    const service = fakeService(null);
    await saveTransfer(input, {}, service.api);
    expect(service.calls).toEqual(calls);
  });
});
