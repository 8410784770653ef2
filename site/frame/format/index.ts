export * from './context';
export * from './number';
export * from './money';
export * from './datetime';
export * from './duration';
export * from './parse';
export * from './phone';
export * from './labels';
