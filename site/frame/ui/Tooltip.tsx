// A short hint on hover or keyboard focus of its trigger, after the frame's 200 ms delay.
import type { ComponentProps, ReactNode } from 'react';
import { Focusable, Tooltip as AriaTooltip, TooltipTrigger } from 'react-aria-components';

export const TOOLTIP_DELAY_MS = 200;

export function Tooltip({ content, children }: { content: ReactNode; children: ComponentProps<typeof Focusable>['children'] }) {
  return (
    <TooltipTrigger delay={TOOLTIP_DELAY_MS} closeDelay={100}>
      <Focusable>{children}</Focusable>
      <AriaTooltip className="vm-tooltip" offset={6}>
        {content}
      </AriaTooltip>
    </TooltipTrigger>
  );
}
