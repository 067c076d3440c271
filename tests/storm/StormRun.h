#pragma once

#include "LessonModel.h"

#include "TestSupport.h"

#include "lesson/LessonState.h"
#include "lesson/Random.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class TForm1;

namespace storm {

// One thing that happens to the window.
struct Event {
    enum Kind : char { Click = 'C', Press = 'P', Tick = 'T', Wait = 'W', File = 'F' };
    Kind kind = Wait;
    // Click: button 1..5, or 6 for the way into the next animation (Button1); for SpeedButton4 b ticks (0..3)
    // arrive behind a box, their timers in c (two bits each).
    // Press: a target 1..7 and b, c the point in its picture, or a 0 and b, c a point of the window; d the mouse button.
    // Tick: timer 1..4, b times over when b > 1.  File: file a (0..4) becomes FileState b, c bytes kept when truncated.
    int a = 0, b = 0, c = 0, d = 0;

    std::string Text() const;
    static bool Parse(const std::string& text, Event& event);
    std::string Describe() const;
};

// What a run saw, for the report.
struct StormStats {
    long events = 0;
    std::map<char, long> byKind;
    long refusedClicks = 0;
    long boxes = 0;
    long failedStartUps = 0;
    long assignments = 0;
    long failedAssignments = 0;
    long ticksBehindBoxes = 0;
    long runsEnded = 0;
    long praises = 0;
    long animationsOpened = 0;
    long warnings = 0;
    long pressesOnNothing = 0;
    qint64 longestEventNs = 0;
    std::string longestEvent;
    qint64 longestStartUpNs = 0;
    // Events over the time limit that were within it when played again.
    long slowOnce = 0;
    qint64 slowestUnrepeatedNs = 0;

    void Add(const StormStats& other);
};

// A fresh lesson window in a folder of its own with the button pictures, the
// model beside it, and the events played on both. Timer ticks come only as
// events: the window's own timers are kept from firing while a run lives.
class StormRun : public QObject {
public:
    StormRun(uint64_t lessonSeed, const QString& assetsDir);
    ~StormRun() override;

    // Plays one event (starting the window first when it has not started) and
    // checks the window against the model; returns what is wrong, or "".
    QString Execute(const Event& event);

    const LessonModel& Model() const { return m_model; }
    const lesson::LessonState& State() const { return m_state; }
    bool Started() const { return m_form != nullptr; }
    bool TimerRuns(int timer) const;
    const StormStats& Stats() const { return m_stats; }
    qint64 LastEventNs() const { return m_lastEventNs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString StartUp();
    QString Apply(const Event& event);
    QString Click(const Event& event);
    QString Press(const Event& event);
    QString Tick(int timer);
    void ChangeFile(const Event& event);
    void BehindBox(class QMessageBox* box);
    QString TakeNewSet(bool startRow);
    QString Check(const Event& event);
    QString CheckLooks();
    std::array<QPoint, Targets + 1> PicturePlaces() const;

    TemporaryCurrentDir m_dir;
    QString m_assets;
    std::mt19937_64 m_seeds;
    lesson::LessonState m_state;
    lesson::LinearCongruentialRandom m_random;
    std::unique_ptr<TForm1> m_form;
    LessonModel m_model;
    StormStats m_stats;
    qint64 m_lastEventNs = 0;

    // The box of the event under way.
    std::optional<QString> m_boxExpected;
    std::optional<QString> m_boxSeen;
    int m_boxesSeen = 0;
    Event m_current;
    QString m_behindBoxWrong;
    StormRun* m_outer = nullptr;
    // The animation's window is made at its first opening, which reads the pictures.
    bool m_animationMade = false;
};

}
