// What the lesson's start-up and memory are measured against: an empty window
// of the lesson's size, started the same way. With --text it shows one line in
// a label, which is what any window with text pays for its fonts.
#include "Probe.h"

#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    BenchProbe application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("Hledání maxima"), &window);
        label->move(20, 20);
    }
    window.show();
    return application.exec();
}
