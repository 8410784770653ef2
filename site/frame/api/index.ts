// What screens use from the transport: the generated client (one function per operation,
// with its key, cached-query and mutation forms), the error message resolver, the cache
// helpers and hooks, and the image upload field.
export * from './catalogue.gen';
export { getErrorMessage, isRateLimited, isStaleRefusal, needsVelmora, velmoraActionFor, velmoraContactHref, errorCode, errorField } from './errors';
export type { ErrorEnvelope, ErrorMessageOptions } from './errors';
export { HttpClientError, isHttpClientError, isCancellation, type QueryParams } from './http';
export { invalidatePrefixes, queryKeyFor, STALE_TIME_MS, GC_TIME_MS } from './query';
export { useLiveUpdates, useRefresh } from './hooks';
export { ImageUpload, srcSetOf, type ImageVariants, type UploadResult } from './upload';
export { streamingHeaders, transport } from './transport';
export { handledReporter } from './scrub';
export { frameSettings } from './env';
