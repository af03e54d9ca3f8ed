#pragma once
// The GL of the web build: WebGL2, which is OpenGL ES 3.0, through Emscripten's GLES3 headers. A
// desktop build loads its GL through libepoxy; the renderer asks the loader only what kind of GL
// the context has, which here is always the same.

#include <GLES3/gl3.h>

/// WebGL2 is never a desktop GL.
inline bool epoxy_is_desktop_gl() { return false; }
/// OpenGL ES 3.0, as the loader gives it: major times ten plus minor.
inline int epoxy_gl_version() { return 30; }
