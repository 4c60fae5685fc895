// Turns what SDL's image and font libraries return into our own bitmaps. It is private to the platform.
#pragma once

#include "platform/render/bitmap.h"

struct SDL_Surface;

namespace tolvo {

// Frees the surface. A null one gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace tolvo
