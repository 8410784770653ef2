// Every part of the screen toolkit on one page, in the interface's language and theme. It
// exists in development builds only (the kit build and the dev server), for looking, for the
// accessibility scan and for the screenshots.
import { useMemo, useState } from 'react';
import { useForm, useFieldArray } from 'react-hook-form';
import { zodResolver } from '@hookform/resolvers/zod';
import { z } from 'zod';
import { MoreHorizontal, Plus, Trash2 } from 'lucide-react';
import { useConfirm } from '../../layout/confirm';
import { PageContainer } from '../../layout/PageContainer';
import { PeriodPicker } from '../../layout/PeriodPicker';
import { LanguageToggle } from '../../controls/LanguageToggle';
import { ThemeToggle } from '../../controls/ThemeToggle';
import { formatMoney, formatNumber, formatWeekday } from '../../format';
import { useSchemaSearch } from '../../routes/hooks';
import { p } from '../../search/params';
import { UiLocale, useUiLanguage } from '../locale';
import { Dialog, DialogTrigger } from '../Dialog';
import { Sheet } from '../Sheet';
import { Popover } from '../Popover';
import { DropdownMenu } from '../Menu';
import { Select } from '../Select';
import { ComboBox } from '../ComboBox';
import { Tabs } from '../Tabs';
import { Tooltip } from '../Tooltip';
import { Checkbox } from '../Checkbox';
import { Switch } from '../Switch';
import { RadioGroup } from '../RadioGroup';
import { DatePicker, DateRangePicker, type DateRange } from '../DatePicker';
import { DataTable } from '../table/DataTable';
import { Form, SubmitButton } from '../form/Form';
import { TextField } from '../form/FormField';
import { DateField, MoneyField, PercentField, QuantityField, SwitchField } from '../form/fields';
import { PageHeader } from '../page/PageHeader';
import { FilterBar } from '../page/FilterBar';
import { SearchBox } from '../page/SearchBox';
import { useRecordSheet } from '../page/record-sheet';
import { Chart } from '../chart/Chart';
import { ExportButton } from '../export/ExportButton';
import { sheetFromColumns } from '../export/sheet';
import { lineQuantityRefusal, stockLines, w, type StockLine } from './sample';
import { stockColumns } from './columns';
import { TableBench } from './TableBench';
import { Button } from 'react-aria-components';
import './kit.css';

export const KIT_SCHEMA = {
  tab: p.enum(['parts', 'table', 'form', 'charts'] as const, 'parts').keepPage(),
  q: p.string(),
  branch: p.string(),
  sort: p.sort(),
  page: p.page(),
  line: p.string().keepPage(),
  bench: p.string(),
};

const PAGE_SIZE = 25;

function Section({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section className="vm-kit__section" aria-label={title}>
      <h2 className="vm-kit__heading">{title}</h2>
      <div className="vm-kit__row">{children}</div>
    </section>
  );
}

function Parts() {
  const lang = useUiLanguage();
  const confirm = useConfirm();
  const [answer, setAnswer] = useState<string>('—');
  const [unit, setUnit] = useState<'kg' | 'g' | 'l'>('kg');
  const [supplier, setSupplier] = useState<string | null>(null);
  const [view, setView] = useState<'day' | 'week'>('day');
  const [checked, setChecked] = useState(true);
  const [on, setOn] = useState(false);
  const [pay, setPay] = useState<'cash' | 'card'>('cash');
  const [date, setDate] = useState<string | null>('2026-03-14');
  const [range, setRange] = useState<DateRange | null>({ from: '2026-03-01', to: '2026-03-14' });
  const suppliers = useMemo(() => ['Nile Dairy', 'Cairo Beans Co.', 'Delta Packaging', 'Sinai Sugar', 'Alex Bakery Supply'].map((s, i) => ({ value: `s${i}`, label: s })), []);
  return (
    <>
      <Section title={w('Dialogs', 'النوافذ')[lang]}>
        <DialogTrigger>
          <Button className="vm-btn" data-testid="open-dialog">{w('Open dialog', 'فتح نافذة')[lang]}</Button>
          <Dialog testId="kit-dialog" title={w('Rename category', 'إعادة تسمية الفئة')[lang]} description={w('Shown on the tills and the menu.', 'يظهر على أجهزة البيع وفي القائمة.')[lang]} actions={(close) => (
            <>
              <button type="button" className="vm-btn" onClick={close}>{w('Cancel', 'إلغاء')[lang]}</button>
              <button type="button" className="vm-btn vm-btn--primary" onClick={close}>{w('Save', 'حفظ')[lang]}</button>
            </>
          )}>
            <label className="vm-field">
              <span className="vm-field__label">{w('Name', 'الاسم')[lang]}</span>
              <input className="vm-input" defaultValue={w('Hot drinks', 'مشروبات ساخنة')[lang]} />
            </label>
          </Dialog>
        </DialogTrigger>
        <button
          type="button"
          className="vm-btn vm-btn--danger"
          data-testid="open-confirm"
          onClick={async () => {
            const yes = await confirm({ title: w('Delete this supplier?', 'حذف هذا المورد؟')[lang], description: w('Its open orders stay as they are.', 'تبقى طلباته المفتوحة كما هي.')[lang], confirmLabel: w('Delete', 'حذف')[lang], destructive: true });
            setAnswer(String(yes));
          }}
        >
          <Trash2 size={16} aria-hidden="true" />
          {w('Delete supplier', 'حذف المورد')[lang]}
        </button>
        <output data-testid="confirm-answer">{answer}</output>
        <Popover testId="open-popover" label={w('Popover', 'لوحة منبثقة')[lang]} panelLabel={w('Notes', 'ملاحظات')[lang]}>
          {(close) => (
            <div className="vm-kit__popover">
              <p>{w('Counted by Mona at 9:30 AM.', 'جردته منى في 9:30 ص.')[lang]}</p>
              <button type="button" className="vm-btn vm-btn--sm" onClick={close}>{w('Done', 'تم')[lang]}</button>
            </div>
          )}
        </Popover>
        <DropdownMenu
          testId="open-menu"
          label={<MoreHorizontal size={16} aria-hidden="true" />}
          triggerLabel={w('Actions', 'إجراءات')[lang]}
          items={[
            { id: 'edit', label: w('Edit', 'تعديل')[lang] },
            { id: 'duplicate', label: w('Duplicate', 'تكرار')[lang] },
            { id: 'archive', label: w('Archive', 'أرشفة')[lang], disabled: true },
            { id: 'delete', label: w('Delete', 'حذف')[lang], destructive: true, separated: true },
          ]}
          onAction={(id) => setAnswer(id)}
        />
        <Tooltip content={w('Prices include VAT', 'الأسعار شاملة الضريبة')[lang]}>
          <button type="button" className="vm-btn vm-btn--ghost">{w('Hover for a tip', 'مرّر للتلميح')[lang]}</button>
        </Tooltip>
      </Section>
      <Section title={w('Choices', 'الاختيارات')[lang]}>
        <Select label={w('Unit', 'الوحدة')[lang]} value={unit} onChange={setUnit} options={[{ value: 'kg', label: 'kg' }, { value: 'g', label: 'g' }, { value: 'l', label: 'L' }]} />
        <ComboBox label={w('Supplier', 'المورد')[lang]} value={supplier} onChange={setSupplier} options={suppliers} placeholder={w('Search suppliers…', 'ابحث في الموردين…')[lang]} emptyText={w('No supplier matches', 'لا يوجد مورد مطابق')[lang]} />
        <RadioGroup label={w('Payment', 'الدفع')[lang]} orientation="horizontal" value={pay} onChange={setPay} options={[{ value: 'cash', label: w('Cash', 'نقدي')[lang] }, { value: 'card', label: w('Card', 'بطاقة')[lang] }]} />
        <Checkbox isSelected={checked} onChange={setChecked}>{w('Track stock', 'تتبع المخزون')[lang]}</Checkbox>
        <Switch isSelected={on} onChange={setOn}>{w('Available for delivery', 'متاح للتوصيل')[lang]}</Switch>
      </Section>
      <Section title={w('Dates', 'التواريخ')[lang]}>
        <DatePicker testId="kit-date" label={w('Delivery date', 'تاريخ التسليم')[lang]} value={date} onChange={setDate} min="2026-01-01" max="2026-12-31" />
        <DateRangePicker label={w('Count period', 'فترة الجرد')[lang]} value={range} onChange={setRange} max="2026-12-31" />
        <div className="vm-field">
          <span className="vm-field__label">{w('Report period', 'فترة التقرير')[lang]}</span>
          <PeriodPicker />
        </div>
      </Section>
      <Section title={w('Tabs', 'علامات التبويب')[lang]}>
        <Tabs label={w('View', 'العرض')[lang]} selected={view} onSelect={setView} tabs={[{ id: 'day', label: w('Day', 'اليوم')[lang] }, { id: 'week', label: w('Week', 'الأسبوع')[lang], badge: 7 }]}>
          <p className="vm-muted">{view === 'day' ? w('Sales by hour.', 'المبيعات بالساعة.')[lang] : w('Sales by day, from Saturday.', 'المبيعات باليوم، بدءًا من السبت.')[lang]}</p>
        </Tabs>
      </Section>
    </>
  );
}

function TableDemo() {
  const lang = useUiLanguage();
  const list = useSchemaSearch(KIT_SCHEMA);
  const sheet = useRecordSheet('line');
  const [selected, setSelected] = useState<string[]>([]);
  const all = useMemo(() => stockLines(240, lang), [lang]);
  const columns = useMemo(() => stockColumns(lang), [lang]);
  const filtered = useMemo(() => {
    const q = list.search.q.toLowerCase();
    return all.filter((r) => (!q || r.name.toLowerCase().includes(q)) && (!list.search.branch || r.branch === list.search.branch));
  }, [all, list.search.q, list.search.branch]);
  const open = all.find((r) => r.id === sheet.id) ?? null;
  const page = filtered.slice((list.search.page - 1) * PAGE_SIZE, list.search.page * PAGE_SIZE);
  const branches = [...new Set(all.map((r) => r.branch))];
  return (
    <>
      <FilterBar
        filtered={list.filtered}
        onClear={list.clear}
        end={<ExportButton filename="stock" sheets={() => [sheetFromColumns(columns, filtered, { name: 'Stock', title: w('Stock', 'المخزون')[lang], totals: true })]} />}
      >
        <SearchBox value={list.search.q} onChange={(q) => list.set({ q }, { replace: true })} />
        <Select
          label={w('Branch', 'الفرع')[lang]}
          hideLabel
          value={list.search.branch || 'all'}
          onChange={(v) => list.set({ branch: v === 'all' ? '' : v })}
          options={[{ value: 'all', label: w('All branches', 'كل الفروع')[lang] }, ...branches.map((b) => ({ value: b, label: b }))]}
        />
      </FilterBar>
      <DataTable<StockLine>
        label={w('Stock', 'المخزون')[lang]}
        testId="kit-table"
        tableId="kit-stock"
        columns={columns}
        rows={page}
        rowId={(r) => r.id}
        sort={list.search.sort}
        onSort={(sort) => list.set({ sort })}
        sortOn="client"
        paging={{ kind: 'pages', page: list.search.page, pageSize: PAGE_SIZE, total: filtered.length, onPage: (n) => list.set({ page: n }) }}
        selection={{ selected, onChange: setSelected }}
        totals
        onOpen={(r) => sheet.open(r.id)}
        empty={{ title: w('No stock lines match', 'لا توجد أصناف مطابقة')[lang], text: w('Try another search or branch.', 'جرّب بحثًا أو فرعًا آخر.')[lang] }}
        maxHeight="420px"
      />
      <div className="vm-kit__states">
        <DataTable<StockLine> label={w('Loading', 'جارٍ التحميل')[lang]} columns={columns.slice(0, 4)} rows={undefined} rowId={(r) => r.id} empty={{ title: '' }} maxHeight="200px" />
        <DataTable<StockLine> label={w('Empty', 'فارغ')[lang]} columns={columns.slice(0, 4)} rows={[]} rowId={(r) => r.id} empty={{ title: w('No counts yet', 'لا يوجد جرد بعد')[lang], text: w('Start a count to see it here.', 'ابدأ جردًا ليظهر هنا.')[lang] }} maxHeight="200px" />
        <DataTable<StockLine> label={w('Failed', 'تعذّر')[lang]} columns={columns.slice(0, 4)} rows={undefined} rowId={(r) => r.id} error={new Error(w('The service did not answer.', 'لم تستجب الخدمة.')[lang])} onRetry={() => undefined} empty={{ title: '' }} maxHeight="200px" />
      </div>
      <Sheet testId="kit-sheet" title={open?.name ?? ''} description={open?.branch} isOpen={open !== null} onOpenChange={sheet.onOpenChange} footer={(close) => <button type="button" className="vm-btn" onClick={close}>{w('Close', 'إغلاق')[lang]}</button>}>
        {open && (
          <dl className="vm-kit__facts">
            <dt>{w('Value', 'القيمة')[lang]}</dt>
            <dd className="vm-figure">{formatMoney(open.value, { lang })}</dd>
            <dt>{w('On hand', 'الرصيد')[lang]}</dt>
            <dd className="vm-figure">{formatNumber(open.onHand, { lang, maximumFractionDigits: 3 })} {open.unit}</dd>
          </dl>
        )}
      </Sheet>
    </>
  );
}

function orderSchema(lang: 'en' | 'ar') {
  const required = w('Needs a value', 'مطلوب')[lang];
  return z.object({
    supplier: z.string().trim().min(1, required),
    delivery: z.string().nullable(),
    paid: z.boolean(),
    discount: z.number().nullable(),
    lines: z.array(z.object({ item: z.string().trim().min(1, required), qty: z.number({ error: required }).nullable(), price: z.number({ error: required }).nullable() })),
  });
}
type OrderForm = z.infer<ReturnType<typeof orderSchema>>;

function FormDemo() {
  const lang = useUiLanguage();
  const [sent, setSent] = useState<string>('—');
  const form = useForm<OrderForm>({
    resolver: zodResolver(orderSchema(lang)),
    defaultValues: { supplier: 'Nile Dairy', delivery: '2026-03-20', paid: false, discount: 0.05, lines: [{ item: 'Whole milk', qty: 24, price: 4_250 }, { item: 'Oat milk', qty: 6, price: 9_900 }] },
  });
  const lines = useFieldArray({ control: form.control, name: 'lines' });
  return (
    <Form
      form={form}
      testId="kit-form"
      aria-label={w('Purchase order', 'أمر شراء')[lang]}
      onSubmit={async (values) => {
        // The stand-in service refuses a second line of more than 50 units, the way the real one answers.
        const big = values.lines.findIndex((l) => (l.qty ?? 0) > 50);
        if (big >= 0) throw lineQuantityRefusal(big);
        setSent(JSON.stringify(values));
      }}
    >
      <div className="vm-form__row">
        <TextField<OrderForm> name="supplier" label={w('Supplier', 'المورد')[lang]} />
        <DateField name="delivery" label={w('Delivery', 'التسليم')[lang]} min="2026-01-01" max="2026-12-31" />
        <PercentField name="discount" label={w('Discount', 'الخصم')[lang]} min={0} max={1} allowEmpty />
      </div>
      <SwitchField name="paid" label={w('Paid on delivery', 'الدفع عند التسليم')[lang]} />
      {lines.fields.map((line, i) => (
        <div className="vm-form__row" key={line.id} data-testid={`line-${i}`}>
          <TextField<OrderForm> name={`lines.${i}.item`} label={w('Item', 'الصنف')[lang]} />
          <QuantityField name={`lines.${i}.qty`} label={w('Quantity', 'الكمية')[lang]} unit="l" min={0} />
          <MoneyField name={`lines.${i}.price`} label={w('Unit price', 'سعر الوحدة')[lang]} min={0} />
        </div>
      ))}
      <div className="vm-kit__row">
        <button type="button" className="vm-btn" onClick={() => lines.append({ item: '', qty: null, price: null })}>
          <Plus size={16} aria-hidden="true" />
          {w('Add line', 'إضافة سطر')[lang]}
        </button>
        <SubmitButton>{w('Save order', 'حفظ الأمر')[lang]}</SubmitButton>
      </div>
      <output data-testid="form-sent" className="vm-muted">{sent}</output>
    </Form>
  );
}

function Charts() {
  const lang = useUiLanguage();
  const days = [6, 0, 1, 2, 3, 4, 5];
  const sales = days.map((d, i) => ({ day: d, dine_in: 120_000 + i * 18_000, delivery: 60_000 + ((i * 37_000) % 90_000) }));
  const money = (v: number) => formatMoney(v, { lang, maxFractionDigits: 0 });
  const weekday = (v: unknown) => formatWeekday(Number(v), { lang });
  const heat = days.flatMap((d) => [8, 10, 12, 14, 16, 18, 20, 22].map((h) => ({ day: d, hour: h, orders: Math.round(10 + 30 * Math.abs(Math.sin(d + h / 3))) })));
  const series = [{ key: 'dine_in', label: w('Dine in', 'داخل المحل')[lang] }, { key: 'delivery', label: w('Delivery', 'توصيل')[lang] }];
  const x = { key: 'day', label: w('Day', 'اليوم')[lang], format: weekday };
  return (
    <div className="vm-kit__charts">
      <Chart kind="bar" title={w('Sales by day', 'المبيعات باليوم')[lang]} data={sales} x={x} series={series} formatValue={money} stacked />
      <Chart kind="line" title={w('Sales trend', 'اتجاه المبيعات')[lang]} data={sales} x={x} series={series} formatValue={money} />
      <Chart kind="area" title={w('Delivery share', 'حصة التوصيل')[lang]} data={sales} x={x} series={series.slice(1)} formatValue={money} />
      <Chart kind="donut" title={w('Sales by channel', 'المبيعات حسب القناة')[lang]} data={[{ channel: w('Dine in', 'داخل المحل')[lang], total: 840_000 }, { channel: w('Delivery', 'توصيل')[lang], total: 420_000 }, { channel: w('Takeaway', 'سفري')[lang], total: 210_000 }]} x={{ key: 'channel', label: w('Channel', 'القناة')[lang] }} series={[{ key: 'total', label: w('Sales', 'المبيعات')[lang] }]} formatValue={money} />
      <Chart kind="heatmap" title={w('Orders by hour', 'الطلبات بالساعة')[lang]} data={heat} x={{ key: 'hour', label: w('Hour', 'الساعة')[lang], format: (h) => String(h) }} rows={{ key: 'day', label: w('Day', 'اليوم')[lang], format: weekday }} series={[{ key: 'orders', label: w('Orders', 'الطلبات')[lang] }]} formatValue={(v) => formatNumber(v, { lang })} />
    </div>
  );
}

export function KitPage() {
  const lang = useUiLanguage();
  const list = useSchemaSearch(KIT_SCHEMA);
  if (list.search.bench === 'table')
    return (
      <UiLocale>
        <TableBench />
      </UiLocale>
    );
  const tab = list.search.tab;
  return (
    <UiLocale>
      <main className="vm-kit" data-testid="kit-page">
        <PageContainer>
          <PageHeader
            title={w('Screen toolkit', 'أدوات الشاشات')[lang]}
            description={w('Every part a screen is built from.', 'كل ما تُبنى منه الشاشات.')[lang]}
            actions={
              <>
                <LanguageToggle />
                <ThemeToggle />
              </>
            }
            tabs={{
              label: w('Sections', 'الأقسام')[lang],
              selected: tab,
              onSelect: (t) => list.set({ tab: t }),
              items: [
                { id: 'parts', label: w('Parts', 'العناصر')[lang] },
                { id: 'table', label: w('Table', 'الجدول')[lang] },
                { id: 'form', label: w('Form', 'النموذج')[lang] },
                { id: 'charts', label: w('Charts', 'الرسوم')[lang] },
              ],
            }}
          >
            {tab === 'parts' && <Parts />}
            {tab === 'table' && <TableDemo />}
            {tab === 'form' && <FormDemo />}
            {tab === 'charts' && <Charts />}
          </PageHeader>
        </PageContainer>
      </main>
    </UiLocale>
  );
}
