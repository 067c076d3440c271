#pragma once

#include "Raster.h"

#include <cstdint>
#include <vector>

// An 8-bit RGBA PNG of the raster.  The encoder is our own, so the bytes
// depend on nothing but the pixels: the committed icons can be compared with
// a fresh run on any machine, whatever zlib it has.
std::vector<std::uint8_t> EncodePng(const Raster& picture);
