// What a window says aloud through its notification: once its handler is done, in the order
// asked, the last word of each speaker, and only while the learner can see the window.
#include "common/announcer.h"
#include "common/spokenname.h"
#include "common/windowkit.h"
#include "testkit/accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace suite;
using suite::testing::Announcements;

namespace {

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

TEST_F(AnnouncerTest, WhatIsAskedUnderAMessageBoxWaitsUntilTheWindowIsBack)
{
    // A box over the window (shown, not run: the test does not wait on it).
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    Announce(this->box, QStringLiteral("看来你很聪明"));
    EXPECT_EQ(said.Heard(), QStringList{}) << "the box would be spoken over it";
    box.hide();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(said.Heard(), QStringList{QStringLiteral("w: 看来你很聪明")});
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
