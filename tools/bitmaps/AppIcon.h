#pragma once

#include "Raster.h"

#include <array>

// The sizes the desktop's icon theme asks for; the window uses them too.
constexpr std::array<int, 7> AppIconSizes { 16, 24, 32, 48, 64, 128, 256 };

// The lesson's icon at size x size pixels, on a clear background.
Raster DrawAppIcon(int size);
