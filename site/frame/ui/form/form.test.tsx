// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { I18nextProvider } from 'react-i18next';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useForm } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { createMemoryHistory, createRootRoute, createRoute, createRouter, Link, Outlet, RouterProvider } from '@tanstack/react-router';
import { createI18n } from '../../i18n/i18n';
import { HttpClientError } from '../../api/http';
import { ConfirmProvider } from '../../layout/confirm';
import { Form, SubmitButton } from './Form';
import { TextField } from './FormField';
import { MoneyField, QuantityField } from './fields';
import { applyServerError, toFormPath } from './server-errors';

afterEach(cleanup);

// jsdom has no CSS.escape; the dialogs' keyboard handling asks for it.
const css = ((globalThis as { CSS?: { escape?: (s: string) => string } }).CSS ??= {});
css.escape ??= (text: string) => text.replace(/[^a-zA-Z0-9_-]/g, (c) => `\\${c}`);

function refusal(status: number, data: unknown): HttpClientError {
  return new HttpClientError(`Request failed with status ${status}`, 'ERR_BAD_REQUEST', { url: '/x', method: 'POST', params: undefined, headers: {}, fullUrl: '/api/x' }, { status, headers: {}, data });
}

const order = z.object({
  supplier: z.string().min(1, 'Needs a value'),
  lines: z.array(z.object({ qty: z.number().nullable(), price: z.number().nullable() })),
});
type Order = z.infer<typeof order>;

function OrderForm({ send }: { send: (values: Order) => Promise<unknown> }) {
  const form = useForm<Order>({ resolver: zodResolver(order), defaultValues: { supplier: 'Nile Dairy', lines: [{ qty: 1, price: 100 }, { qty: 2, price: 200 }, { qty: 3, price: 300 }] } });
  return (
    <Form form={form} onSubmit={send} guardLeaving={false}>
      <TextField<Order> name="supplier" label="Supplier" />
      {[0, 1, 2].map((i) => (
        <div key={i} data-testid={`line-${i}`}>
          <QuantityField name={`lines.${i}.qty`} label={`Quantity ${i}`} unit="kg" />
          <MoneyField name={`lines.${i}.price`} label={`Price ${i}`} />
        </div>
      ))}
      <SubmitButton>Save</SubmitButton>
    </Form>
  );
}

function renderForm(send: (values: Order) => Promise<unknown>, lang: 'en' | 'ar' = 'en') {
  return render(
    <I18nextProvider i18n={createI18n(lang)}>
      <OrderForm send={send} />
    </I18nextProvider>,
  );
}

const submit = () => act(async () => void fireEvent.click(screen.getByRole('button', { name: 'Save' })));

describe('refusals from the service', () => {
  it.each([
    ['lines[2].qty', 'lines.2.qty'],
    ['owner.email', 'owner.email'],
    ['lines[10].options[0].price', 'lines.10.options.0.price'],
    ['name', 'name'],
  ])('reads the field %s as the form path %s', (field, path) => {
    expect(toFormPath(field)).toBe(path);
  });

  it('lands a 422 on the named row field, focused, and leaves the form without a general message', async () => {
    const send = vi.fn().mockRejectedValue(refusal(422, { code: 'VALIDATION_FAILED', error: 'lines[2].qty must be more than 0', vars: { field: 'lines[2].qty' } }));
    renderForm(send);
    await submit();
    const qty = screen.getByLabelText('Quantity 2');
    await waitFor(() => expect(qty.getAttribute('aria-invalid')).toBe('true'));
    expect(document.getElementById(qty.getAttribute('aria-describedby')!.split(' ')[0]!)?.textContent).toBe('lines[2].qty must be more than 0');
    expect(document.activeElement).toBe(qty);
    expect(screen.getByLabelText('Quantity 1').getAttribute('aria-invalid')).toBe('false');
    expect(document.querySelector('.vm-form__problem')).toBeNull();
  });

  it('shows a refusal without a field, or naming a field the form does not show, as one sentence for the form', async () => {
    for (const data of [{ code: 'RATE_LIMITED' }, { code: 'SLUG_TAKEN_ELSEWHERE', error: 'Already there', vars: { field: 'slug' } }]) {
      cleanup();
      renderForm(vi.fn().mockRejectedValue(refusal(data.code === 'RATE_LIMITED' ? 429 : 409, data)));
      await submit();
      const box = await screen.findByRole('alert');
      expect(box.textContent).toBe(data.code === 'RATE_LIMITED' ? 'Too many requests just now. Try again in a moment.' : 'Already there');
    }
  });

  it('puts the refusal in the form when told which fields are shown, and not otherwise', () => {
    const setError = vi.fn();
    const error = refusal(422, { code: 'VALIDATION_FAILED', error: 'bad', vars: { field: 'lines[0].qty' } });
    expect(applyServerError({ setError }, error, new Set(['lines.1.qty']))).toBe(false);
    expect(setError).not.toHaveBeenCalled();
    expect(applyServerError({ setError }, error, new Set(['lines.0.qty']))).toBe(true);
    expect(setError).toHaveBeenCalledWith('lines.0.qty', { type: 'server', message: 'bad' }, { shouldFocus: true });
    expect(applyServerError({ setError }, new Error('offline'), new Set(['lines.0.qty']))).toBe(false);
  });
});

describe('bad input', () => {
  it('never sends a figure it could not read, and sends it once fixed, money in piastres', async () => {
    const send = vi.fn().mockResolvedValue(undefined);
    renderForm(send);
    const price = screen.getByLabelText('Price 1');
    fireEvent.change(price, { target: { value: '12abc' } });
    fireEvent.blur(price);
    await submit();
    expect(send).not.toHaveBeenCalled();
    expect(price.getAttribute('aria-invalid')).toBe('true');
    expect(document.activeElement).toBe(price);

    fireEvent.change(price, { target: { value: '١٢٫٥٠' } });
    fireEvent.blur(price);
    await submit();
    await waitFor(() => expect(send).toHaveBeenCalledTimes(1));
    expect(send.mock.calls[0]![0].lines[1]).toEqual({ qty: 2, price: 1250 });
  });
});

describe('leaving with unsaved edits', () => {
  function app() {
    const rootRoute = createRootRoute({ component: () => <Outlet /> });
    function EditScreen() {
      const form = useForm<{ name: string }>({ defaultValues: { name: 'Latte' } });
      return (
        <>
          <Link to={'/other' as never}>Leave</Link>
          <Form form={form} onSubmit={() => undefined}>
            <TextField<{ name: string }> name="name" label="Name" />
          </Form>
        </>
      );
    }
    const edit = createRoute({ getParentRoute: () => rootRoute, path: '/', component: EditScreen });
    const other = createRoute({ getParentRoute: () => rootRoute, path: '/other', component: () => <p>Other screen</p> });
    const router = createRouter({ routeTree: rootRoute.addChildren([edit, other]), history: createMemoryHistory({ initialEntries: ['/'] }) });
    render(
      <I18nextProvider i18n={createI18n('en')}>
        <ConfirmProvider>
          <RouterProvider router={router} />
        </ConfirmProvider>
      </I18nextProvider>,
    );
    return router;
  }

  it('leaves freely while nothing changed', async () => {
    const router = app();
    fireEvent.click(await screen.findByText('Leave'));
    await screen.findByText('Other screen');
    expect(router.state.location.pathname).toBe('/other');
  });

  it('asks before leaving unsaved edits; Stay keeps them, Leave goes', async () => {
    const router = app();
    const name = await screen.findByLabelText('Name');
    fireEvent.change(name, { target: { value: 'Flat white' } });
    await screen.findByText('Unsaved');

    // The window's own unload is held back too.
    const unload = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(unload);
    expect(unload.defaultPrevented).toBe(true);

    fireEvent.click(screen.getByText('Leave'));
    fireEvent.click(await screen.findByRole('button', { name: 'Stay' }));
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(router.state.location.pathname).toBe('/');
    expect((screen.getByLabelText(/^Name/) as HTMLInputElement).value).toBe('Flat white');

    fireEvent.click(screen.getByText('Leave'));
    fireEvent.click(await screen.findByRole('button', { name: /^Leave$/, hidden: false }));
    await screen.findByText('Other screen');
  });
});
