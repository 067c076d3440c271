/*
 * Plays storm events on a real lesson window in a private copy of the picture folder, with a
 * LessonModel kept alongside as the expected lesson. Execute starts the window on the first event
 * that is not a picture change. It then applies the event as mouse presses, a timer dispatch or a
 * file change, and Check compares timers, buttons, the lesson's data, picture positions and fills,
 * and texts with the model. An application-wide event filter swallows every timer event, so time
 * moves only through delivered ticks. The same filter answers each message box, recording its text
 * and, for a failing assignment, playing the ticks the event asked for behind it. Playing names
 * the innermost live run, so a replay made during a run answers its own boxes.
 */
#include "StormRun.h"

#include "window/Unit1.h"
#include "window/toolkit/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <sstream>
#include <sys/stat.h>

namespace storm {

namespace {

// The fills CheckLooks expects at FillPixel: DiscFill for an unmarked target, MarkFill for a
// marked one.
const QColor DiscFill { 250, 250, 170 };
const QColor MarkFill { 250, 150, 150 };
// Inside the disc and left of the number's cell, so it shows the disc's fill.
const QPoint FillPixel { 5, 20 };

// Where the layout puts the buttons: SpeedButton4, 3, 1, 2, 5 from the left, 33 apart.
QPoint ButtonCentre(int button)
{
    // The way into the next animation, under the instructions.
    if (button == 6)
        return { 626 + 60, 400 + 12 };
    // Left-to-right slot per button number: button 4 in slot 0, 3 in 1, 1 in 2, 2 in 3, 5 in 4.
    // Button 1 thus has its centre at (48 + 66 + 16, 536) = (130, 536).
    static const int slot[6] = { 0, 2, 3, 1, 0, 4 };
    return { 48 + 33 * slot[button] + 16, 520 + 16 };
}

// Indexed by FileState, whose enumerators are in the same order.
const char* const FileStateNames[] = { "good", "spoilt", "missing", "a directory", "a named pipe", "truncated" };
// MouseButtonNames and MouseButtons share the order selected by an event's `d` modulo 3.
const char* const MouseButtonNames[] = { "left", "right", "middle" };
const Qt::MouseButton MouseButtons[] = { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton };

QString Mismatch(const char* what, const QString& seen, const QString& expected)
{
    return QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(QLatin1String(what), seen, expected);
}

// For booleans the message shows 1 or 0.
QString Mismatch(const char* what, long seen, long expected)
{
    return QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(what)).arg(seen).arg(expected);
}

}

// --- Events ------------------------------------------------------------------

std::string Event::Text() const
{
    // The kind letter followed by a, b, c and d, comma-separated. A tick of Timer2 with the rest
    // zero reads "T2,0,0,0".
    std::ostringstream out;
    out << char(kind) << a << ',' << b << ',' << c << ',' << d;
    return out.str();
}

bool Event::Parse(const std::string& text, Event& event)
{
    // The text must start with one of the five kind letters and carry all four numbers, or the
    // event is refused.
    if (text.size() < 2 || std::string("CPTWF").find(text[0]) == std::string::npos)
        return false;
    // The event is reset first, so a refused token leaves no field from an earlier parse.
    event = Event {};
    event.kind = Kind(text[0]);
    char comma;
    std::istringstream in(text.substr(1));
    return bool(in >> event.a >> comma >> event.b >> comma >> event.c >> comma >> event.d);
}

std::string Event::Describe() const
{
    std::ostringstream out;
    switch (kind) {
    case Click:
        if (a == 6)
            out << "click Button1 (Další animace)";
        else
            out << "click SpeedButton" << a;
        if (a == 4 && b > 0) {
            out << " (behind a box, ticks of";
            // Each of the b ticks names its timer in the next 2-bit field of c, lowest first.
            for (int k = 0; k < b; ++k)
                out << " Timer" << ((c >> (2 * k)) & 3);
            out << ")";
        }
        break;
    case Press:
        if (a == 0)
            out << "press at (" << b << ", " << c << ")";
        else
            out << "press target " << a << " at (" << b << ", " << c << ") of its picture";
        // `a % Files`, `b % 6` and `d % 3` keep the table indexes in range for any number a replay
        // token carries.
        out << ", " << MouseButtonNames[d % 3] << " button";
        break;
    case Tick:
        out << "tick of Timer" << a;
        if (b > 1)
            out << " x " << b;
        break;
    case Wait:
        out << "wait (the event loop runs)";
        break;
    case File:
        out << FileNames[a % Files] << " made " << FileStateNames[b % 6];
        if (FileState(b) == FileState::Truncated)
            out << " to " << c << " bytes";
        break;
    }
    return out.str();
}

// Counters are summed. The longest event keeps its description with it, so both always come from
// the same session.
void StormStats::Add(const StormStats& other)
{
    events += other.events;
    for (const auto& [kind, count] : other.byKind)
        byKind[kind] += count;
    refusedClicks += other.refusedClicks;
    boxes += other.boxes;
    failedStartUps += other.failedStartUps;
    assignments += other.assignments;
    failedAssignments += other.failedAssignments;
    ticksBehindBoxes += other.ticksBehindBoxes;
    runsEnded += other.runsEnded;
    praises += other.praises;
    animationsOpened += other.animationsOpened;
    warnings += other.warnings;
    pressesOnNothing += other.pressesOnNothing;
    if (other.longestEventNs > longestEventNs) {
        longestEventNs = other.longestEventNs;
        longestEvent = other.longestEvent;
    }
    longestStartUpNs = std::max(longestStartUpNs, other.longestStartUpNs);
}

// --- The run -------------------------------------------------------------------

namespace {
// The run whose window is played; a replay inside a run takes the boxes for itself.
StormRun* Playing = nullptr;
}

// m_random draws through m_seeds, which is seeded by lessonSeed. The same lesson seed and events
// thus give the same window.
StormRun::StormRun(uint64_t lessonSeed, const QString& assetsDir)
    : m_assets(assetsDir)
    , m_seeds(lessonSeed)
    , m_random([this] { return uint64_t(m_seeds()); })
    , m_outer(Playing)
{
    // The previous run is kept in m_outer and restored when this one ends, so runs nest like a
    // stack.
    Playing = this;
    // Pictures are copied into this run's own folder, so file changes never touch the assets.
    for (const char* name : FileNames)
        QFile::copy(QDir(m_assets).filePath(QString::fromLatin1(name)), m_dir.FilePath(QString::fromLatin1(name)));
    // Filtering the application sees events for every object, including boxes and timers.
    QApplication::instance()->installEventFilter(this);
}

// The filter goes first, so destroying the form can no longer reach this run's handlers.
StormRun::~StormRun()
{
    QApplication::instance()->removeEventFilter(this);
    m_form.reset();
    Playing = m_outer;
}

bool StormRun::TimerRuns(int timer) const
{
    // Timer 0 and unknown numbers count as stopped. Tick is only called for timers that run here,
    // so the null first slot of its table is never dispatched.
    switch (timer) {
    case 1: return m_model.Timer1;
    case 2: return m_model.Timer2;
    case 3: return m_model.Timer3;
    case 4: return Started();
    }
    return false;
}

// Swallowing every timer event leaves the lesson's timers to ticks that the storm delivers
// explicitly.
bool StormRun::eventFilter(QObject* watched, QEvent* event)
{
    // Time passes only through the ticks the storm delivers.
    if (event->type() == QEvent::Timer)
        return true;
    // Only the innermost run answers boxes; an outer run stays passive while a nested replay
    // plays.
    if (event->type() == QEvent::Show && Playing == this) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // QPointer clears if the box is destroyed before the queued call runs, and BehindBox
            // is then skipped.
            QPointer<QMessageBox> alive(box);
            // Queued, so it runs in the box's own event loop, as ticks behind a box do.
            QMetaObject::invokeMethod(box, [this, alive] {
                if (alive)
                    BehindBox(alive);
            }, Qt::QueuedConnection);
        }
    }
    return false;
}

void StormRun::BehindBox(QMessageBox* box)
{
    // m_boxSeen lets Click and StartUp compare the box's text with the model's LoadFailure.
    ++m_boxesSeen;
    ++m_stats.boxes;
    m_boxSeen = box->text();
    // Only a failing assignment (click 4 with a box expected) gets ticks behind its box. m_current
    // is cleared at start-up, so a start-up box never qualifies.
    if (m_current.kind == Event::Click && m_current.a == 4 && m_boxExpected) {
        // The assignment has failed and its handler has ended; ticks still come.
        m_model.NewAssignment(true);
        // Running state is checked before each tick, because a tick may stop or start timers.
        // Ticking stops at the first breach, which Execute reports after Apply returns.
        for (int k = 0; k < m_current.b && m_behindBoxWrong.isEmpty(); ++k) {
            const int timer = (m_current.c >> (2 * k)) & 3;
            if (TimerRuns(timer)) {
                ++m_stats.ticksBehindBoxes;
                m_behindBoxWrong = Tick(timer);
            }
        }
    }
    // The box is ended so that its loop, and the click that opened it, can return.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

std::array<QPoint, Targets + 1> StormRun::PicturePlaces() const
{
    // Slot 0 stays at (0, 0); the targets are 1..Targets.
    std::array<QPoint, Targets + 1> places {};
    for (int i = 1; i <= Targets; ++i)
        places[i] = m_form->Images()[i]->pos();
    return places;
}

QString StormRun::TakeNewSet(bool startRow)
{
    std::array<int, Targets + 1> numbers {};
    for (int i = 1; i <= Targets; ++i)
        numbers[i] = m_state.Numbers[i];
    // Start positions are checked only when the numbers are allowed, so the first reason a set is
    // wrong is the one returned.
    QString wrong = m_model.TakeNumbers(numbers, m_state.MaxIndex, m_state.MaxValue);
    if (wrong.isEmpty() && startRow)
        wrong = m_model.TakeStartRow(PicturePlaces());
    return wrong;
}

QString StormRun::StartUp()
{
    // The expected box is fixed from the files before the form is built, because CreateForm loads
    // the pictures itself.
    m_boxExpected = m_model.LoadFailure(m_dir.Path());
    m_boxSeen.reset();
    m_current = Event {};
    QElapsedTimer clock;
    clock.start();
    m_form = CreateForm(m_state, m_random);
    m_form->show();
    // The start-up time covers building and showing the form, the start-up box included.
    m_stats.longestStartUpNs = std::max(m_stats.longestStartUpNs, clock.nsecsElapsed());
    if (!m_form->windowHandle())
        return QStringLiteral("the window has no platform window");
    if (m_boxSeen != m_boxExpected)
        return Mismatch("the start-up box", m_boxSeen.value_or("(none)"), m_boxExpected.value_or("(none)"));
    m_model.FormCreate(m_boxExpected.has_value());
    // A failed start-up draws nothing to take; only the state is checked against the model.
    if (m_boxExpected) {
        ++m_stats.failedStartUps;
        return Check(Event {});
    }
    const QString wrong = TakeNewSet(true);
    return wrong.isEmpty() ? Check(Event {}) : wrong;
}

QString StormRun::Execute(const Event& event)
{
    // A burst becomes single ticks, each timed, counted and checked as its own event.
    if (event.kind == Event::Tick && event.b > 1) {
        for (int k = 0; k < event.b; ++k) {
            if (QString wrong = Execute(Event { Event::Tick, event.a }); !wrong.isEmpty())
                return wrong;
        }
        return {};
    }
    // The program has one window, Form1; a replay played in between had its own.
    if (m_form)
        Form1 = m_form.get();
    // The window is started lazily, so picture changes before the first other event shape the
    // start-up.
    if (!m_form && event.kind != Event::File) {
        if (QString wrong = StartUp(); !wrong.isEmpty())
            return QStringLiteral("at start-up: ") + wrong;
    }
    m_current = event;
    // Box expectations and behind-box breaches from the previous event are cleared before applying
    // this one.
    m_boxExpected.reset();
    m_boxSeen.reset();
    m_behindBoxWrong.clear();
    QElapsedTimer clock;
    clock.start();
    // Timing covers only applying the event, not start-up or checking.
    QString wrong = Apply(event);
    m_lastEventNs = clock.nsecsElapsed();
    ++m_stats.events;
    ++m_stats.byKind[char(event.kind)];
    if (m_lastEventNs > m_stats.longestEventNs) {
        m_stats.longestEventNs = m_lastEventNs;
        m_stats.longestEvent = event.Describe();
    }
    // Apply's breach comes first, then one from ticks behind a box, then the full check. Picture
    // changes before start-up have no form to check.
    if (wrong.isEmpty())
        wrong = m_behindBoxWrong;
    if (wrong.isEmpty() && m_form)
        wrong = Check(event);
    return wrong;
}

QString StormRun::Apply(const Event& event)
{
    switch (event.kind) {
    case Event::Click:
        return Click(event);
    case Event::Press:
        return Press(event);
    case Event::Tick:
        // A tick of a stopped timer does nothing, yet still counts as an event.
        return TimerRuns(event.a) ? Tick(event.a) : QString();
    case Event::Wait:
        // Runs queued work once; the filter keeps timer events out.
        QCoreApplication::processEvents();
        return {};
    case Event::File:
        ChangeFile(event);
        return {};
    }
    return {};
}

QString StormRun::Click(const Event& event)
{
    const int button = event.a;
    // Following the model, buttons 4 and 6 are always enabled, 1 when Start, and 5 when Next.
    // Buttons 2 and 3 never are, as Check also requires.
    const bool enabled = button == 4 || button == 6 || (button == 1 && m_model.Start) || (button == 5 && m_model.Next);
    // Button 6 loads pictures only until one animation has opened. Every other click than 4
    // expects no box, since Execute cleared the expectation.
    if (button == 4 || (button == 6 && !m_animationMade))
        m_boxExpected = m_model.LoadFailure(m_dir.Path());
    const QPoint at = ButtonCentre(button);
    QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_form->windowHandle(), Qt::LeftButton, {}, at);
    // A box is compared even for a disabled button, where none may appear.
    if (m_boxSeen != m_boxExpected)
        return Mismatch("the box", m_boxSeen.value_or("(none)"), m_boxExpected.value_or("(none)"));
    if (!enabled) {
        ++m_stats.refusedClicks;
        return {};
    }
    switch (button) {
    case 6:
        // The animation takes a copy of the numbers: the lesson goes on as it was.
        m_animationMade = m_animationMade || !m_boxExpected;
        ++m_stats.animationsOpened;
        return {};
    case 1:
        m_model.StartClick();
        return {};
    case 5:
        m_model.NextTaskClick();
        return TakeNewSet(false);
    case 4:
        ++m_stats.assignments;
        if (m_boxExpected) {
            // BehindBox has already made the model take the failure, so nothing more changes here.
            ++m_stats.failedAssignments; // the model took the failure behind the box
            return {};
        }
        m_model.NewAssignment(false);
        // An assignment draws both new numbers and new start positions, while button 5 takes only
        // numbers.
        return TakeNewSet(true);
    }
    return {};
}

QString StormRun::Press(const Event& event)
{
    // For a target, b and c are offsets inside its picture; for target 0 they are window
    // coordinates.
    QPoint at(event.b, event.c);
    if (event.a >= 1 && event.a <= Targets)
        at += m_model.Pictures[event.a].topLeft();
    if (at.isNull())
        at = QPoint(1, 0); // the test library takes (0, 0) for "the middle"
    // The model alone decides what lies under the point, from its stacking of the controls.
    const Hit hit = m_model.HitAt(at, m_form->size());
    // Only a target gets the other buttons: a text box would open its menu on the right one.
    const Qt::MouseButton mouse = hit.kind == Hit::Target ? MouseButtons[event.d % 3] : Qt::LeftButton;
    // Kept from before the press, so that a new warning or a change of Memo2 counts once.
    const bool wasWarned = m_model.WarningShown;
    const QString memo = m_model.Memo2;
    QTest::mousePress(m_form->windowHandle(), mouse, {}, at);
    QTest::mouseRelease(m_form->windowHandle(), mouse, {}, at);
    // Presses that hit no target leave the model as it was, and Check then verifies the window
    // agrees.
    if (hit.kind != Hit::Target) {
        ++m_stats.pressesOnNothing;
        return {};
    }
    m_model.PressOn(hit.target);
    m_stats.warnings += m_model.WarningShown && !wasWarned;
    // A changed Memo2 counts as a praise; a bool adds 0 or 1.
    m_stats.praises += m_model.Memo2 != memo;
    return {};
}

QString StormRun::Tick(int timer)
{
    // Slot 0 is null; timers 1..4 map to the form's Timer1..Timer4.
    TTimer* timers[] = { nullptr, m_form->Timer1, m_form->Timer2, m_form->Timer3, m_form->Timer4 };
    const bool runWasDone = m_model.PassingDone;
    // The model steps before the lesson's handler runs. Timer1's step is random, so the model
    // instead takes the new positions afterwards through TakeWander; Timer4 leaves the model
    // unchanged.
    switch (timer) {
    case 2:
        m_model.PassingTick();
        break;
    case 3:
        m_model.RefreshTick();
        break;
    }
    // The same way in as a tick from the event loop.
    Application::Dispatch(timers[timer]->OnTimer);
    if (timer == 1)
        return m_model.TakeWander(PicturePlaces());
    // A run counts as ended when PassingDone turns from false to true on this tick.
    m_stats.runsEnded += m_model.PassingDone && !runWasDone;
    return {};
}

void StormRun::ChangeFile(const Event& event)
{
    // `a % Files` and `b % 6` keep any replayed number in range.
    const QString name = QString::fromLatin1(FileNames[event.a % Files]);
    const QString path = m_dir.FilePath(name);
    // The old file, or an empty directory, is removed first, so any state can follow any other.
    QFile::remove(path);
    QDir().rmdir(path);
    const auto state = FileState(event.b % 6);
    switch (state) {
    case FileState::Good:
        QFile::copy(QDir(m_assets).filePath(name), path);
        break;
    case FileState::Spoilt:
    case FileState::Truncated: {
        QFile original(QDir(m_assets).filePath(name));
        original.open(QIODevice::ReadOnly);
        // Truncated keeps the first c bytes of the asset, where c is 0..1781 from the event
        // source.
        const QByteArray bytes = state == FileState::Spoilt ? QByteArray("no picture in here") : original.readAll().left(event.c);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        break;
    }
    case FileState::Missing:
        break;
    case FileState::Directory:
        QDir().mkdir(path);
        break;
    case FileState::Pipe:
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        break;
    }
    // The model's file states let LoadFailure predict the next box.
    m_model.FilesNow[event.a % Files] = state;
}

QString StormRun::Check(const Event& event)
{
    const TForm1& f = *m_form;
    // The row of the state table, or the lesson never set up.
    const Row seen = RowOf(f.Timer1->Running(), f.Timer2->Running(), f.SpeedButton1->Enabled(), f.SpeedButton5->Enabled());
    const Row expected = m_model.SetUp ? m_model.ExpectedRow() : Row::NeverSetUp;
    // The second condition makes a set-up lesson fail even when ExpectedRow itself yields
    // NeverSetUp.
    if (seen != expected || (m_model.SetUp && seen == Row::NeverSetUp)) {
        return QStringLiteral("the lesson is in %1 (Timer1 %2, Timer2 %3, SpeedButton1 %4, SpeedButton5 %5), expected %6")
            .arg(QLatin1String(RowName(seen)), f.Timer1->Running() ? "running" : "stopped", f.Timer2->Running() ? "running" : "stopped",
                f.SpeedButton1->Enabled() ? "enabled" : "disabled", f.SpeedButton5->Enabled() ? "enabled" : "disabled",
                QLatin1String(RowName(expected)));
    }
    if (f.SpeedButton2->Enabled() || f.SpeedButton3->Enabled() || !f.SpeedButton4->Enabled())
        return QStringLiteral("SpeedButton2 and 3 must stay disabled and SpeedButton4 enabled");
    if (f.Timer3->Running() != m_model.Timer3)
        return Mismatch("Timer3 running", f.Timer3->Running(), m_model.Timer3);

    // The lesson's data against the model.
    if (m_state.ChosenIndex != m_model.Chosen)
        return Mismatch("ChosenIndex", m_state.ChosenIndex, m_model.Chosen);
    if (m_state.PassingDone != m_model.PassingDone)
        return Mismatch("PassingDone", m_state.PassingDone, m_model.PassingDone);
    if (m_state.PassingIndex != m_model.PassingIndex)
        return Mismatch("PassingIndex", m_state.PassingIndex, m_model.PassingIndex);
    for (int i = 1; i <= Targets; ++i) {
        const QPoint lesson(m_state.TargetPos[i].X, m_state.TargetPos[i].Y);
        if (lesson != m_model.Positions[i])
            return QStringLiteral("target %1 is at (%2, %3), expected (%4, %5)").arg(i).arg(lesson.x()).arg(lesson.y())
                .arg(m_model.Positions[i].x()).arg(m_model.Positions[i].y());
        if (f.Images()[i]->geometry() != m_model.Pictures[i])
            return QStringLiteral("picture %1 stands at (%2, %3) %4 x %5, expected (%6, %7) %8 x %9").arg(i)
                .arg(f.Images()[i]->x()).arg(f.Images()[i]->y()).arg(f.Images()[i]->width()).arg(f.Images()[i]->height())
                .arg(m_model.Pictures[i].x()).arg(m_model.Pictures[i].y()).arg(m_model.Pictures[i].width()).arg(m_model.Pictures[i].height());
        // Numbers are compared only once the lesson is set up, since nothing has been drawn
        // before.
        if (m_model.SetUp && m_state.Numbers[i] != m_model.Numbers[i])
            return Mismatch("a number", m_state.Numbers[i], m_model.Numbers[i]);
    }
    // While the targets wander they keep inside the bounds.
    if (f.Timer1->Running() && m_model.Wandered) {
        for (int i = 1; i <= Targets; ++i) {
            const QPoint p = f.Images()[i]->pos();
            if (p.x() < 41 || p.x() > 399 || p.y() < 21 || p.y() > 229)
                return QStringLiteral("target %1 wandered to (%2, %3)").arg(i).arg(p.x()).arg(p.y());
        }
    }

    // The texts the pupil reads.
    if (f.Label8->Visible() != m_model.WarningShown)
        return Mismatch("Label8 visible", f.Label8->Visible(), m_model.WarningShown);
    if (f.Label8->Caption() != m_model.WarningCaption)
        return Mismatch("Label8", f.Label8->Caption(), m_model.WarningCaption);
    if (f.Memo2->Text() != m_model.Memo2)
        return Mismatch("Memo2", f.Memo2->Text(), m_model.Memo2);
    // Memo1 is not compared after a tick.
    if (event.kind != Event::Tick && f.Memo1->Text() != m_model.Memo1)
        return Mismatch("Memo1", f.Memo1->Text(), m_model.Memo1);
    return CheckLooks();
}

QString StormRun::CheckLooks()
{
    for (int i = 1; i <= Targets; ++i) {
        const TImage& image = *m_form->Images()[i];
        // Whether a picture was prepared must match the model before its size and fill mean
        // anything.
        if (image.HasPicture() != m_model.Prepared[i])
            return Mismatch("a picture prepared", image.HasPicture(), m_model.Prepared[i]);
        if (!image.HasPicture())
            continue;
        if (image.Picture().size() != QSize(40, 40))
            return QStringLiteral("picture %1 is %2 x %3").arg(i).arg(image.Picture().width()).arg(image.Picture().height());
        // FillPixel lies inside the disc and left of the number, so it shows only the fill.
        const QColor fill = image.Picture().pixelColor(FillPixel);
        const QColor expected = m_model.Marked[i] ? MarkFill : DiscFill;
        if (fill != expected)
            return QStringLiteral("picture %1 is filled %2, expected %3").arg(i).arg(fill.name(), expected.name());
    }
    return {};
}

}
