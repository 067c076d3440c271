// The lesson as the bench drives it: started as the program starts it, in a
// real X window, with the probe's reports. "run" starts Exercise two as the
// pupil's buttons do and reports its start and its verdict. With --fullscreen
// it starts in full screen, as the program's option does, and reports
// "fullscreen" with the window's size and the zoom (in thousandths) once the
// window covers its screen.
#include "Probe.h"

#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "window/DesktopIdentity.h"
#include "window/Unit1.h"
#include "window/toolkit/Accessibility.h"
#include "window/toolkit/Application.h"

#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// Tells of every resize of the window it watches.
class ResizeWatch : public QObject {
public:
    explicit ResizeWatch(std::function<void()> resized) : m_resized(std::move(resized)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Told once the window has handled it.
        if (event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, m_resized);
        return false;
    }

private:
    std::function<void()> m_resized;
};

}

int main(int argc, char* argv[])
{
    Application::PrepareWindowSystem();
    BenchProbe application(argc, argv);
    InstallAccessibleFactory();
    ApplyDesktopIdentity(application);

    lesson::LessonState state;
    lesson::LinearCongruentialRandom random;
    std::unique_ptr<TForm1> form = CreateForm(state, random);
    TForm1& f = *form;

    int ticks = 0;
    int64_t paintedAtStart = 0;
    bool running = false;
    // The longest the lesson waited between two ticks: beyond a quarter of a
    // second the timer drops the lost time, and the run takes longer.
    std::chrono::steady_clock::time_point lastTick;
    std::chrono::nanoseconds longestWait {};
    const auto passingTick = f.Timer2->OnTimer;
    f.Timer2->OnTimer = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (ticks > 0)
            longestWait = std::max(longestWait, std::chrono::nanoseconds(now - lastTick));
        lastTick = now;
        ++ticks;
        passingTick();
        if (running && state.PassingDone) {
            running = false;
            application.Report("verdict",
                QByteArray::number(ticks) + ' ' + QByteArray::number(qlonglong(application.PaintedPixels() - paintedAtStart))
                    + ' ' + QByteArray::number(qlonglong(longestWait.count())));
        }
    };
    // The run is timed from before the click, so time the lesson loses before
    // its timer starts counts against it.
    application.OnCommand = [&](const QByteArray& command) {
        if (command != "run")
            return;
        if (f.SpeedButton1->Enabled())
            Application::Dispatch([&] { f.SpeedButton1Click(); });
        ticks = 0;
        longestWait = {};
        running = true;
        paintedAtStart = application.PaintedPixels();
        application.Report("started");
        Application::Dispatch([&] { f.SpeedButton5Click(); });
    };

    bool fullScreen = false;
    for (int i = 1; i < argc; ++i)
        fullScreen = fullScreen || std::strcmp(argv[i], "--fullscreen") == 0;
    bool coversScreen = false;
    const auto reportFullScreen = [&] {
        if (coversScreen || !f.FullScreen() || !f.screen() || f.size() != f.screen()->geometry().size())
            return;
        coversScreen = true;
        application.Report("fullscreen",
            QByteArray::number(f.width()) + ' ' + QByteArray::number(f.height()) + ' '
                + QByteArray::number(qRound(f.CurrentZoom().Factor * 1000)));
    };
    ResizeWatch watch(reportFullScreen);
    f.installEventFilter(&watch);
    f.SetFullScreen(fullScreen);
    form->show();
    return application.exec();
}
