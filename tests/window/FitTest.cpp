#include "WindowFixture.h"

#include "catalogue/Format.h"
#include "catalogue/Languages.h"
#include "form/FormTexts.h"
#include "lesson/LessonTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>
#include <string>
#include <vector>

// Every text of a language in the control that shows it, measured in the
// window itself (its fonts, its controls' sizes): a text box must hold its
// text without cutting a line off, a label may run into no other control nor
// off the window, a hint must fit on the window beside its button.
namespace {

using catalogue::Tr;

QString Shown(std::string_view czech) { return QtToolkit::TextOf(Tr(czech)); }

// How far down a text box's last line ends, from the top of its viewport.
int TextBottom(const TMemo& memo)
{
    const QTextDocument& document = *memo.document();
    double bottom = document.documentMargin();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        bottom += document.documentLayout()->blockBoundingRect(block).height();
    return int(std::ceil(bottom));
}

class Fit : public WindowTest {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        catalogue::Use("cs", {});
    }

    void Speak(const std::string& language, const std::filesystem::path& folder)
    {
        std::optional<catalogue::Catalogue> texts = catalogue::LoadCatalogue(language, { folder });
        ASSERT_TRUE(texts.has_value()) << "no catalogue for " << language << " in " << folder;
        catalogue::Use(language, std::move(*texts));
    }

    // What does not fit, one line each.
    std::vector<std::string> Misfits()
    {
        std::vector<std::string> misfits;
        TForm1& f = *form;
        const auto note = [&](const QString& what, const QString& text) {
            misfits.push_back((what + QStringLiteral(": ") + text.left(60)).toStdString());
        };

        const auto memoHolds = [&](TMemo* memo, const char* name, const std::vector<std::string>& lines) {
            memo->SetText(lines.front());
            for (std::size_t k = 1; k < lines.size(); ++k)
                memo->AddLine(lines[k]);
            if (TextBottom(*memo) > memo->viewport()->height())
                note(QStringLiteral("%1 cuts its text off (%2 of %3 px)").arg(name).arg(TextBottom(*memo)).arg(memo->viewport()->height()),
                    memo->Text());
        };
        std::vector<std::string> introduction;
        for (std::string_view line : lesson::texts::Introduction)
            introduction.emplace_back(Tr(line));
        memoHolds(f.Memo1, "Memo1", introduction);
        for (std::string_view prompt : { lesson::texts::StartPrompt, lesson::texts::FirstTaskPrompt, lesson::texts::SecondTaskPrompt })
            memoHolds(f.Memo2, "Memo2", { std::string(Tr(prompt)) });
        for (const lesson::texts::Praise* praise : { &lesson::texts::FirstPraise, &lesson::texts::SecondPraise }) {
            // The widest greatest number has two digits.
            memoHolds(f.Memo2, "Memo2",
                { catalogue::Format(Tr(praise->First), { { "max", 99 } }), std::string(praise->Separator), std::string(Tr(praise->Last)) });
        }

        f.Label8->SetCaption(std::string(Tr(lesson::texts::Warning)));
        f.Label8->Show();
        struct Named {
            const char* name;
            QWidget* widget;
        };
        const Named controls[] = { { "Label1", f.Label1 }, { "Label8", f.Label8 }, { "Label9", f.Label9 }, { "Memo1", f.Memo1 },
            { "Memo2", f.Memo2 }, { "SpeedButton1", f.SpeedButton1 }, { "SpeedButton2", f.SpeedButton2 },
            { "SpeedButton3", f.SpeedButton3 }, { "SpeedButton4", f.SpeedButton4 }, { "SpeedButton5", f.SpeedButton5 } };
        for (const Named& label : std::span(controls, 3)) {
            const QRect box = label.widget->geometry();
            const QString caption = static_cast<TLabel*>(label.widget)->Caption();
            if (!f.rect().contains(box))
                note(QStringLiteral("%1 runs off the window").arg(label.name), caption);
            for (const Named& other : controls) {
                if (other.widget != label.widget && box.intersects(other.widget->geometry()))
                    note(QStringLiteral("%1 runs into %2").arg(label.name, other.name), caption);
            }
        }

        const QFontMetrics tip(QToolTip::font());
        for (const Named& button : std::span(controls).subspan(5)) {
            const QString hint = static_cast<TSpeedButton*>(button.widget)->Hint();
            if (button.widget->x() + tip.horizontalAdvance(hint) > f.width())
                note(QStringLiteral("the hint of %1 runs off the window").arg(button.name), hint);
        }
        // The title bar is the desktop's; its buttons and the icon take some
        // 200 pixels of it, and its font is no larger than the headings'.
        const QFontMetrics heading(f.Label1->font());
        if (heading.horizontalAdvance(f.windowTitle()) > f.Width() - 200)
            note(QStringLiteral("the caption leaves no room for the title bar's buttons"), f.windowTitle());
        return misfits;
    }

    static std::string Listed(const std::vector<std::string>& misfits)
    {
        std::string list;
        for (const std::string& misfit : misfits)
            list += "\n  " + misfit;
        return list;
    }
};

class FitInLanguage : public Fit, public testing::WithParamInterface<std::string> {};

TEST_P(FitInLanguage, EveryTextFitsItsControl)
{
    Speak(GetParam(), HM_BUILD_LOCALE_DIR);
    Start();
    ASSERT_FALSE(startBox.has_value()) << startBox->text.toStdString();
    // The window really speaks the language: its caption is the catalogue's.
    EXPECT_EQ(form->windowTitle(), Shown(form::texts::Caption));
    const std::vector<std::string> misfits = Misfits();
    EXPECT_TRUE(misfits.empty()) << GetParam() << ":" << Listed(misfits);
}

INSTANTIATE_TEST_SUITE_P(Languages, FitInLanguage,
    testing::ValuesIn(std::vector<std::string>(catalogue::Languages().begin(), catalogue::Languages().end())),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A language made at test time whose every text is 40 % longer than the
// Czech: the measure has to find it too long.
TEST_F(Fit, ATranslationFortyPercentLongerIsReportedAsNotFitting)
{
    Speak("pseudo", HM_PSEUDO_LOCALE_DIR);
    Start();
    ASSERT_GE(form->windowTitle().size(), (QStringLiteral("Hledání maxima").size() * 14 + 9) / 10) << "the pseudo-language is not 40 % longer";
    const std::vector<std::string> misfits = Misfits();
    std::cout << "The pseudo-language:" << Listed(misfits) << "\n";
    const auto reported = [&](const char* what) {
        return std::ranges::any_of(misfits, [&](const std::string& misfit) { return misfit.starts_with(what); });
    };
    EXPECT_TRUE(reported("Memo1 cuts")) << Listed(misfits);
    EXPECT_TRUE(reported("Memo2 cuts")) << Listed(misfits);
}

}
