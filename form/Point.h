#pragma once

namespace form {

// A point in a picture's logical pixels, as VCL's TPoint.
struct TPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
};

}
