// The one family for both languages travels with the site: the machines that run the
// dashboard often have no font that covers Arabic.
import '@fontsource/cairo/400.css';
import '@fontsource/cairo/500.css';
import '@fontsource/cairo/600.css';
import '@fontsource/cairo/700.css';
import './tokens.css';
