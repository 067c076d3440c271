#include "WindowFixture.h"

#include "window/toolkit/Notice.h"

#include <QAccessible>

#include <functional>
#include <string>
#include <vector>

// What the window tells a screen reader, with Qt's AT-SPI bridge switched on
// (run inside with_accessibility_bus.sh). The events are caught before the
// bridge would send them.
namespace {

struct Seen {
    QAccessible::Event type;
    QObject* object;
    QString name;
};

std::vector<Seen>& Events()
{
    static std::vector<Seen> events;
    return events;
}

void Catch(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    Events().push_back({ event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString() });
}

class AccessibilityEvents : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Start();
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) << "no accessibility bridge";
        QAccessible::installUpdateHandler(Catch);
        Events().clear();
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        WindowTest::TearDown();
    }

    std::vector<Seen> Of(QAccessible::Event type, const QObject* object = nullptr) const
    {
        std::vector<Seen> found;
        for (const Seen& seen : Events())
            if (seen.type == type && (!object || seen.object == object))
                found.push_back(seen);
        return found;
    }
};

const QString Warning = QStringLiteral("BOHUŽEL TO NENÍ HLEDANÉ ČÍSLO, ZKOUŠEJTE DÁLE.");

// AT-SPI drops alerts: there the warning is announced by showing, once for each
// wrong choice, whether it was hidden (Qt's own notice) or shows already.
TEST_F(AccessibilityEvents, EveryWarningIsAnnouncedOnceWithItsText)
{
    TForm1& f = *form;
    Click(f.SpeedButton1);
    const int wrong = state.MaxIndex == 1 ? 2 : 1;
    for (int round = 1; round <= 2; ++round) {
        PressTarget(wrong);
        QTest::qWait(20);
        const std::vector<Seen> alerts = Of(QAccessible::Alert);
        ASSERT_EQ(alerts.size(), std::size_t(round)) << "one alert for each wrong choice";
        EXPECT_EQ(alerts.back().object, f.Label8);
        EXPECT_EQ(alerts.back().name, Warning);
        EXPECT_EQ(Of(QAccessible::ObjectShow, f.Label8).size(), std::size_t(round)) << "one showing notice for each wrong choice";
    }
    EXPECT_TRUE(Of(QAccessible::ObjectHide).empty());
    PressTarget(state.MaxIndex);
    QTest::qWait(20);
    EXPECT_EQ(Of(QAccessible::Alert).size(), 2u) << "the praise is no warning";
    EXPECT_EQ(Of(QAccessible::ObjectShow, f.Label8).size(), 2u);
    const std::vector<Seen> hidden = Of(QAccessible::ObjectHide);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden.front().object, f.Label8);
}

// A screen reader follows a text box only while it has the focus: what is new
// in Memo2 is told as a notification with its whole text, once for each handler
// that wrote it, and nothing for a handler that left it alone.
TEST_F(AccessibilityEvents, WhatIsWrittenInTheCommentIsAnnouncedOnceWithTheWholeText)
{
    TForm1& f = *form;
    const TNotice* notice = f.findChild<TNotice*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Of(QAccessible::ObjectShow, notice).size(), 0u) << "the first prompt is read with the window";
    const int wrong = state.MaxIndex == 1 ? 2 : 1;
    struct Case {
        const char* action;
        std::function<void()> act;
        // What is told, all lines in one; empty for nothing.
        std::function<std::string()> told;
    };
    const auto text = [](const char* utf8) { return [utf8] { return std::string(utf8); }; };
    const Case cases[] = {
        { "start", [&] { Click(f.SpeedButton1); }, text("Najděte nejvyšší číslo a klikněte na něj myší") },
        { "a wrong choice", [&] { PressTarget(wrong); }, text("") },
        { "the right choice", [&] { PressTarget(state.MaxIndex); },
            [&] {
                return "Ano, úkol se Vám povedl, nebylo to složité. Nejvyšší číslo je opravdu " + std::to_string(state.MaxValue)
                    + ". Nyní bude úkol podstatně těžší, nejprve stiskněte pravé tlačítko a pak zkuste také kliknout myší na nejvyšší číslo.";
            } },
        { "a new assignment", [&] { Click(f.SpeedButton4); }, text("Nyní stiskněte tlačítko s označením \"Spustit úlohu\"") },
        { "start again", [&] { Click(f.SpeedButton1); }, text("Najděte nejvyšší číslo a klikněte na něj myší") },
        // With the mouse: the focus does not ride the run.
        { "Exercise two", [&] { Click(f.SpeedButton5); }, text("Nyní najděte nejvyšší číslo a klikněte na něj myší") },
    };
    for (const Case& c : cases) {
        Events().clear();
        c.act();
        QTest::qWait(20);
        const std::vector<Seen> told = Of(QAccessible::ObjectShow, notice);
        const std::string expected = c.told();
        if (expected.empty()) {
            EXPECT_TRUE(told.empty()) << c.action;
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << c.action;
        EXPECT_EQ(told.front().name.toStdString(), expected) << c.action;
    }
}

TEST_F(AccessibilityEvents, TargetsAreRenamedWithANewSetAndARunDoesNotFloodTheBus)
{
    TForm1& f = *form;
    const auto before = state.Numbers;
    Click(f.SpeedButton4);
    int changedNumbers = 0;
    for (int i = 1; i <= 7; ++i)
        changedNumbers += state.Numbers[i] != before[i];
    const std::vector<Seen> renamed = Of(QAccessible::NameChanged);
    ASSERT_EQ(int(renamed.size()), changedNumbers);
    for (const Seen& seen : renamed)
        EXPECT_TRUE(seen.name.startsWith(QStringLiteral("Terčík "))) << seen.name.toStdString();

    Click(f.SpeedButton1);
    Click(f.SpeedButton5);
    f.Timer2->Stop(); // the test delivers the ticks
    Events().clear();
    auto inSight = [&f] {
        std::vector<bool> shown;
        for (int i = 1; i <= 7; ++i)
            shown.push_back(f.Images()[i]->InSight());
        return shown;
    };
    int ticks = 0;
    int quietTicks = 0;
    while (!state.PassingDone && ticks < 3000) {
        const std::vector<bool> shownBefore = inSight();
        const std::size_t seen = Events().size();
        f.Timer2Timer();
        ++ticks;
        // A tick that only moves the passing target must tell nothing; one that
        // brings a target into sight or takes it out, or ends the run, may.
        if (inSight() != shownBefore || state.PassingDone)
            continue;
        if (Events().size() == seen)
            ++quietTicks;
        else
            ADD_FAILURE() << "tick " << ticks << " told " << Events().size() - seen << " events while the target only moved";
    }
    ASSERT_TRUE(state.PassingDone);
    EXPECT_TRUE(Of(QAccessible::LocationChanged).empty());
    EXPECT_LE(Events().size(), 3u * 7 + 5) << "events over the whole run of " << ticks << " ticks";
    EXPECT_GT(quietTicks, 2000);
}

}
