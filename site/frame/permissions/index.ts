export * from './catalogue';
export * from './profile';
export * from './limits';
export * from './brand';
export { useOrgInContext, usePermissions, useShopBrand, RestrictedPanel, type PermissionsState } from './hooks';
