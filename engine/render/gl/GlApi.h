#pragma once
// The GL ES 3.0 entry points: through libepoxy on the desktop, WebGL2's own in the browser build.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
