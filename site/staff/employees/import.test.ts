import { beforeAll, describe, expect, it } from 'vitest';
import { zipSync, strToU8 } from 'fflate';
import { installPhoneCanonical } from '../../frame/format';
import { instantiateCore, phone_canonical, useCore } from '../../frame/core';
import { coreModuleBytes } from '../../frame/core/testing';
import { checkRows, headerColumns, parseCsv, rowBody } from './import';
import { readFirstSheet, serialDate } from './xlsx';

beforeAll(async () => {
  useCore(await instantiateCore(coreModuleBytes()));
  installPhoneCanonical(phone_canonical);
});

const ONE_BRANCH = [{ id: 'b1', name: 'Zamalek' }];
const TWO_BRANCHES = [...ONE_BRANCH, { id: 'b2', name: 'Maadi' }];

describe('reading CSV', () => {
  it('follows the quoting rules and keeps a last row without a line end', () => {
    expect(parseCsv('a,"b ""c"", d"\r\n1,2\n3,"x\ny"\r4,5')).toEqual([
      ['a', 'b "c", d'],
      ['1', '2'],
      ['3', 'x\ny'],
      ['4', '5'],
    ]);
    expect(parseCsv('\ufeffname\nMona\n')).toEqual([['name'], ['Mona']]);
  });

  it('matches English and Arabic headers in any case', () => {
    expect(headerColumns([' Full Name ', 'WhatsApp Number', 'BRANCH', 'Monthly salary'])).toEqual({ name: 0, phone: 1, branch: 2, salary: 3 });
    expect(headerColumns(['الاسم', 'رقم الواتساب', 'الفرع', 'الراتب'])).toEqual({ name: 0, phone: 1, branch: 2, salary: 3 });
  });
});

describe('checking the rows', () => {
  // Arabic headers, a number repeated in another format, salaries 12,500, 0 and abc, an empty branch cell.
  const fixture = [
    'الاسم,الموبايل,الفرع,المرتب',
    'Mona Adel,01012345678,,"12,500"',
    'Rami,+20 101 234 5678,,9000',
    'Sara,01122334455,,0',
    'Hany,01222334455,,abc',
    ',,,',
    ',01555666777,,',
    'Nour,0101234567,,',
    'Laila,01555666778,Heliopolis,',
  ].join('\n');

  it('marks exactly the rows that fail, each with its first problem', () => {
    const rows = checkRows(parseCsv(fixture), ONE_BRANCH);
    expect(rows.map((r) => [r.line, r.problem?.kind ?? null])).toEqual([
      [2, null],
      [3, 'repeatedPhone'],
      [4, 'badSalary'],
      [5, 'badSalary'],
      [7, 'noName'],
      [8, 'badPhone'],
      [9, 'noBranch'],
    ]);
    expect(rows[0]).toMatchObject({ name: 'Mona Adel', phone: '201012345678', branchId: 'b1', salary: 1_250_000 });
    expect(rows[1]!.problem).toEqual({ kind: 'repeatedPhone', value: '+20 101 234 5678' });
    expect(rows[6]!.problem).toEqual({ kind: 'noBranch', value: 'Heliopolis' });
  });

  it('needs the branch named when the organisation has more than one', () => {
    const rows = checkRows(parseCsv('name,phone,branch\nA,01012345678,\nB,01012345679,maadi'), TWO_BRANCHES);
    expect(rows.map((r) => r.problem?.kind ?? r.branchId)).toEqual(['noBranch', 'b2']);
  });

  it('sends the salary only when pay may be set', () => {
    const [row] = checkRows(parseCsv(fixture), ONE_BRANCH);
    expect(rowBody(row!, true)).toEqual({ name: 'Mona Adel', phone: '201012345678', app_access: true, branch_ids: ['b1'], base_salary_piastres: 1_250_000 });
    expect(rowBody(row!, false)).not.toHaveProperty('base_salary_piastres');
  });
});

describe('reading the first sheet of a workbook', () => {
  const workbook = (sheet: string, extra: Record<string, string> = {}) =>
    zipSync({
      'xl/workbook.xml': strToU8('<workbook><sheets><sheet name="Team" sheetId="1" r:id="rId1"/><sheet name="Other" sheetId="2" r:id="rId2"/></sheets></workbook>'),
      'xl/_rels/workbook.xml.rels': strToU8('<Relationships><Relationship Id="rId2" Target="worksheets/sheet2.xml"/><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>'),
      'xl/worksheets/sheet1.xml': strToU8(sheet),
      'xl/worksheets/sheet2.xml': strToU8('<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>wrong sheet</t></is></c></row></sheetData></worksheet>'),
      ...Object.fromEntries(Object.entries(extra).map(([k, v]) => [k, strToU8(v)])),
    });

  it('reads shared, rich and inline text, formula results and dates; skips empty rows', () => {
    const sheet = `<worksheet><sheetData>
      <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="D1" t="inlineStr"><is><t>Hired</t></is></c></row>
      <row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2"><v>201012345678</v></c><c r="C2" t="str"><f>A2</f><v>M &amp; S</v></c><c r="D2" s="1"><v>46005</v></c></row>
      <row r="3"><c r="A3"/></row>
    </sheetData></worksheet>`;
    const bytes = workbook(sheet, {
      'xl/sharedStrings.xml': '<sst><si><t>Name</t></si><si><t>Phone</t></si><si><r><t>Mo</t></r><r><t xml:space="preserve">na</t></r></si></sst>',
      'xl/styles.xml': '<styleSheet><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>',
    });
    expect(readFirstSheet(bytes)).toEqual([
      ['Name', 'Phone', '', 'Hired'],
      ['Mona', '201012345678', 'M & S', serialDate(46005)],
    ]);
    expect(serialDate(46005)).toBe('2025-12-14');
  });

  it('refuses a file that is no workbook', () => {
    expect(() => readFirstSheet(strToU8('name,phone'))).toThrow();
  });
});
