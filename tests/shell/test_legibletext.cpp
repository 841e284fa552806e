// Text on several lines, measured as it is painted: the lines of every multi-line text of
// the suite stand at least the font's height apart, and the text keeps off its box's edge.
#include "calculators/dorvix/frmmain.h"
#include "drill/drillengine.h"
#include "drill/drillwindows.h"
#include "shell/ins.h"
#include "shell/kaishi.h"
#include "shell/textwindows.h"
#include "testkit/controls.h"
#include "testkit/drawntext.h"
#include "testkit/fakes.h"
#include "tools/mathtools.h"
#include "tools/numberguess.h"
#include "tools/numberguesstexts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace suite {
namespace {

using testing::DrawnText;

class LegibleText : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (Form* w : open_) w->close();
        testing::FlushClosedWindows();
    }
    template <class W>
    W* Keep(W* w)
    {
        w->show();
        open_.push_back(w);
        return w;
    }
    template <class T>
    static T* Control(QWidget* w, const char* name)
    {
        return testing::FindControl<T>(w, name);
    }

    // The text painted in `control` runs on at least two lines, each line's baseline at
    // least the font's height below the one before, and none starts at the box's edge.
    static void ExpectLegible(QWidget* control, int margin)
    {
        const std::vector<DrawnText> texts = testing::DrawnTexts(control);
        ASSERT_FALSE(texts.empty());
        const std::vector<qreal> baselines = testing::Baselines(texts);
        EXPECT_GE(baselines.size(), 2u) << "a single line";
        const QFontMetricsF metrics(texts.front().font);
        for (size_t i = 1; i < baselines.size(); ++i)
            EXPECT_GE(baselines[i] - baselines[i - 1], metrics.height())
                << "line " << i << " at " << baselines[i] << ", the one before at " << baselines[i - 1];
        for (const DrawnText& t : texts) {
            EXPECT_GE(t.baseline.x(), margin) << t.text.toStdString();
            EXPECT_GE(t.baseline.y() - metrics.ascent(), margin) << t.text.toStdString();
        }
    }

    testing::FakePlatform fake;
    tools::NumberguessVars guessVars;
    std::vector<Form*> open_;
};

// The margin of a box with a frame: the text keeps off it.
constexpr int kBoxMargin = 2;

TEST_F(LegibleText, TheGuessingGamesMessagesKeepTheirLinesApart)
{
    auto* w = Keep(new tools::NumberguessForm(fake.platform, guessVars, [] {}));
    auto* message = Control<QPlainTextEdit>(w, "Text7");
    Control<QRadioButton>(w, "Option3")->click();
    {
        SCOPED_TRACE("level 3");
        ExpectLegible(message, kBoxMargin);
    }
    // The verdicts of a win, written as the game writes its messages.
    for (const QString& verdict : {tools::guesstexts::kVerdictSkilful, tools::guesstexts::kVerdictLucky,
                                   tools::guesstexts::kVerdictUnpractised}) {
        SCOPED_TRACE(verdict.toStdString());
        message->setPlainText(verdict);
        ExpectLegible(message, kBoxMargin);
    }
}

TEST_F(LegibleText, ThePermutationDrillsTipKeepsItsLinesApart)
{
    drill::DrillWindows windows{fake.platform, [] {}};
    windows.Show(drill::DrillKind::kplzh);
    drill::DrillEngine* w = windows.Window(drill::DrillKind::kplzh);
    ExpectLegible(Control<QLabel>(w, "Label5"), 0);
    w->close();
}

TEST_F(LegibleText, TheToolsWindowsWordsKeepTheirLinesApart)
{
    auto* w = Keep(new tools::MathtoolsForm(fake.platform, tools::MathtoolsHooks{}));
    ExpectLegible(Control<QLabel>(w, "Label1"), 0);
}

TEST_F(LegibleText, TheShellsTextsKeepTheirLinesApart)
{
    auto* kaishi = Keep(new shell::KaishiForm(fake.platform, [] {}));
    {
        SCOPED_TRACE("kaishi");
        ExpectLegible(Control<QLabel>(kaishi, "Label1"), 0);
    }
    auto* ins = Keep(new shell::InsForm([] {}));
    {
        SCOPED_TRACE("ins");
        ExpectLegible(Control<QLabel>(ins, "Label2"), 0);
    }
    auto* notes = Keep(new shell::ZaibanForm);
    {
        SCOPED_TRACE("zaiban");
        ExpectLegible(Control<QPlainTextEdit>(notes, "Text1"), kBoxMargin);
    }
}

TEST_F(LegibleText, DorvixsPreviewKeepsItsLinesApart)
{
    auto* w = Keep(new dorvix::frmMain(fake.platform));
    Control<QLineEdit>(w, "Text1")->setText(QStringLiteral("1.5"));
    Control<QLineEdit>(w, "Text2")->setText(QStringLiteral("60"));
    Control<QLineEdit>(w, "Text3")->setText(QStringLiteral("2.25"));
    Control<QPushButton>(w, "Command1")->click();
    ExpectLegible(Control<QPlainTextEdit>(w, "Text12"), kBoxMargin);
}

}  // namespace
}  // namespace suite
