// The accessibility scan as "rule: targets" lines (empty when there are none): the harness's
// scan of serious and critical violations, in the form the menu's flows compare.
import type { Page } from 'playwright-core';
import { seriousViolations } from './harness';

export async function axeProblems(page: Page): Promise<string[]> {
  return (await seriousViolations(page)).map((v) => `${v.id}: ${v.targets.join(', ')}`);
}
