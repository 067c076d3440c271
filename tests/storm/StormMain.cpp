// A storm of random events on the real lesson window, each checked against an
// independent model of the lesson. A breach prints the seed and a shortened
// list of events that reproduces it on a fresh window.
//
//   hm_storm [--events N] [--seed S] [--strict-timing] [--hang-ms N] [--shrink-seconds N]
//   hm_storm --lesson-seed X --replay "C1,0,0,0 T1,0,0,0 ..."
//
// No event may take more than --hang-ms (2000); with --strict-timing, or
// HM_STORM_STRICT_TIMING=1, none may take more than 100 ms.

#include "StormRun.h"

#include "window/toolkit/Accessibility.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace storm;

namespace {

// Settings for one storm or one replay. `Events` is how many events to generate, while `Events_`
// holds the token text given to --replay. `Seed` drives the whole storm, and `LessonSeed` is used
// only by a replay.
struct Options {
    long Events = 100000;
    uint64_t Seed = 1;
    bool StrictTiming = false;
    qint64 HangMs = 2000;
    int ShrinkSeconds = 120;
    long ProgressEvery = 0;
    bool Replay = false;
    uint64_t LessonSeed = 0;
    std::string Events_;
};

// Every option except --strict-timing takes the following argument as its value. A missing value
// reads as an empty string, which atol and strtoull turn into 0. An unknown option exits with
// status 2.
Options ParseOptions(int argc, char** argv)
{
    Options options;
    // Any nonzero integer in the variable turns strict timing on. An unset or non-numeric value
    // gives 0, and the command-line flag can then still only turn it on, never off.
    options.StrictTiming = qEnvironmentVariableIntValue("HM_STORM_STRICT_TIMING") != 0;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (name == "--strict-timing") {
            options.StrictTiming = true;
            continue;
        }
        // The value is stepped over before the name is matched, so each valued option consumes
        // exactly one following word.
        ++i;
        if (name == "--events")
            options.Events = std::atol(value);
        else if (name == "--seed")
            options.Seed = std::strtoull(value, nullptr, 10);
        else if (name == "--hang-ms")
            options.HangMs = std::atol(value);
        else if (name == "--shrink-seconds")
            options.ShrinkSeconds = std::atoi(value);
        else if (name == "--progress-every")
            options.ProgressEvery = std::atol(value);
        else if (name == "--lesson-seed")
            options.LessonSeed = std::strtoull(value, nullptr, 10);
        else if (name == "--replay") {
            options.Replay = true;
            options.Events_ = value;
        } else {
            std::fprintf(stderr, "hm_storm: unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    return options;
}

// What a pupil, a clock and a careless teacher do next, given the lesson as the model has it.
class EventSource {
public:
    // Holds a reference to main's generator, so the lesson seeds, session lengths and events all
    // come from one sequence. The same --seed therefore yields the same sessions.
    explicit EventSource(std::mt19937_64& random) : m_random(random) {}

    // Each choice is a weight and a maker; a weight of 0 rules the choice out. For example, while
    // passing with Timer1 and Timer3 stopped and PassingIndex in 1..Targets, the weights sum to
    // 990.9, so a Timer2 tick is drawn about 96.9% of the time.
    Event Next(const StormRun& run)
    {
        const LessonModel& m = run.Model();
        std::vector<std::pair<double, std::function<Event()>>> choices;
        const auto add = [&](double weight, std::function<Event()> make) { choices.emplace_back(weight, std::move(make)); };
        const bool passing = m.Timer2;
        // A run takes 2465 ticks; it must often reach its end, so little else happens meanwhile.
        add(passing ? 960 : 0, [] { return Event { Event::Tick, 2 }; });
        // Ticks of Timer1 and Timer3 are offered only while the model says they run. Timer4 always
        // has some weight, because StormRun::TimerRuns decides at play time whether a tick of it
        // does anything.
        add(m.Timer1 ? 400 : 0, [] { return Event { Event::Tick, 1 }; });
        add(m.Timer3 ? (passing ? 5 : 30) : 0, [] { return Event { Event::Tick, 3 }; });
        add(passing ? 2 : 20, [] { return Event { Event::Tick, 4 }; });
        // A press on the target the passing has reached, offered only while PassingIndex names a
        // real target. `m` is captured by reference and read when the maker runs, inside this
        // call.
        add(passing && m.PassingIndex >= 1 && m.PassingIndex <= Targets ? 15 : 0, [&] { return PressTarget(m.PassingIndex); });
        add(passing ? 5 : 150, [&] { return PressTarget(Uniform(1, Targets)); });
        // A press on the right answer, offered only outside a run and once the model knows the
        // maximum, that is, once MaxIndex is nonzero.
        add(!passing && m.MaxIndex != 0 ? 50 : 0, [&] { return PressTarget(m.MaxIndex); });
        // Target 0 means a press at a window point, x in 0..459 and y in 0..299, rather than an
        // offset inside a picture.
        add(passing ? 0.5 : 20, [&] { return Event { Event::Press, 0, Uniform(0, 459), Uniform(0, 299), 0 }; });
        // Clicks on buttons 1, 2, 3, 5 and 6 carry only the button number. Button 4 is built by
        // Assignment so that it can carry ticks behind a failure box.
        add(passing ? 1 : 80, [] { return Event { Event::Click, 1 }; });
        add(passing ? 0.5 : 5, [] { return Event { Event::Click, 2 }; });
        add(passing ? 0.5 : 5, [] { return Event { Event::Click, 3 }; });
        add(passing ? 0.2 : 20, [&] { return Assignment(); });
        add(passing ? 0.2 : 40, [] { return Event { Event::Click, 5 }; });
        add(passing ? 0.5 : 5, [] { return Event { Event::Click, 6 }; });
        // A Wait lets the event loop run. Timer events are swallowed by the run's filter, so this
        // never advances a timer.
        add(passing ? 3 : 30, [] { return Event { Event::Wait }; });
        // Picture changes are drawn even during a run, so a load may fail at any later assignment.
        add(passing ? 2 : 30, [&] { return FileChange(m); });

        std::vector<double> weights;
        for (const auto& choice : choices)
            weights.push_back(choice.first);
        std::discrete_distribution<size_t> which(weights.begin(), weights.end());
        // discrete_distribution picks index i with probability weight_i divided by the sum; only
        // the chosen maker is then called.
        return choices[which(m_random)].second();
    }

    // A picture spoilt before the window starts, now and then.
    std::vector<Event> BeforeStartUp()
    {
        // About 15 sessions in 100 begin with one picture change. Its state is 1..5, never Good,
        // so the start-up load can fail.
        if (Uniform(0, 99) >= 15)
            return {};
        // `c` is the length used if the state is Truncated, 0..1781 bytes.
        return { Event { Event::File, Uniform(0, Files - 1), Uniform(1, 5), Uniform(0, 1781) } };
    }

    // Inclusive at both ends, as uniform_int_distribution is.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    Event PressTarget(int target)
    {
        const int roll = Uniform(0, 99);
        // The offset stays inside a 40 x 40 picture. The mouse button is left 70% of the time
        // (roll 0..69), right 15% (70..84) and middle 15% (85..99), by index into the tables in
        // StormRun.cpp.
        return Event { Event::Press, target, Uniform(0, 39), Uniform(0, 39), roll < 70 ? 0 : roll < 85 ? 1 : 2 };
    }

    Event Assignment()
    {
        // Three 2-bit fields, each a timer number 1..3, packed lowest first. Draws of 2, 1, 3 give
        // 2 | 4 | 48 = 54. `b`, drawn as 0..3, says how many of these fields BehindBox ticks
        // behind a failure box.
        int timers = 0;
        for (int k = 0; k < 3; ++k)
            timers |= Uniform(1, 3) << (2 * k);
        return Event { Event::Click, 4, Uniform(0, 3), timers };
    }

    // Mostly a spoilt picture put back, so that most assignments still succeed.
    Event FileChange(const LessonModel& m)
    {
        // Indexes of the pictures that are not Good at the moment.
        std::vector<int> bad;
        for (int k = 0; k < Files; ++k) {
            if (m.FilesNow[k] != FileState::Good)
                bad.push_back(k);
        }
        // When some picture is bad, 80% of changes restore one of them (state 0 is Good);
        // otherwise a random picture gets a random bad state.
        if (!bad.empty() && Uniform(0, 99) < 80)
            return Event { Event::File, bad[size_t(Uniform(0, int(bad.size()) - 1))], 0 };
        return Event { Event::File, Uniform(0, Files - 1), Uniform(1, 5), Uniform(0, 1781) };
    }

    std::mt19937_64& m_random;
};

// Returns the first `words` space-separated words. Shrink uses the first three as the kind of
// breach, for example "the lesson is" for a wrong state row.
std::string FirstWords(const QString& text, int words)
{
    return text.section(u' ', 0, words - 1).toStdString();
}

// Plays the events on a fresh window; the first breach, or "".
QString Replay(uint64_t lessonSeed, const std::vector<Event>& events)
{
    // Each call builds its own StormRun, with its own picture folder and window, so replays never
    // share state.
    StormRun run(lessonSeed, QStringLiteral(HM_ASSETS_DIR));
    for (const Event& event : events) {
        if (QString wrong = run.Execute(event); !wrong.isEmpty())
            return wrong;
    }
    // An empty string means every event passed its check.
    return {};
}

// Runs of ticks of one timer become one event, so the shrinking drops or keeps them whole.
std::vector<Event> Bursts(const std::vector<Event>& events)
{
    // Consecutive ticks of the same timer merge into one, with a `b` of 0 or 1 counting as one
    // tick. T2 with b 0, then T2 with b 0, then T2 with b 3 merge into b = 1 + 1 = 2, then 2 + 3 =
    // 5. Execute plays b > 1 as that many single ticks, so the merged list plays the same ticks.
    std::vector<Event> bursts;
    for (const Event& event : events) {
        const bool sameTimer = !bursts.empty() && event.kind == Event::Tick && bursts.back().kind == Event::Tick
            && bursts.back().a == event.a;
        if (sameTimer)
            bursts.back().b = std::max(bursts.back().b, 1) + std::max(event.b, 1);
        else
            bursts.push_back(event);
    }
    return bursts;
}

// How long the last event takes at best when the events are played again on fresh windows.
qint64 FastestOfReplays(uint64_t lessonSeed, const std::vector<Event>& events, int replays)
{
    // Checks are ignored here; only the duration of the final event is kept, as the minimum over
    // the replays.
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int k = 0; k < replays; ++k) {
        StormRun run(lessonSeed, QStringLiteral(HM_ASSETS_DIR));
        for (const Event& event : events)
            run.Execute(event);
        fastest = std::min(fastest, run.LastEventNs());
    }
    return fastest;
}

// Delta debugging: drops ever smaller chunks while the same kind of breach stays.
std::vector<Event> Shrink(uint64_t lessonSeed, std::vector<Event> events, const std::string& kind, int seconds, int& replays)
{
    // Candidates are judged by Replay's breach text, so only breaches found by the checks can
    // steer the shrinking.
    QElapsedTimer clock;
    clock.start();
    const auto fails = [&](const std::vector<Event>& candidate) {
        ++replays;
        const QString wrong = Replay(lessonSeed, candidate);
        return !wrong.isEmpty() && FirstWords(wrong, 3) == kind;
    };
    // Each pass removes one chunk of ceil(size / chunks) events. With 10 events and 2 chunks, the
    // first candidate drops events 0..4 and the second drops 5..9.
    size_t chunks = 2;
    while (events.size() >= 2 && clock.elapsed() < seconds * 1000LL) {
        const size_t size = (events.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (size_t start = 0; start < events.size() && clock.elapsed() < seconds * 1000LL; start += size) {
            std::vector<Event> candidate(events.begin(), events.begin() + long(start));
            candidate.insert(candidate.end(), events.begin() + long(std::min(events.size(), start + size)), events.end());
            // An empty list starts no window and cannot fail, so it is skipped without a replay.
            if (!candidate.empty() && fails(candidate)) {
                // A success keeps the shorter list, merges ticks again, and lowers the granularity
                // by one, never below 2.
                events = Bursts(candidate);
                chunks = std::max<size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        // When no chunk could go, the chunks halve in size. Once every chunk is a single event and
        // none can go, the list is minimal and the loop ends.
        if (!reduced) {
            if (chunks >= events.size())
                break;
            chunks = std::min(chunks * 2, events.size());
        }
    }
    return events;
}

// The same space-separated form that --replay parses back with Event::Parse.
std::string Tokens(const std::vector<Event>& events)
{
    std::string text;
    for (const Event& event : events)
        text += (text.empty() ? "" : " ") + event.Text();
    return text;
}

// Timing breaches pass shrink as false. Their message never comes from a check, so Shrink would
// find no candidate that fails the same way.
void ReportBreach(const Options& options, long session, uint64_t lessonSeed, const std::vector<Event>& events,
    const QString& wrong, bool shrink)
{
    std::printf("storm: BREACH with seed %llu, session %ld (lesson seed %llu), event %zu of the session:\n  %s\n",
        static_cast<unsigned long long>(options.Seed), session, static_cast<unsigned long long>(lessonSeed), events.size(),
        qPrintable(wrong));
    // Runs of ticks merge even when no shrinking follows, so the printed list stays short.
    std::vector<Event> shortened = Bursts(events);
    int replays = 0;
    if (shrink)
        shortened = Shrink(lessonSeed, shortened, FirstWords(wrong, 3), options.ShrinkSeconds, replays);
    // The shortened list is played once more on a fresh window to show whether it still gives a
    // breach.
    const QString again = Replay(lessonSeed, shortened);
    std::printf("storm: shortened from %zu events (runs of ticks taken together) to %zu in %d replays; on a fresh window it gives:\n  %s\n",
        events.size(), shortened.size(), replays, again.isEmpty() ? "(no breach: it did not reproduce)" : qPrintable(again));
    // Only the last 60 events are listed.
    const size_t shown = std::min<size_t>(shortened.size(), 60);
    bool started = false;
    for (size_t k = 0; k < shortened.size(); ++k) {
        // Leading picture changes come before the window exists; the first other event starts it.
        // The note is printed only when that point falls inside the listed tail.
        if (!started && shortened[k].kind != Event::File) {
            started = true;
            if (k >= shortened.size() - shown)
                std::printf("        (the window starts here; a tick of a stopped timer does nothing)\n");
        }
        if (k >= shortened.size() - shown)
            std::printf("  %4zu. %s\n", k + 1, shortened[k].Describe().c_str());
    }
    std::printf("storm: replay with: hm_storm --lesson-seed %llu --replay \"%s\"\n",
        static_cast<unsigned long long>(lessonSeed), Tokens(shortened).c_str());
}

// The handler that was installed before, so every other message still reaches it.
QtMessageHandler StandardMessages = nullptr;

// Showing a box on the offscreen platform warns of what it cannot do; thousands of boxes would bury the report.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    if (StandardMessages)
        StandardMessages(type, context, message);
}

}

int main(int argc, char** argv)
{
    // An explicit QT_QPA_PLATFORM is kept; otherwise the window runs without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QApplication is built, so warnings raised during its set-up pass through
    // the filter too.
    StandardMessages = qInstallMessageHandler(QuietOffscreen);
    QApplication application(argc, argv);
    InstallAccessibleFactory();
    const Options options = ParseOptions(argc, argv);

    // Replay mode exits with 2 for an unreadable token, 1 when a breach shows, and 0 otherwise.
    if (options.Replay) {
        std::vector<Event> events;
        std::istringstream in(options.Events_);
        for (std::string token; in >> token;) {
            Event event;
            if (!Event::Parse(token, event)) {
                std::fprintf(stderr, "hm_storm: not an event: %s\n", token.c_str());
                return 2;
            }
            events.push_back(event);
        }
        const QString wrong = Replay(options.LessonSeed, events);
        std::printf("storm: replay of %zu events: %s\n", events.size(), wrong.isEmpty() ? "no breach" : qPrintable(wrong));
        return wrong.isEmpty() ? 0 : 1;
    }

    // In nanoseconds: the default 2000 ms gives 2,000,000,000, and strict timing gives 100,000,000
    // regardless of --hang-ms.
    const qint64 limitNs = (options.StrictTiming ? 100 : options.HangMs) * 1000000LL;
    std::mt19937_64 random(options.Seed);
    EventSource source(random);
    StormStats total;
    QElapsedTimer clock;
    clock.start();
    long session = 0;
    long nextProgress = options.ProgressEvery;
    while (total.events < options.Events) {
        ++session;
        // Each session's lesson seed comes from the same generator, so the report can name it for
        // an exact replay.
        const uint64_t lessonSeed = random();
        // Between 1000 and 12000 events per session, cut short when the storm's total is reached.
        const long length = source.Uniform(1000, 12000);
        std::vector<Event> events = source.BeforeStartUp();
        StormRun run(lessonSeed, QStringLiteral(HM_ASSETS_DIR));
        // Picture changes before start-up only alter files. The window is created by the first
        // other event, so it loads what they left.
        for (const Event& event : events)
            run.Execute(event);
        for (long k = 0; k < length && total.events + run.Stats().events < options.Events; ++k) {
            // The first event is a Wait, which makes Execute start the window before any click or
            // press.
            const Event event = k == 0 ? Event { Event::Wait } : source.Next(run);
            events.push_back(event);
            const QString wrong = run.Execute(event);
            if (!wrong.isEmpty()) {
                ReportBreach(options, session, lessonSeed, events, wrong, true);
                return 1;
            }
            // The slow event's session prefix is replayed three times on fresh windows, and only
            // if even the fastest replay is over the limit does it count.
            if (run.LastEventNs() > limitNs) {
                // A shared machine stalls now and then; only an event that is slow every time counts.
                const qint64 again = FastestOfReplays(lessonSeed, events, 3);
                if (again <= limitNs) {
                    ++total.slowOnce;
                    total.slowestUnrepeatedNs = std::max(total.slowestUnrepeatedNs, run.LastEventNs());
                    // A one-off stall is counted and the session goes on.
                    continue;
                }
                const QString slow = QStringLiteral("the event took %1 ms, and %2 ms at best in three replays: %3")
                                         .arg(run.LastEventNs() / 1e6, 0, 'f', 1).arg(again / 1e6, 0, 'f', 1)
                                         .arg(QString::fromStdString(event.Describe()));
                ReportBreach(options, session, lessonSeed, events, slow, false);
                return 1;
            }
        }
        // Statistics are added once a session ends; a breach returns earlier, without adding.
        total.Add(run.Stats());
        if (options.ProgressEvery > 0 && total.events >= nextProgress) {
            nextProgress += options.ProgressEvery;
            std::printf("storm: %ld events, %.0f s, longest event %.1f ms\n", total.events, clock.elapsed() / 1000.0,
                total.longestEventNs / 1e6);
            std::fflush(stdout);
        }
    }

    const double seconds = clock.elapsed() / 1000.0;
    std::printf("storm: seed %llu, %ld events in %ld sessions (fresh windows), %.1f s, %.0f events/s\n",
        static_cast<unsigned long long>(options.Seed), total.events, session, seconds, total.events / seconds);
    // byKind is keyed by the kind letters C, P, T, W and F, the same letters that Event::Text
    // writes.
    std::printf("storm: %ld clicks (%ld refused by a disabled button), %ld presses (%ld on no target), %ld ticks, %ld waits, %ld picture changes\n",
        total.byKind['C'], total.refusedClicks, total.byKind['P'], total.pressesOnNothing, total.byKind['T'], total.byKind['W'],
        total.byKind['F']);
    std::printf("storm: %ld boxes: %ld failed start-ups, %ld of %ld assignments failed, %ld ticks behind a box\n",
        total.boxes, total.failedStartUps, total.failedAssignments, total.assignments, total.ticksBehindBoxes);
    std::printf("storm: %ld runs to their end, %ld praises and %ld warnings after a press, %ld openings of the next animation\n",
        total.runsEnded, total.praises, total.warnings, total.animationsOpened);
    std::printf("storm: longest event %.1f ms (%s), longest start-up %.1f ms; limit %lld ms%s\n", total.longestEventNs / 1e6,
        total.longestEvent.c_str(), total.longestStartUpNs / 1e6, static_cast<long long>(limitNs / 1000000),
        options.StrictTiming ? " (strict)" : " (hang bound)");
    std::printf("storm: %ld events over the limit once were within it when played again (slowest %.1f ms)\n",
        total.slowOnce, total.slowestUnrepeatedNs / 1e6);
    // Every breach returns 1 earlier, so reaching this point means none was found.
    std::printf("storm: 0 breaches\n");
    return 0;
}
