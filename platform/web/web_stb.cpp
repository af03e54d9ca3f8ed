// The stb libraries' code for the web build. On a desktop Debian's libstb holds it; the browser
// build compiles the same headers (staged from libstb-dev) once, here.

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_truetype.h>
