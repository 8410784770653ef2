declare module '@velmora/core-wasm?url' {
  const url: string;
  export default url;
}
