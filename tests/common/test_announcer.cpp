// What a window says aloud through its notification: once its handler is done, in the order
// asked, the last word of each speaker, and only while the learner can see the window.
#include "common/announcer.h"
#include "common/spokenname.h"
#include "common/windowkit.h"
#include "testkit/accessibility.h"
#include "testkit/fakes.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

using namespace suite;
using suite::testing::Announcements;
using suite::testing::ScriptedDialogs;

namespace {

// The wait for the window to come back, or for what it says as it comes back, runs out (its
// timer ticks; the test does not wait on it). False when nothing was waiting.
bool WaitRunsOut(QWidget& window)
{
    auto* timer = window.findChild<QTimer*>(QStringLiteral("settle"));
    if (!timer || !timer->isActive()) return false;
    QTimerEvent due(timer->timerId());
    QCoreApplication::sendEvent(timer, &due);
    return true;
}

class AnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(said.Listening());
        window.setObjectName(QStringLiteral("w"));
        box = new QLineEdit(window.Client());
        other = new QLineEdit(window.Client());
        window.show();
        said.Heard();
    }
    // A message box over the window, which takes its activation, has closed; the desktop has
    // not yet given the window the focus back.
    void BoxCameAndWent()
    {
        ScriptedDialogs dialogs;
        dialogs.onDialog = [this] { Send(QEvent::WindowDeactivate); };
        dialogs.MessageBox(box, QStringLiteral("A、B不能同时为0"), MsgButtons::Ok, MsgIcon::None);
    }
    // The desktop gives the window the focus (back).
    void Activate() { Send(QEvent::WindowActivate); }
    void Send(QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
    }
    bool WaitRunsOut() { return ::WaitRunsOut(window); }

    Announcements said;
    Form window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(AnnouncerTest, WhatAHandlerAsksIsSaidOnceWhenItIsDoneInTheOrderAsked)
{
    Announce(box, QStringLiteral("正确！"));
    Announce(other, QStringLiteral("答案：8"));
    QAccessibleInterface* notice = nullptr;
    for (QObject* o : window.findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
        if (iface && iface->role() == QAccessible::Notification) notice = iface;
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->state().invisible) << "nothing is said while the handler runs";
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 正确！ 答案：8")});
    EXPECT_EQ(said.Heard(), QStringList{}) << "said once";
    // A screen reader speaks a notification inside a status bar without a role word before it.
    ASSERT_NE(notice->parent(), nullptr);
    EXPECT_EQ(notice->parent()->role(), QAccessible::StatusBar);
    EXPECT_TRUE(notice->rect().isEmpty()) << "nothing of it is drawn";
}

TEST_F(AnnouncerTest, TheLastWordOfASpeakerWinsAndBlanksAreNoPauses)
{
    const struct {
        const char* name;
        std::vector<std::pair<QLineEdit**, const char*>> asked;
        QStringList heard;
    } cases[] = {
        {"rewritten", {{&box, "请看题"}, {&other, "3 + 5 ="}, {&box, "开个好头哦！"}}, {"w: 3 + 5 = 开个好头哦！"}},
        {"laid out with blanks", {{&box, "    预祝你开个好头！   "}}, {"w: 预祝你开个好头！"}},
        {"empty", {{&box, ""}, {&other, "  "}}, {}},
        {"the same again is said again", {{&box, "正确！"}}, {"w: 正确！"}},
    };
    for (const auto& c : cases) {
        for (const auto& [speaker, text] : c.asked) Announce(*speaker, QString::fromUtf8(text));
        EXPECT_EQ(said.Heard(), c.heard) << c.name;
    }
    Announce(box, QStringLiteral("正确！"));
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 正确！")}) << "a repeated verdict is a new one";
}

TEST_F(AnnouncerTest, AHiddenWindowSaysNothingAndAWindowShownAgainDoesNotRepeatItself)
{
    Announce(box, QStringLiteral("胜利过关，练习结束！"));
    window.hide();
    EXPECT_EQ(said.Heard(), QStringList{});

    window.show();
    Announce(box, QStringLiteral("正确！"));
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 正确！")});
    window.hide();
    window.show();
    EXPECT_EQ(said.Heard(), QStringList{});
}

TEST_F(AnnouncerTest, WhatAWindowIsAboutIsSaidAsItBecomesActiveOnce)
{
    AnnounceWhenActive(&window, QStringLiteral("朋友，您好！"));
    EXPECT_EQ(said.Heard(), QStringList{});
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 朋友，您好！")});
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(said.Heard(), QStringList{});
}

TEST_F(AnnouncerTest, WhatIsAskedUnderAMessageBoxWaitsUntilTheWindowIsBackAndHasBeenSaid)
{
    // A box over the window (shown, not run: the test does not wait on it).
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    Announce(this->box, QStringLiteral("看来你很聪明"));
    EXPECT_EQ(said.Heard(), QStringList{}) << "the box would be spoken over it";
    EXPECT_FALSE(WaitRunsOut()) << "it waits for the box, however long";
    box.hide();
    Activate();
    EXPECT_EQ(said.Heard(), QStringList{}) << "the window's title and focused control come first";
    ASSERT_TRUE(WaitRunsOut());
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 看来你很聪明")});
    EXPECT_FALSE(WaitRunsOut());
}

// A handler writes its result just after its box closed, before the desktop has given the
// window back the focus: said, it would be talked over by the window coming back.
TEST_F(AnnouncerTest, WhatIsAskedJustAfterABoxClosedIsSaidAfterTheWindowHasComeBack)
{
    BoxCameAndWent();
    Announce(box, QStringLiteral("老兄！这不是直线方程！"));
    Announce(other, QStringLiteral("对称点 x' = 0，y' = -1"));
    EXPECT_EQ(said.Heard(), QStringList{});
    Activate();
    EXPECT_EQ(said.Heard(), QStringList{}) << "the window's title and focused control come first";
    Announce(box, QStringLiteral("点在直线上！"));
    EXPECT_EQ(said.Heard(), QStringList{}) << "nor does a later text jump the queue";
    ASSERT_TRUE(WaitRunsOut());
    EXPECT_EQ(said.Heard(),
              QStringList{QStringLiteral("w: 老兄！这不是直线方程！ 对称点 x' = 0，y' = -1 点在直线上！")});
    Announce(box, QStringLiteral("正确！"));
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 正确！")}) << "back, it speaks at once again";
}

TEST_F(AnnouncerTest, AWindowLeftWithoutTheFocusSpeaksAfterAWhileAndAMinimisedOneAtOnce)
{
    // The learner went to another program: the focus does not come back.
    Announce(box, QStringLiteral("冷静，冷静，你能行！"));
    said.Heard();
    Send(QEvent::WindowDeactivate);
    Announce(box, QStringLiteral("时间到！"));
    EXPECT_EQ(said.Heard(), QStringList{});
    ASSERT_TRUE(WaitRunsOut());
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 时间到！")});

    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    Announce(box, QStringLiteral("加法口算练习（暂停）"));
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 加法口算练习（暂停）")});
}

TEST_F(AnnouncerTest, WhatWaitsIsNotSaidToAClosedWindowNorOverTheNextBox)
{
    BoxCameAndWent();
    Announce(box, QStringLiteral("胜利过关，练习结束！"));
    EXPECT_EQ(said.Heard(), QStringList{});
    window.hide();
    window.show();
    Activate();
    EXPECT_FALSE(WaitRunsOut());
    EXPECT_EQ(said.Heard(), QStringList{}) << "closed, it is not said when the window is shown again";

    BoxCameAndWent();
    Announce(box, QStringLiteral("d = 5"));
    EXPECT_EQ(said.Heard(), QStringList{});
    Activate();
    QWidget next;
    next.setWindowModality(Qt::ApplicationModal);
    next.show();
    ASSERT_TRUE(WaitRunsOut());
    EXPECT_EQ(said.Heard(), QStringList{}) << "a box that came meanwhile would be spoken over it";
    next.hide();
    Activate();
    ASSERT_TRUE(WaitRunsOut());
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: d = 5")});
}

// The fault as a window meets it: its very first words come right after its first box.
TEST_F(AnnouncerTest, AWindowsFirstWordsAfterItsFirstBoxWaitToo)
{
    Form fresh;
    fresh.setObjectName(QStringLiteral("fresh"));
    auto* coefficient = new QLineEdit(fresh.Client());
    fresh.show();
    ScriptedDialogs dialogs;
    dialogs.onDialog = [&fresh] {
        QEvent away(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&fresh, &away);
    };
    dialogs.MessageBox(coefficient, QStringLiteral("一元二次方程二次项系数不能为0！"), MsgButtons::Ok, MsgIcon::None);
    Announce(coefficient, QStringLiteral("一元二次方程 X1 = -1，一元二次方程 X2 = -1"));
    EXPECT_EQ(said.Heard(), QStringList{});
    QEvent back(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&fresh, &back);
    ASSERT_TRUE(::WaitRunsOut(fresh));
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("fresh: 一元二次方程 X1 = -1，一元二次方程 X2 = -1")});
}

TEST(SpokenName, NamingAControlUntiesTheCaptionAScreenReaderWouldSayInstead)
{
    Form window;
    auto* caption = new QLabel(QStringLiteral("X+"), window.Client());
    auto* box = new QLineEdit(window.Client());
    auto* unrelated = new QLabel(QStringLiteral("Y+"), window.Client());
    auto* other = new QLineEdit(window.Client());
    caption->setBuddy(box);
    unrelated->setBuddy(other);
    SetSpokenName(box, QStringLiteral("方程组 第1个方程 X 的系数"));
    EXPECT_EQ(caption->buddy(), nullptr);
    EXPECT_EQ(unrelated->buddy(), other);
    EXPECT_EQ(suite::testing::SpokenName(box), QStringLiteral("方程组 第1个方程 X 的系数"));
}

}  // namespace
