#pragma once

#include <algorithm>

namespace form {

// The zooms a user may ask for: from half the logical size to four times it.
inline constexpr double LeastZoom = 0.5;
inline constexpr double GreatestZoom = 4.0;

// The largest zoom at which a window of the logical outer size width × height
// fits an available area, where frameWidth × frameHeight of that outer size is
// a frame that stays as it is (a window manager's): only the rest is zoomed.
inline double FitZoom(double availableWidth, double availableHeight, double width, double height,
    double frameWidth = 0, double frameHeight = 0)
{
    const double across = (availableWidth - frameWidth) / std::max(1.0, width - frameWidth);
    const double down = (availableHeight - frameHeight) / std::max(1.0, height - frameHeight);
    return std::max(0.0, std::min(across, down));
}

}
