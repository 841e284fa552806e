// What a screen reader hears of Brenvale's main menu, tips, instructions and text windows.
#include "shellfixture.h"

#include "testkit/accessibility.h"

#include <functional>

namespace suite::shell::testing {
namespace {

using suite::testing::SharedNames;
using suite::testing::UnnamedFocusableControls;

// Every focusable control is named, and by a name no other control of its window has.
void ExpectNamedApart(QWidget* window)
{
    EXPECT_EQ(UnnamedFocusableControls(window), QStringList{}) << window->objectName().toStdString();
    EXPECT_EQ(SharedNames(window), QStringList{}) << window->objectName().toStdString();
}

TEST_F(ShellTest, EveryFocusableControlOfTheShellWindowsHasANameOfItsOwn)
{
    for (const QByteArray& preference : {kNextStart, kEveryStart}) {
        SCOPED_TRACE(preference.toStdString());
        MainForm& main = Start(preference);
        ASSERT_NE(main.Kaishi(), nullptr);
        ExpectNamedApart(main.Kaishi());
    }
    MainForm& main = Start(kNever);
    ExpectNamedApart(&main);
    main.Command3_Click();
    ASSERT_NE(main.Ins(), nullptr);
    ExpectNamedApart(main.Ins());
    main.Ins()->Label5_Click();
    ExpectNamedApart(main.Ins());
    Item("mnuAboutfre")->trigger();
    Item("mnuAboutMe")->trigger();
    ExpectNamedApart(main.Zaiban());
    ExpectNamedApart(main.Writer());
}

TEST_F(ShellTest, AfterARandomDrillItsButtonSaysWhatItDoesAgain)
{
    MainForm& main = Start(kNever);
    Button("Command1")->click();
    ASSERT_EQ(Button("Command1")->text(), QStringLiteral("Again"));
    EXPECT_EQ(suite::testing::SpokenName(Button("Command1")), QStringLiteral("Again 随机练习"));
    ExpectNamedApart(&main);
}

// The tips and the instructions say their text as the window becomes active (between its
// title and its focused button), once; nothing before.
TEST_F(ShellTest, TheTipsAndTheInstructionsSayTheirTextAsTheyAppear)
{
    suite::testing::Announcements said;
    ASSERT_TRUE(said.Listening());
    const QString greeting = QStringLiteral(
        "朋友，您好！我是Quorrin，我的目标也是把你锻造成新一代的我，心算本领将是你一生的功夫，就看你的了。 "
        "练习的路上我将会一直陪伴这你。");
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        QString starts;
    } cases[] = {
        {"kaishi", [this]() -> QWidget* { return Start(kNextStart).Kaishi(); }, "kaishi: " + greeting},
        {"ins", [this]() -> QWidget* {
             Start(kNever).Command3_Click();
             return Main().Ins();
         },
         QStringLiteral("ins: 欢迎使用本程序！ 亲爱的用户和朋友们，感谢使用本程序。")},
    };
    for (const auto& c : cases) {
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(said.Heard(), QStringList{}) << c.name;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        const QStringList heard = said.Heard();
        ASSERT_EQ(heard.size(), 1) << c.name;
        EXPECT_TRUE(heard.front().startsWith(c.starts)) << heard.front().toStdString();
        QCoreApplication::sendEvent(window, &activate);
        EXPECT_EQ(said.Heard(), QStringList{}) << c.name;
    }
}

}  // namespace
}  // namespace suite::shell::testing
