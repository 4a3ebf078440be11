// The browser build compiles stb's PNG reader and writer here (from Debian's stb headers): the
// desktop links Debian's libstb, which already holds them.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
