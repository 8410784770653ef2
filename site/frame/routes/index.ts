export { createAppRouter, routeTree, type AppRouter } from './tree';
export { useListSearch, useSchemaSearch, type ListSearch, type SchemaSearch } from './hooks';
export { SCHEMAS, REDIRECTS, SCREEN_PATHS, schemaOf, isRememberedList, type SchemaPath } from './schemas';
export { safeRedirect } from './redirect';
