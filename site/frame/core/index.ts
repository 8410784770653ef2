// The dashboard's calculation core: boot calls loadCore(url) once, screens import the
// typed operations from here.
export { CoreError, CoreLoadError, core, instantiateCore, loadCore, useCore, fromText } from './module';
export type { Core, CoreSource, Outcome } from './module';
export { guard } from './guard';
export { encode, decode } from './wire';
export * from './operations';
export type * from './types';
