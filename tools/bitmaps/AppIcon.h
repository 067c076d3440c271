#pragma once

#include "Raster.h"

#include <array>

// The sizes the desktop's icon theme asks for; the window uses them too.
constexpr std::array<int, 7> AppIconSizes { 16, 24, 32, 48, 64, 128, 256 };

// The sizes of the page's icons when it is installed as an app.
constexpr int WebAppIconSize = 192;
constexpr int WebAppMaskableIconSize = 512;

// The lesson's icon at size x size pixels, on a clear background.
Raster DrawAppIcon(int size);

// The icon for a launcher that crops it to a shape of its own: the disc
// within the circle that every crop keeps (80 % of the side), on an opaque
// background in the window's colour.
Raster DrawMaskableAppIcon(int size);
