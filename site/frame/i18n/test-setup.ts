// Unit tests render in both languages without fetching: both dictionaries are registered up front.
import ar from './ar';
import { registerDictionary } from './dictionaries';

registerDictionary('ar', ar);
