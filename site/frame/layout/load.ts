// The signed-in layout's module. Its route loads it on entry; boot starts the same load early
// when the page opens with a live session, so the module arrives while the core compiles.
export const loadSignedInLayout = () => import('./Layout');
