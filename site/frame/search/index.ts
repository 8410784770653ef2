export * from './params';
export * from './remembered';
