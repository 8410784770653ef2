import { assemble } from './registry';

export default assemble(import.meta.glob('../../i18n/en/*.json', { eager: true }));
