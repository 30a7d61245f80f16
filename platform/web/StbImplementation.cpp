// SPDX-License-Identifier: MIT
// The stb functions the engine uses, compiled once for the web (Debian's native libstb already
// holds them, compiled).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
