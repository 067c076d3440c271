// What the lesson is measured against: an empty window of the lesson's size,
// started the same way. With --text it shows one line in a label, which is what
// any window with text pays for its fonts; with --tick MS a timer wakes it every
// MS milliseconds and does nothing, which is what a timer alone costs; with
// --tick MS --draw each wake-up also shows what the lesson at least has to show
// then: at 100 ms one new character on the screen, as the credit ticker types
// it, and faster than that a 40 × 40 square moved one pixel, as a passing
// target moves.
#include "Probe.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

// One character at a time along a line, each drawn where the last one ended.
class TypedLine : public QWidget {
public:
    using QWidget::QWidget;
    void TypeNext()
    {
        m_position = (m_position + 1) % 20;
        repaint(Cell());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(Cell(), Qt::white);
        painter.drawText(Cell(), QString(QChar(u'a' + m_position)));
    }

private:
    QRect Cell() const { return QRect(8 * m_position, 0, 8, 13); }
    int m_position = 0;
};

}

int main(int argc, char* argv[])
{
    BenchProbe application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    QTimer ticks;
    int interval = 0;
    bool draw = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0) {
            auto* label = new QLabel(QStringLiteral("Hledání maxima"), &window);
            label->move(20, 20);
        } else if (std::strcmp(argv[i], "--tick") == 0 && i + 1 < argc) {
            interval = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--draw") == 0) {
            draw = true;
        }
    }
    if (interval > 0) {
        ticks.setTimerType(Qt::PreciseTimer);
        if (!draw) {
            QObject::connect(&ticks, &QTimer::timeout, [] {});
        } else if (interval >= 100) {
            auto* line = new TypedLine(&window);
            line->setGeometry(613, 552, 160, 13);
            QObject::connect(&ticks, &QTimer::timeout, line, &TypedLine::TypeNext);
        } else {
            auto* square = new QWidget(&window);
            square->setAutoFillBackground(true);
            square->setPalette(QPalette(Qt::yellow));
            square->setGeometry(20, 100, 40, 40);
            QObject::connect(&ticks, &QTimer::timeout, square, [square] {
                square->move(square->x() >= 371 ? 20 : square->x() + 1, square->y());
            });
        }
        ticks.start(interval);
    }
    window.show();
    return application.exec();
}
