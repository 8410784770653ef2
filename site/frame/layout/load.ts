// The signed-in layout's module, and the module that draws the screens not built yet inside it.
// Their routes load them on entry; boot starts both loads early when the page opens with a live
// session, so they arrive while the core compiles instead of one after the other once the
// router has matched the address.
export const loadSignedInLayout = () => import('./Layout');
export const loadPlaceholderScreen = () => import('../routes/Placeholder');
