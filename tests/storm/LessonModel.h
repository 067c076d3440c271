#pragma once

#include "tests/window/WindowTexts.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

// What the lesson ought to be after each event, written from the lesson's rules
// alone and kept apart from the lesson's own code. What the lesson draws at
// random (numbers, start heights, wander steps) the model cannot know: it takes
// them from the window once they are drawn, after checking that they are among
// the values the rules allow.
namespace storm {

inline constexpr int Targets = 7;
inline constexpr int Files = 5;

// The five button pictures in the order they are loaded.
inline constexpr const char* FileNames[Files] = { "Pocatek.bmp", "KrokZpet.bmp", "Spustit.bmp", "Zastavit.bmp", "KrokVpred.bmp" };

enum class FileState { Good, Spoilt, Missing, Directory, Pipe, Truncated };

// The rows of the state table, and the lesson that was never set up.
enum class Row { Ready, Wandering, Halted, Passing, NeverSetUp, None };
const char* RowName(Row);
Row RowOf(bool timer1, bool timer2, bool start, bool next);

// Where a press lands, as the window stacks its controls.
struct Hit {
    enum Kind { Nothing, Target, Other } kind = Nothing;
    int target = 0;
};

class LessonModel {
public:
    // --- What the lesson is --------------------------------------------------
    bool SetUp = false;
    bool Timer1 = false, Timer2 = false, Timer3 = false;
    bool Start = true, Next = false; // SpeedButton1, SpeedButton5
    bool WarningShown = false;
    QString WarningCaption = QStringLiteral("Label8");
    QString Memo1 = QStringLiteral("Memo1");
    QString Memo2 = QStringLiteral("Memo2");
    int Chosen = 0;
    bool PassingDone = false;
    int PassingIndex = 0;
    std::array<int, Targets + 1> Numbers {};
    int MaxIndex = 0;
    // The lesson's positions, and where the pictures stand on the window.
    std::array<QPoint, Targets + 1> Positions {};
    std::array<QRect, Targets + 1> Pictures {};
    std::array<bool, Targets + 1> Prepared {};
    std::array<bool, Targets + 1> Marked {};
    std::array<FileState, Files> FilesNow {};
    // Whether a wander step has moved the targets since they were placed.
    bool Wandered = false;

    LessonModel();

    Row ExpectedRow() const;
    int MaxValue() const { return Numbers[MaxIndex]; }

    // The box text that loading the pictures gives now, or none when all load.
    std::optional<QString> LoadFailure(const QString& folder) const;

    // --- Events ----------------------------------------------------------------
    // Start-up and a new assignment: `failure` is the box the load gave, if any.
    // The drawn numbers and start heights are taken afterwards with TakeNumbers
    // and TakeStartRow.
    void FormCreate(bool failed);
    void NewAssignment(bool failed);
    void StartClick();
    void NextTaskClick();
    Hit HitAt(QPoint point, QSize client) const;
    void PressOn(int target);
    void PassingTick();
    void RefreshTick();

    // --- What the lesson drew at random, checked against the rules --------------
    // Each returns an empty string when the values are allowed, else what is wrong.
    QString TakeNumbers(const std::array<int, Targets + 1>& numbers, int maxIndex, int maxValue);
    QString TakeStartRow(const std::array<QPoint, Targets + 1>& positions);
    QString TakeWander(const std::array<QPoint, Targets + 1>& positions);

    // Whether a press on target k would be judged right.
    bool IsRight(int k) const { return k == MaxIndex; }

private:
    void Judge();
    void Verdict(bool second);
    void ShowWarning();
    void PlacePictures();
    void Introduce();
};

// The lesson's texts, as the pupil reads them.
namespace texts {
extern const QString Introduction; // the 14 lines of Memo1, one paragraph each
extern const QString StartPrompt;
extern const QString FirstTaskPrompt;
extern const QString SecondTaskPrompt;
using expected::window::FirstPraise;
using expected::window::SecondPraise;
using expected::window::Warning;
}

}
