// What screens use from the frame's layout.
export { PageContainer, type PageWidth } from './PageContainer';
export { useConfirm, ConfirmProvider, type ConfirmRequest } from './confirm';
export { useScope, useLayoutSearch, useDayClock, type ScopeControls } from './useScope';
export { ALL_BRANCHES_ID, scopeOf, scopeParams, presetDates, monthGrid, type Scope, type LayoutSearch } from './scope';
export { NAV, visibleNav, activePath, isVisible, type NavGroup, type NavEntry, type NavLeaf } from './nav';
export { publicSiteLink } from './links';
