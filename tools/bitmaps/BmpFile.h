#pragma once

#include "Raster.h"

#include <cstdint>
#include <vector>

// A 24-bit Windows bitmap of the raster; alpha is dropped.
std::vector<std::uint8_t> EncodeBmp(const Raster& picture);
