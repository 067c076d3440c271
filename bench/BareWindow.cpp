// What the lesson is measured against: an empty window of the lesson's size,
// started the same way. With --text it shows one line in a label, which is what
// any window with text pays for its fonts; with --tick MS a timer wakes it every
// MS milliseconds and does nothing, which is what a timer alone costs.
#include "Probe.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    BenchProbe application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    QTimer ticks;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0) {
            auto* label = new QLabel(QStringLiteral("Hledání maxima"), &window);
            label->move(20, 20);
        } else if (std::strcmp(argv[i], "--tick") == 0 && i + 1 < argc) {
            ticks.setTimerType(Qt::PreciseTimer);
            QObject::connect(&ticks, &QTimer::timeout, [] {});
            ticks.start(std::atoi(argv[++i]));
        }
    }
    window.show();
    return application.exec();
}
