// The shapes of the dictionaries.

export type Language = 'en' | 'ar';

export type DictionaryTree = { [key: string]: string | string[] | DictionaryTree };
