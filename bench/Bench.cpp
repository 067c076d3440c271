// Measures the lesson in a real X window against a bare window of its size:
// how long a passing run takes, on an idle machine and on one busy with more
// urgent work, what the lesson costs in CPU and memory, how soon its window
// shows and how much it repaints; and what its passing runs cost in full
// screen, zoomed. Needs an X display, and for full screen one with a window
// manager; bench/run-bench.sh starts them when none is set.
#include "Child.h"
#include "Figures.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// 2465 ticks of 5 ms.
constexpr double NominalRunSeconds = 12.325;
constexpr int BusyNiceIncrement = 14;

struct Settings {
    int Starts = 5;
    int Runs = 5;
    int BusyRuns = 5;
    double IdleSeconds = 10;
};

std::string ExecutableDirectory()
{
    char path[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string self(path, length > 0 ? std::size_t(length) : 0);
    return self.substr(0, self.rfind('/'));
}

void Sleep(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

[[noreturn]] void Fail(const std::string& what, const Child& child)
{
    std::fprintf(stderr, "hm-bench: %s\n--- its output:\n%s---\n", what.c_str(), child.Log().c_str());
    std::exit(1);
}

Report Expect(Child& child, const std::string& event, double timeoutSeconds, const std::string& what)
{
    std::optional<Report> report = child.Await(event, timeoutSeconds);
    if (!report)
        Fail(what + ": no \"" + event + "\" within " + std::to_string(int(timeoutSeconds)) + " s", child);
    return *report;
}

// A process of the bench's own that keeps one core busy until it is ended.
class Spinner {
public:
    Spinner()
    {
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(0);
            volatile unsigned long turns = 0;
            for (;;)
                turns = turns + 1;
        }
    }
    ~Spinner()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    Spinner(const Spinner&) = delete;
    Spinner& operator=(const Spinner&) = delete;

private:
    pid_t m_pid = -1;
};

// One build of the lesson under measure, with its figures; or the same build in
// full screen, whose passing runs alone are measured.
struct Subject {
    std::string Name;
    std::string Driver;
    bool FullScreen = false;
    Samples Ratio, BusyRatio, BusyLongestWaitMs, RunCpu, IdleCpu, FrameMs, RssMib, PixelsPerTick;
    // The full-screen window's size and zoom, as the driver reported them.
    std::string Screen;
};

class Bench {
public:
    Bench(Settings settings, const std::string& baselineDirectory)
        : m_settings(settings)
        , m_directory(ExecutableDirectory())
    {
        AddSubject("", m_directory + "/hm-bench-lesson");
        if (!baselineDirectory.empty())
            AddSubject("baseline ", baselineDirectory + "/hm-bench-lesson");
        AddSubject("full_screen ", m_directory + "/hm-bench-lesson").FullScreen = true;
    }

    void Run()
    {
        TakeDisplay();
        MeasureStarts();
        MeasureIdle();
        MeasureTickingFloor();
        MeasureRuns();
        MeasureBusyRuns();
        for (const Subject& subject : m_subjects)
            Print(subject);
    }

private:
    Subject& AddSubject(const std::string& name, const std::string& driver)
    {
        Subject& subject = m_subjects.emplace_back();
        subject.Name = name;
        subject.Driver = driver;
        return subject;
    }

    Child::Options DriverOptions(const std::string& driver, int niceIncrement = 0) const
    {
        Child::Options options;
        options.Arguments = { driver };
        options.WorkingDirectory = HM_ASSETS_DIR;
        options.Environment = { "QT_QPA_PLATFORM=xcb", "DISPLAY=" + m_display };
        options.NiceIncrement = niceIncrement;
        return options;
    }

    // A lesson in full screen goes to a screen with a window manager, which
    // makes a window cover the screen.
    Child::Options SubjectOptions(const Subject& subject, int niceIncrement = 0) const
    {
        Child::Options options = DriverOptions(subject.Driver, niceIncrement);
        if (subject.FullScreen) {
            options.Arguments.push_back("--fullscreen");
            options.Environment.back() = "DISPLAY=" + m_fullScreenDisplay;
        }
        return options;
    }

    Child::Options BareOptions(std::vector<std::string> variant = {}) const
    {
        Child::Options options = DriverOptions(m_directory + "/hm-bench-bare");
        options.Arguments.insert(options.Arguments.end(), variant.begin(), variant.end());
        return options;
    }

    void TakeDisplay()
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            std::fprintf(stderr, "hm-bench: no X display (DISPLAY is not set); bench/run-bench.sh starts one\n");
            std::exit(1);
        }
        m_display = display;
        const char* fullScreen = std::getenv("HM_BENCH_FULL_SCREEN_DISPLAY");
        m_fullScreenDisplay = fullScreen && *fullScreen ? fullScreen : m_display;
    }

    // The time to the first painted frame, and the memory of the windows at
    // rest: each kind of bare window and each lesson in turn, each round in
    // another order.
    void MeasureStarts()
    {
        const std::size_t kinds = WindowedSubjects() + m_bareKinds.size();
        for (int start = 0; start < m_settings.Starts; ++start) {
            for (std::size_t turn = 0; turn < kinds; ++turn) {
                const std::size_t kind = (std::size_t(start) + turn) % kinds;
                BareKind* bare = kind >= WindowedSubjects() ? &m_bareKinds[kind - WindowedSubjects()] : nullptr;
                Child child(bare ? BareOptions(bare->Options) : DriverOptions(m_subjects[kind].Driver));
                const Report frame = Expect(child, "frame", 30, bare ? bare->Name.c_str() : "the lesson");
                const double ms = double(frame.MonotonicNs - child.StartedNs()) / 1e6;
                if (bare) {
                    bare->FrameMs.Add(ms);
                    Sleep(0.5);
                    bare->RssMib.Add(double(child.PeakRssKib()) / 1024);
                } else {
                    m_subjects[kind].FrameMs.Add(ms);
                }
                child.Quit();
            }
        }
        std::fprintf(stderr, "hm-bench: %d starts measured\n", m_settings.Starts);
    }

    double CpuPercentOver(Child& child, double seconds)
    {
        Sleep(1);
        child.Send("sample");
        const Report before = Expect(child, "sample", 10, "a CPU sample");
        Sleep(seconds);
        child.Send("sample");
        const Report after = Expect(child, "sample", 10, "a CPU sample");
        return 100.0 * double(after.CpuNs - before.CpuNs) / double(after.MonotonicNs - before.MonotonicNs);
    }

    // Each alone on the screen, so none disturbs another.
    void MeasureIdle()
    {
        if (m_settings.IdleSeconds <= 0)
            return;
        {
            Child bare(BareOptions());
            Expect(bare, "frame", 30, "the bare window");
            m_bareIdleCpu.Add(CpuPercentOver(bare, m_settings.IdleSeconds));
        }
        {
            // The ticker's ten wake-ups a second, doing nothing.
            Child ticking(BareOptions({ "--tick", "100" }));
            Expect(ticking, "frame", 30, "the ticking bare window");
            m_idleTickingCpu.Add(CpuPercentOver(ticking, m_settings.IdleSeconds));
        }
        {
            // And typing one character at each of them, the least the ticker shows.
            Child typing(BareOptions({ "--tick", "100", "--draw" }));
            Expect(typing, "frame", 30, "the typing bare window");
            m_idleTypingCpu.Add(CpuPercentOver(typing, m_settings.IdleSeconds));
        }
        for (Subject& subject : m_subjects) {
            if (subject.FullScreen)
                continue;
            Child lesson(DriverOptions(subject.Driver));
            Expect(lesson, "frame", 30, "the lesson");
            subject.IdleCpu.Add(CpuPercentOver(lesson, m_settings.IdleSeconds));
        }
        std::fprintf(stderr, "hm-bench: idle measured\n");
    }

    // What the passing run's 200 wake-ups a second cost before any work: the
    // bare window with a 5 ms timer that does nothing, over a run's time.
    void MeasureTickingFloor()
    {
        for (int run = 0; run < std::min(m_settings.Runs, 3); ++run) {
            Child ticking(BareOptions({ "--tick", "5" }));
            Expect(ticking, "frame", 30, "the ticking bare window");
            m_tickingCpu.Add(CpuPercentOver(ticking, m_settings.Runs > 1 ? NominalRunSeconds : 2));
        }
        // And moving a square a pixel at each of them, the least a passing target shows.
        for (int run = 0; run < std::min(m_settings.Runs, 3); ++run) {
            Child moving(BareOptions({ "--tick", "5", "--draw" }));
            Expect(moving, "frame", 30, "the moving bare window");
            m_movingCpu.Add(CpuPercentOver(moving, m_settings.Runs > 1 ? NominalRunSeconds : 2));
        }
    }

    void PassingRun(Child& lesson, Samples& ratio, Subject* figures, Samples* longestWait)
    {
        lesson.Send("run");
        const Report started = Expect(lesson, "started", 10, "a passing run");
        const Report verdict = Expect(lesson, "verdict", 120, "a passing run");
        const double wall = double(verdict.MonotonicNs - started.MonotonicNs);
        ratio.Add(wall / 1e9 / NominalRunSeconds);
        const int64_t ticks = verdict.Values.at(0);
        if (figures) {
            figures->RunCpu.Add(100.0 * double(verdict.CpuNs - started.CpuNs) / wall);
            figures->PixelsPerTick.Add(double(verdict.Values.at(1)) / double(ticks));
        }
        if (longestWait && verdict.Values.size() > 2)
            longestWait->Add(double(verdict.Values[2]) / 1e6);
        if (ticks != 2465)
            std::fprintf(stderr, "hm-bench: a run took %lld ticks instead of 2465\n", static_cast<long long>(ticks));
        Sleep(0.5);
    }

    // All lessons are started, then they take turns, one run at a time. A
    // lesson in full screen runs only on the idle machine.
    void AlternateRuns(int runs, int niceIncrement, bool busy)
    {
        if (runs <= 0)
            return;
        std::vector<Subject*> subjects;
        std::vector<std::unique_ptr<Child>> lessons;
        for (Subject& subject : m_subjects) {
            if (busy && subject.FullScreen)
                continue;
            subjects.push_back(&subject);
            lessons.push_back(std::make_unique<Child>(SubjectOptions(subject, niceIncrement)));
            // In full screen the window may be given the screen before its first frame.
            if (!subject.FullScreen)
                Expect(*lessons.back(), "frame", 30, "the lesson");
            if (subject.FullScreen) {
                const Report shown = Expect(*lessons.back(), "fullscreen", 30, "the lesson in full screen");
                subject.Screen = std::to_string(shown.Values.at(0)) + " x " + std::to_string(shown.Values.at(1))
                    + " at zoom " + std::to_string(double(shown.Values.at(2)) / 1000).substr(0, 4);
            }
        }
        std::vector<std::unique_ptr<Spinner>> spinners;
        if (busy) {
            const long cores = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
            for (long core = 0; core < cores; ++core)
                spinners.push_back(std::make_unique<Spinner>());
        }
        Sleep(1);
        for (int run = 0; run < runs; ++run) {
            for (std::size_t i = 0; i < subjects.size(); ++i) {
                Subject& subject = *subjects[i];
                PassingRun(*lessons[i], busy ? subject.BusyRatio : subject.Ratio, busy ? nullptr : &subject,
                    busy ? &subject.BusyLongestWaitMs : nullptr);
            }
        }
        spinners.clear();
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            if (!busy)
                subjects[i]->RssMib.Add(double(lessons[i]->PeakRssKib()) / 1024);
            lessons[i]->Quit();
        }
    }

    std::size_t WindowedSubjects() const
    {
        return std::size_t(std::count_if(m_subjects.begin(), m_subjects.end(), [](const Subject& s) { return !s.FullScreen; }));
    }

    void MeasureRuns()
    {
        AlternateRuns(m_settings.Runs, 0, false);
        std::fprintf(stderr, "hm-bench: %d passing runs measured\n", m_settings.Runs);
    }

    // Every core busy with a process of the bench's own; the lesson runs at a
    // lower priority, so each of its wake-ups waits for a time slice.
    void MeasureBusyRuns()
    {
        AlternateRuns(m_settings.BusyRuns, BusyNiceIncrement, true);
        std::fprintf(stderr, "hm-bench: %d busy runs measured (every core busy, lesson at nice +%d)\n",
            m_settings.BusyRuns, BusyNiceIncrement);
    }

    void Print(const Subject& s) const
    {
        std::vector<Reference> frames, memory;
        for (const BareKind& kind : m_bareKinds) {
            frames.push_back({ kind.Name, &kind.FrameMs });
            memory.push_back({ kind.Name, &kind.RssMib });
        }
        if (s.FullScreen) {
            std::printf("%sscreen: %s\n", s.Name.c_str(), s.Screen.c_str());
            PrintFigure(s.Name + "passing_run_ratio", s.Ratio, "x", 4, "runs");
            PrintFigure(s.Name + "run_cpu_percent", s.RunCpu, "%", 2, "runs", { { "the window at zoom 1", &m_subjects.front().RunCpu } });
            PrintFigure(s.Name + "peak_rss_mib", s.RssMib, "MiB", 1, "measures", memory, Beside::Difference);
            PrintFigure(s.Name + "repaint_px_per_tick", s.PixelsPerTick, "px", 0, "runs");
            return;
        }
        PrintFigure(s.Name + "passing_run_ratio", s.Ratio, "x", 4, "runs");
        PrintFigure(s.Name + "passing_run_ratio_busy", s.BusyRatio, "x", 4, "runs");
        PrintFigure(s.Name + "longest_tick_wait_busy_ms", s.BusyLongestWaitMs, "ms", 1, "runs");
        PrintFigure(s.Name + "run_cpu_percent", s.RunCpu, "%", 2, "runs",
            { { "bare window with a 5 ms timer that does nothing", &m_tickingCpu },
                { "bare window moving a 40 x 40 square a pixel every 5 ms", &m_movingCpu } });
        PrintFigure(s.Name + "idle_cpu_percent", s.IdleCpu, "%", 3, "measures",
            { { "bare window", &m_bareIdleCpu }, { "bare window with a 100 ms timer that does nothing", &m_idleTickingCpu },
                { "bare window typing a character every 100 ms", &m_idleTypingCpu } });
        PrintFigure(s.Name + "first_frame_ms", s.FrameMs, "ms", 1, "starts", frames);
        PrintFigure(s.Name + "peak_rss_mib", s.RssMib, "MiB", 1, "measures", memory, Beside::Difference);
        PrintFigure(s.Name + "repaint_px_per_tick", s.PixelsPerTick, "px", 0, "runs");
    }

    Settings m_settings;
    std::string m_directory;
    std::string m_display;
    std::string m_fullScreenDisplay;
    std::vector<Subject> m_subjects;
    // The bare windows the lesson's start is measured against.
    struct BareKind {
        std::string Name;
        std::vector<std::string> Options;
        Samples FrameMs, RssMib;
    };
    std::vector<BareKind> m_bareKinds {
        { "bare window", {}, {}, {} },
        { "bare window with a label", { "--text" }, {}, {} },
        { "the lesson's controls in plain Qt widgets", { "--controls" }, {}, {} },
    };
    Samples m_bareIdleCpu, m_tickingCpu, m_idleTickingCpu, m_movingCpu, m_idleTypingCpu;
};

}

int main(int argc, char* argv[])
{
    Settings settings;
    std::string baseline;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--short") == 0) {
            settings = { 1, 1, 1, 2 };
        } else if (std::strcmp(argv[i], "--baseline") == 0 && valued) {
            // The drivers start in the assets folder.
            char* absolute = ::realpath(argv[++i], nullptr);
            baseline = absolute ? absolute : argv[i];
            std::free(absolute);
        } else if (std::strcmp(argv[i], "--starts") == 0 && valued) {
            settings.Starts = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--runs") == 0 && valued) {
            settings.Runs = settings.BusyRuns = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--idle") == 0 && valued) {
            settings.IdleSeconds = std::atof(argv[++i]);
        } else {
            const bool help = std::strcmp(argv[i], "--help") == 0;
            std::fprintf(help ? stdout : stderr,
                "usage: %s [--short] [--baseline DIR] [--starts N] [--runs N] [--idle SECONDS]\n"
                "  --short          one measure of each figure, as a smoke test\n"
                "  --baseline DIR   also measure DIR/hm-bench-lesson, in turn with this build's\n"
                "  --starts N       starts of each window (5)\n"
                "  --runs N         passing runs, and as many on the busy machine (5)\n"
                "  --idle SECONDS   how long each window rests while its idle CPU is measured (10)\n"
                "The lesson in full screen runs on HM_BENCH_FULL_SCREEN_DISPLAY if set (a screen\n"
                "with a window manager), or else on DISPLAY.\n",
                argv[0]);
            return help ? 0 : 2;
        }
    }
    Bench(settings, baseline).Run();
    return 0;
}
