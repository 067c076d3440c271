// What the lesson is measured against: an empty window of the lesson's size,
// started the same way. With --text it shows one line in a label, which is what
// any window with text pays for its fonts; with --tick MS a timer wakes it every
// MS milliseconds and does nothing, which is what a timer alone costs; with
// --tick MS --draw each wake-up also shows what the lesson at least has to show
// then: at 100 ms one new character on the screen, as the credit ticker types
// it, and faster than that a 40 × 40 square moved one pixel, as a passing
// target moves. With --controls it shows what the lesson's window shows at its
// start, written straight with Qt's own widgets: the labels in their fonts, the
// two text boxes with their texts, the five buttons with their pictures and
// seven numbered discs, which is what such a window costs before any lesson.
#include "Probe.h"

#include "lesson/LessonTexts.h"

#include <QFont>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>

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

class Disc : public QWidget {
public:
    Disc(int number, QWidget* parent)
        : QWidget(parent)
        , m_number(QString::number(number))
    {
        resize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setBrush(QColor(250, 250, 170));
        painter.drawEllipse(0, 0, 39, 39);
        QFont face(QStringLiteral("Tahoma"));
        face.setPixelSize(21);
        painter.setFont(face);
        painter.drawText(10, 10 + painter.fontMetrics().ascent(), m_number);
    }

private:
    QString m_number;
};

QString TextOf(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

void AddControls(QWidget& window)
{
    QFont face(QStringLiteral("Tahoma"));
    face.setPixelSize(11);
    window.setFont(face);
    QFont heading = face;
    heading.setBold(true);
    heading.setPointSize(12);
    QFont bold = face;
    bold.setBold(true);
    auto* task = new QLabel(QStringLiteral("Váš úkol:"), &window);
    task->setFont(heading);
    task->move(476, 31);
    auto* comment = new QLabel(QStringLiteral("Komentář:"), &window);
    comment->setFont(bold);
    comment->move(11, 445);
    auto* introduction = new QPlainTextEdit(&window);
    QString text;
    for (std::string_view line : lesson::texts::Introduction)
        text += TextOf(line) + u'\n';
    introduction->setPlainText(text);
    introduction->setGeometry(476, 51, 270, 336);
    auto* prompt = new QPlainTextEdit(TextOf(lesson::texts::StartPrompt), &window);
    prompt->setGeometry(11, 465, 736, 50);
    const char* pictures[] = { "Pocatek.bmp", "KrokZpet.bmp", "Spustit.bmp", "Zastavit.bmp", "KrokVpred.bmp" };
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(&window);
        button->setIcon(QPixmap(QString::fromLatin1(pictures[i])));
        button->setAutoRaise(true);
        button->setGeometry(48 + 33 * i, 520, 33, 33);
    }
    for (int i = 0; i < 7; ++i)
        (new Disc(10 + 13 * i, &window))->move(51 + 55 * i, 60 + 20 * (i % 3));
}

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
        } else if (std::strcmp(argv[i], "--controls") == 0) {
            AddControls(window);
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
