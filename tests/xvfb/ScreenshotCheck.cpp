// Looks at a screenshot of the lesson just after start-up: seven plain discs
// standing in their start row, each at its own height.
#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SHOT.png CLIENT_X CLIENT_Y\n", argv[0]);
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const int originX = std::atoi(argv[2]);
    const int originY = std::atoi(argv[3]);
    const QColor discFill(250, 250, 170);
    const QColor black(0, 0, 0);
    auto at = [&](int x, int y) { return shot.pixelColor(originX + x, originY + y); };

    int failures = 0;
    for (int target = 1; target <= 7; ++target) {
        const int x = 45 * target + 20;
        int found = -1;
        for (int y = 20; y <= 187 && found < 0; ++y) {
            const bool disc = at(x + 4, y + 19) == discFill && at(x + 19, y) == black && at(x + 19, y + 38) == black
                && at(x + 35, y + 19) != black && at(x - 1, y + 19) != discFill;
            if (disc)
                found = y;
        }
        if (found < 0) {
            std::printf("FAIL target %d: no disc in DiscFill at x %d\n", target, x);
            ++failures;
        } else {
            std::printf("ok   target %d: disc at (%d, %d)\n", target, x, found);
        }
    }
    return failures == 0 ? 0 : 1;
}
