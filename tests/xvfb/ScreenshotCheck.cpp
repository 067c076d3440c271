// Looks at a screenshot of the lesson just after start-up: seven plain discs
// standing in their start row, each at its own height. At a zoom the window's
// logical pixels lie on the screen as the zoom puts them, from the logical
// origin given; with a marked target, that one disc must show the mark's fill
// and the others the plain one.
//
// Prints a line per target, with the screen point of its centre, and ends
// with 0 when all seven are right, 1 when not, and 3 when a mark was asked
// for and every disc is plain (the mark had gone before the screenshot).
#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

int Edge(int logical, double zoom)
{
    return int(std::floor(logical * zoom + 0.5));
}

}

int main(int argc, char* argv[])
{
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: %s SHOT.png ORIGIN_X ORIGIN_Y [ZOOM [MARKED_TARGET]]\n", argv[0]);
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const int originX = std::atoi(argv[2]);
    const int originY = std::atoi(argv[3]);
    const double zoom = argc > 4 ? std::atof(argv[4]) : 1.0;
    const int marked = argc > 5 ? std::atoi(argv[5]) : 0;
    const QColor discFill(250, 250, 170);
    const QColor markFill(250, 150, 150);
    const QColor black(0, 0, 0);
    // The disc covers the device pixels 0 .. last of its picture.
    const int last = Edge(39, zoom) - 1;
    const int middle = last / 2;

    int failures = 0;
    int plain = 0;
    for (int target = 1; target <= 7; ++target) {
        const QColor fill = target == marked ? markFill : discFill;
        const int left = originX + Edge(45 * target + 20, zoom);
        int found = -1;
        bool plainInstead = false;
        for (int y = 20; y <= 187 && found < 0; ++y) {
            const int top = originY + Edge(y, zoom);
            auto at = [&](int x, int y) { return shot.pixelColor(left + x, top + y); };
            const bool disc = at(middle, 0) == black && at(middle, last) == black && at(0, middle) == black
                && at(last, middle) == black && at(Edge(35, zoom), middle) != black && at(-1, middle) != fill;
            if (disc && at(Edge(4, zoom), middle) == fill)
                found = top;
            else if (disc && marked == target && at(Edge(4, zoom), middle) == discFill)
                plainInstead = true;
        }
        if (found < 0) {
            std::printf("FAIL target %d: no disc %s at x %d\n", target, plainInstead ? "marked (a plain one)" : "in its fill", left);
            plain += plainInstead;
            ++failures;
        } else {
            std::printf("ok   target %d: disc at (%d, %d), %d px across, centre %d %d\n", target, left, found, last + 1,
                left + middle, found + middle);
        }
    }
    if (marked && failures == 1 && plain == 1)
        return 3;
    return failures == 0 ? 0 : 1;
}
