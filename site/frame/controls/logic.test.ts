import { describe, expect, it } from 'vitest';
import { checkTimeRange, commitNumber, filterZones, shiftTime, stepNumber, timeOptions } from './logic';

describe('time ranges', () => {
  it.each([
    ['09:00', '17:00', undefined, { minutes: 480, nextDay: false, problem: null, suggestion: null }],
    ['09:00', '08:00', undefined, { minutes: 1380, nextDay: true, problem: null, suggestion: '20:00' }],
    ['22:00', '06:00', undefined, { minutes: 480, nextDay: true, problem: null, suggestion: null }],
    ['13:00', '00:30', undefined, { minutes: 690, nextDay: true, problem: null, suggestion: null }],
    ['18:00', '02:00', 360, { minutes: 480, nextDay: true, problem: 'tooLong', suggestion: null }],
    ['08:00', '08:00', undefined, { minutes: 0, nextDay: false, problem: 'same', suggestion: null }],
    ['23:00', '07:30', undefined, { minutes: 510, nextDay: true, problem: null, suggestion: null }],
    ['12:30', '11:00', undefined, { minutes: 1350, nextDay: true, problem: null, suggestion: '23:00' }],
    ['21:00', '10:00', undefined, { minutes: 780, nextDay: true, problem: null, suggestion: null }],
  ] as const)('%s to %s (limit %s)', (start, end, limit, expected) => {
    expect(checkTimeRange(start, end, limit)).toEqual(expected);
  });

  it('suggests only an end after the start and before midnight', () => {
    // 14:00 → 01:00 is 11 h; 01:00 + 12 h = 13:00 is before the start, so nothing is offered.
    expect(checkTimeRange('14:00', '01:00')?.suggestion).toBeNull();
    expect(checkTimeRange('bad', '01:00')).toBeNull();
  });

  it('offers and moves through times of day', () => {
    expect(timeOptions(15)).toHaveLength(96);
    expect(timeOptions(30).slice(0, 3)).toEqual(['00:00', '00:30', '01:00']);
    expect(shiftTime('23:45', 15)).toBe('00:00');
    expect(shiftTime('00:10', -60)).toBe('23:10');
    expect(shiftTime(null, 15)).toBe('00:15');
  });
});

describe('number control', () => {
  it.each([
    ['', { allowEmpty: true }, { kind: 'empty' }],
    [' ', {}, { kind: 'needsValue' }],
    ['abc', {}, { kind: 'notANumber' }],
    ['12.345', { step: 0.01 }, { kind: 'value', value: 12.35, outOfRange: false }],
    ['12.5', {}, { kind: 'value', value: 13, outOfRange: false }],
    ['٣٫٥', { decimals: 1 }, { kind: 'value', value: 3.5, outOfRange: false }],
    ['1,500', { max: 1000 }, { kind: 'value', value: 1500, outOfRange: true }],
    ['−2', { min: 0 }, { kind: 'value', value: -2, outOfRange: true }],
  ] as const)('%j with %j', (text, rules, expected) => {
    expect(commitNumber(text, rules)).toEqual(expected);
  });

  it('steps and clamps to the range', () => {
    expect(stepNumber(9.9, 1, { step: 0.5, max: 10 })).toBe(10);
    expect(stepNumber(0.2, -1, { step: 0.5, min: 0 })).toBe(0);
    expect(stepNumber(0.1, 1, { step: 0.2 })).toBe(0.3);
    expect(stepNumber(null, 1, { min: 5 })).toBe(6);
  });
});

describe('time zone search', () => {
  const zones = ['Africa/Cairo', 'America/Los_Angeles', 'Asia/Riyadh'];
  it('reads / and _ as spaces and keeps a current value missing from the list', () => {
    expect(filterZones(zones, 'los angeles')).toEqual(['America/Los_Angeles']);
    expect(filterZones(zones, 'africa cai')).toEqual(['Africa/Cairo']);
    expect(filterZones(zones, '', 'Europe/Berlin')).toEqual(['Europe/Berlin', ...zones]);
    expect(filterZones(zones, 'RIYADH')).toEqual(['Asia/Riyadh']);
  });
});
