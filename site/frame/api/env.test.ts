import { describe, expect, it, vi } from 'vitest';
import { checkApiUrl, parseSettings } from './env';

describe('build settings', () => {
  it.each([
    ['/api', null],
    ['/', null],
    ['http://localhost:8080', null],
    ['https://api.example.test/v1', null],
    ['//evil.example/api', 'a root-relative API base looks like /api'],
    ['/api base', 'a root-relative API base looks like /api'],
    ['api', 'a root-relative API base looks like /api'],
    ['ftp://files.example', 'a root-relative API base looks like /api'],
    ['', 'a root-relative API base looks like /api'],
  ])('API_URL %j', (value, problem) => {
    expect(checkApiUrl(value)).toBe(problem);
  });

  it('stops the start on an invalid API base and says why on the console', () => {
    const log = vi.fn();
    expect(() => parseSettings({ API_URL: '//x' }, log)).toThrow('Invalid environment variables — see console.');
    expect(log).toHaveBeenCalledWith('Invalid environment variables:', { API_URL: ['a root-relative API base looks like /api'] });
  });

  it('fills defaults and falls back on out-of-range sample rates', () => {
    const s = parseSettings({
      API_URL: '/api/',
      ERROR_REPORTING_DSN: '  ',
      ERROR_REPORTING_TRACES_SAMPLE_RATE: '1.5',
      ERROR_REPORTING_REPLAYS_SESSION_SAMPLE_RATE: '0.25',
      ERROR_REPORTING_REPLAYS_ON_ERROR_SAMPLE_RATE: 'often',
      MODE: 'development',
    });
    expect(s).toEqual({
      apiUrl: '/api',
      appName: 'Velmora',
      errorReporting: {
        dsn: null,
        release: 'velmora-dashboard@1.4.29',
        environment: 'development',
        tracesSampleRate: 0.1,
        replaysSessionSampleRate: 0.25,
        replaysOnErrorSampleRate: 1,
      },
    });
    expect(parseSettings({}).apiUrl).toBe('http://localhost:8080');
  });
});
