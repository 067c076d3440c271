#include "WindowFixture.h"

#include <QAccessible>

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

    std::vector<Seen> Of(QAccessible::Event type) const
    {
        std::vector<Seen> found;
        for (const Seen& seen : Events())
            if (seen.type == type)
                found.push_back(seen);
        return found;
    }
};

const QString Warning = QStringLiteral("BOHUŽEL TO NENÍ HLEDANÉ ČÍSLO, ZKOUŠEJTE DÁLE.");

// AT-SPI drops alerts: there the warning is announced by showing, once for each
// wrong choice, whether it was hidden (Qt's own notice) or shows already.
TEST_F(AccessibilityEvents, EveryWarningIsAnnouncedOnceAsAnAlertWithItsText)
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
        const std::vector<Seen> shown = Of(QAccessible::ObjectShow);
        ASSERT_EQ(shown.size(), std::size_t(round)) << "one showing notice for each wrong choice";
        EXPECT_EQ(shown.back().object, f.Label8);
    }
    EXPECT_TRUE(Of(QAccessible::ObjectHide).empty());
    PressTarget(state.MaxIndex);
    QTest::qWait(20);
    EXPECT_EQ(Of(QAccessible::Alert).size(), 2u) << "the praise is no warning";
    EXPECT_EQ(Of(QAccessible::ObjectShow).size(), 2u);
    const std::vector<Seen> hidden = Of(QAccessible::ObjectHide);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden.front().object, f.Label8);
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
