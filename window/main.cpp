#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // A top-level window has its own taskbar entry, with the caption and this icon.
    application.setWindowIcon(QIcon(QStringLiteral(":/icon.bmp")));

    lesson::LessonState state;
    lesson::LinearCongruentialRandom random;
    std::unique_ptr<TForm1> form = CreateForm(state, random);
    form->show();
    return application.exec();
}
