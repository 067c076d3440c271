// Plays the real lesson window for a long time, as a restless pupil would, and
// reports what a long session costs: resident memory over time, the longest
// stall of the event loop and any box that came up.
//
// The input is real X input: the pointer is moved and its button pressed
// through the XTEST extension, so every click travels through the X server and
// Qt's xcb layer like a pupil's. The driver lives inside the process only to
// know where the targets are at the moment it aims, and to measure without
// adding work of its own to the event loop beyond one short timer.
//
//   hm_soak [--seconds N] [--warmup N] [--seed N] [--report-every N]
//
// Run it in a folder with the five button pictures, under an X server.

#include "TestSupport.h"

#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "window/Unit1.h"
#include "window/toolkit/Accessibility.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

struct Options {
    int Seconds = 3600;
    int Warmup = 120;
    unsigned Seed = 20260;
    int ReportEvery = 300;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--seconds")
            options.Seconds = int(value);
        else if (name == "--warmup")
            options.Warmup = int(value);
        else if (name == "--seed")
            options.Seed = unsigned(value);
        else if (name == "--report-every")
            options.ReportEvery = int(value);
        else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    options.Warmup = std::min(options.Warmup, options.Seconds);
    return options;
}

double ResidentMiB()
{
    long total = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &total, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The pointer, moved and clicked through the X server.
class XInputPointer {
public:
    XInputPointer() : m_display(XOpenDisplay(nullptr)) {}
    ~XInputPointer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool Usable() const
    {
        int event, error, major, minor;
        return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
    }
    void ClickAt(QPoint global, unsigned button = 1)
    {
        XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
        XFlush(m_display);
    }

private:
    Display* m_display = nullptr;
};

// How late a short repeating timer fires: the event loop's longest stall.
class StallProbe {
public:
    static constexpr int IntervalMs = 10;

    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(IntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_clock.start();
        m_timer.start();
    }
    // Forget what was seen so far (after the warm-up).
    void Restart()
    {
        m_longest = 0;
        m_over100 = 0;
    }
    qint64 LongestMs() const { return m_longest; }
    int StallsOver100Ms() const { return m_over100; }

private:
    void Tick()
    {
        const qint64 now = m_clock.elapsed();
        const qint64 stall = now - m_last - IntervalMs;
        m_last = now;
        m_longest = std::max(m_longest, stall);
        m_over100 += stall > 100;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_over100 = 0;
};

// Times every event the loop hands out (the outermost only), so a stall can be
// told apart: a slow handler of the program, or a process that got no CPU.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuBefore = ThreadCpuNs();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 ns = clock.nsecsElapsed();
        const qint64 cpu = ThreadCpuNs() - cpuBefore;
        --m_depth;
        if (ns > m_longestNs) {
            m_longestNs = ns;
            m_longestCpuNs = cpu;
            m_longest = QStringLiteral("event type %1 to a %2").arg(int(event->type())).arg(QLatin1String(receiver->metaObject()->className()));
        }
        m_mostCpuNs = std::max(m_mostCpuNs, cpu);
        return handled;
    }
    void Restart() { m_longestNs = m_longestCpuNs = m_mostCpuNs = 0; }
    qint64 LongestNs() const { return m_longestNs; }
    // The processor time the longest event had, and the most any event had:
    // far less than its length means the process waited for the processor.
    qint64 LongestCpuNs() const { return m_longestCpuNs; }
    qint64 MostCpuNs() const { return m_mostCpuNs; }
    QString Longest() const { return m_longest; }

private:
    static qint64 ThreadCpuNs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    int m_depth = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestCpuNs = 0;
    qint64 m_mostCpuNs = 0;
    QString m_longest;
};

class Pupil {
public:
    Pupil(TForm1& form, const lesson::LessonState& state, XInputPointer& pointer, unsigned seed)
        : m_form(form), m_state(state), m_pointer(pointer), m_random(seed)
    {
    }

    // One thing a pupil does; returns how long to wait before the next.
    int Act()
    {
        const bool passing = m_form.Timer2->Running();
        const int roll = Uniform(0, 99);
        if (passing) {
            // Mostly watch the run to its end and pick the passing targets.
            if (roll < 80)
                PressTarget(m_state.PassingIndex);
            else if (roll < 97)
                ++m_idle;
            else if (roll < 99)
                Click(m_form.SpeedButton5);
            else
                Click(m_form.SpeedButton4);
        } else if (roll < 35) {
            PressTarget(Uniform(1, 7));
        } else if (roll < 45) {
            PressTarget(m_state.MaxIndex);
        } else if (roll < 65) {
            Click(m_form.SpeedButton1);
        } else if (roll < 75) {
            Click(m_form.SpeedButton5);
        } else if (roll < 82) {
            Click(m_form.SpeedButton4);
        } else if (roll < 87) {
            ClickAnywhere();
        } else {
            ++m_idle;
        }
        return Uniform(60, 400);
    }

    // What the clicks led to, seen between two acts: proof that they arrive.
    void Observe()
    {
        const bool wandering = m_form.Timer1->Running();
        const bool runEnded = m_state.PassingDone;
        const bool praised = m_form.Memo2->Text().startsWith(QStringLiteral("Ano"));
        const bool warned = m_form.Label8->Visible();
        m_wanderings += wandering && !m_wasWandering;
        m_runsEnded += runEnded && !m_runHadEnded;
        m_praises += praised && !m_wasPraised;
        m_warnings += warned && !m_wasWarned;
        m_wasWandering = wandering;
        m_runHadEnded = runEnded;
        m_wasPraised = praised;
        m_wasWarned = warned;
    }
    std::string Outcomes() const
    {
        return std::to_string(m_wanderings) + " wanderings, " + std::to_string(m_runsEnded) + " runs to their end, "
            + std::to_string(m_praises) + " praises, " + std::to_string(m_warnings) + " warnings";
    }

    long Clicks() const { return m_clicks; }
    long Idle() const { return m_idle; }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    void At(QPoint inWindow)
    {
        m_pointer.ClickAt(m_form.mapToGlobal(inWindow));
        ++m_clicks;
    }
    void Click(QWidget* button) { At(button->geometry().center()); }
    void PressTarget(int target)
    {
        if (target < 1 || target > 7)
            return;
        const lesson::TargetPoint p = m_state.TargetPos[target];
        At(QPoint(p.X + 20, p.Y + 20));
    }
    void ClickAnywhere() { At(QPoint(Uniform(0, m_form.width() - 1), Uniform(0, m_form.height() - 1))); }

    TForm1& m_form;
    const lesson::LessonState& m_state;
    XInputPointer& m_pointer;
    std::mt19937 m_random;
    long m_clicks = 0;
    long m_idle = 0;
    long m_wanderings = 0, m_runsEnded = 0, m_praises = 0, m_warnings = 0;
    bool m_wasWandering = false, m_runHadEnded = false, m_wasPraised = false, m_wasWarned = false;
};

}

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    TimedApplication application(argc, argv);
    InstallAccessibleFactory();
    XInputPointer pointer;
    if (!pointer.Usable()) {
        std::fprintf(stderr, "soak: needs an X server with the XTEST extension (tools/soak.sh starts one)\n");
        return 2;
    }

    InstantBoxCloser boxes;
    lesson::LessonState state;
    lesson::LinearCongruentialRandom random;
    std::unique_ptr<TForm1> form = CreateForm(state, random);
    form->show();
    form->activateWindow();

    StallProbe probe;
    Pupil pupil(*form, state, pointer, options.Seed);
    QElapsedTimer clock;
    clock.start();
    const double startMiB = ResidentMiB();
    double warmMiB = startMiB;
    double peakAfterWarmup = 0;
    bool warm = options.Warmup == 0;
    int boxesSeen = 0;
    qint64 nextReport = qint64(options.ReportEvery) * 1000;
    std::printf("soak: seed %u, %d s with %d s warm-up\n", options.Seed, options.Seconds, options.Warmup);
    std::printf("soak: RSS at start %.2f MiB\n", startMiB);
    std::fflush(stdout);

    QTimer step;
    step.setSingleShot(true);
    QObject::connect(&step, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        pupil.Observe();
        if (boxes.BoxesClosed() != boxesSeen) {
            boxesSeen = boxes.BoxesClosed();
            std::printf("soak: box at %.1f s: \"%s\"\n", now / 1000.0, qPrintable(boxes.Last()->text));
        }
        if (!warm && now >= qint64(options.Warmup) * 1000) {
            warm = true;
            warmMiB = ResidentMiB();
            probe.Restart();
            application.Restart();
            std::printf("soak: RSS after %d s warm-up %.2f MiB\n", options.Warmup, warmMiB);
        }
        if (warm)
            peakAfterWarmup = std::max(peakAfterWarmup, ResidentMiB());
        if (options.ReportEvery > 0 && now >= nextReport) {
            nextReport += qint64(options.ReportEvery) * 1000;
            std::printf("soak: %.0f s: RSS %.2f MiB, %ld clicks, longest stall %lld ms\n", now / 1000.0,
                ResidentMiB(), pupil.Clicks(), static_cast<long long>(probe.LongestMs()));
        }
        std::fflush(stdout);
        if (now >= qint64(options.Seconds) * 1000) {
            QApplication::quit();
            return;
        }
        step.start(pupil.Act());
    });
    step.start(500);
    application.exec();

    const double endMiB = ResidentMiB();
    std::printf("soak: RSS at end %.2f MiB (peak after warm-up %.2f MiB)\n", endMiB, peakAfterWarmup);
    std::printf("soak: RSS growth after warm-up %+.3f MiB\n", endMiB - warmMiB);
    std::printf("soak: longest stall of the event loop after warm-up %lld ms (%d over 100 ms)\n",
        static_cast<long long>(probe.LongestMs()), probe.StallsOver100Ms());
    std::printf("soak: longest single event handled after warm-up %.1f ms (%s), of it %.1f ms on the processor; "
                "the most processor time of one event %.1f ms\n",
        application.LongestNs() / 1e6, qPrintable(application.Longest()), application.LongestCpuNs() / 1e6,
        application.MostCpuNs() / 1e6);
    std::printf("soak: %ld clicks, %ld pauses, %d boxes\n", pupil.Clicks(), pupil.Idle(), boxes.BoxesClosed());
    std::printf("soak: %s\n", pupil.Outcomes().c_str());
    form.reset();
    return boxes.BoxesClosed() == 0 ? 0 : 1;
}
