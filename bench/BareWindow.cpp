// What the lesson's start-up and memory are measured against: an empty window
// of the lesson's size, started the same way.
#include "Probe.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    BenchProbe application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    return application.exec();
}
