// Unit tests render in both languages without fetching: both dictionaries, with every feature
// area's texts, are registered up front.
import ar from './ar';
import en from './en';
import { registerDictionary } from './dictionaries';
import { allFeatureTexts } from './features';

registerDictionary('en', { ...en, ...allFeatureTexts(import.meta.glob('../../i18n/en/features/*.json', { eager: true })) });
registerDictionary('ar', { ...ar, ...allFeatureTexts(import.meta.glob('../../i18n/ar/features/*.json', { eager: true })) });
