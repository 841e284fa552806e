// What a drill window says aloud to a screen reader at each step of a run, wherever the
// learner's focus is: the questions, the verdicts with the right answer, the warnings of the
// message line, pause and continue.
#include "drilltestsupport.h"

#include "testkit/accessibility.h"

#include <functional>

namespace suite::drill::testing {
namespace {

using suite::testing::Announcements;

// One scripted moment of a run: `action` labels any failed comparison, `run` performs it, and
// `heard` lists the exact announcements it must produce in order. An empty `heard` means the step
// must stay silent.
struct Step {
    const char* action;
    std::function<void()> run;
    QStringList heard;
};

class DrillAnnouncements : public DrillFixture {
protected:
    // Checks that the listener is attached, then discards everything said so far, such as the
    // opening of the window. After that, each comparison covers only what its own step said since
    // the step before.
    void Walk(const std::vector<Step>& steps)
    {
        ASSERT_TRUE(said.Listening());
        said.Heard();
        for (const Step& step : steps) {
            step.run();
            EXPECT_EQ(said.Heard(), step.heard) << step.action;
        }
    }
    // Writes the seconds shown in Text1, so the next Timer1 tick judges that count. The walk uses
    // 11 for the green band, 4 for the red band and 1 for the time-out.
    void SetSeconds(const char* seconds) { Get("Text1")->setText(QString::fromUtf8(seconds)); }
    Announcements said;
};

TEST_F(DrillAnnouncements, AdditionRunStepByStep)
{
    Open(DrillKind::kjia);
    // Builds a step action that queues the operands of the next question, a first and then b. For
    // example, draws(3, 5) followed by Start gives "3 + 5 =".
    auto draws = [this](int a, int b) {
        return [this, a, b] {
            QueueDraw(a, 100);
            QueueDraw(b, 100);
        };
    };
    // A repeated warning, and a tick that stays in the same band, must say nothing. Only a change
    // of band, a verdict or a new question is spoken. Each verdict carries the right answer, e.g.
    // 4 + 6 missed gives "答案：10".
    Walk({
        {"typing a time that is too short", [this] { Type("Text2", "2"); },
         {"kjia: " + kTooQuick}},
        {"the same warning again", [this] { Type("Text2", "1"); }, {}},
        {"level 1", [this] { w->Option1_Click(); }, {"kjia: " + kGoodLuck}},
        {"draws", draws(3, 5), {}},
        {"Start", [this] { w->Command1_Click(); }, {"kjia: 开个好头哦！ 3 + 5 ="}},
        {"a calm tick", [this] { w->Timer1_Timer(); }, {}},
        {"the right answer", [this] { AnswerRight(); },
         {"kjia: 正确！"}},
        {"draws", draws(4, 6), {}},
        {"the next question", [this] { w->Timer2_Timer(); }, {"kjia: 请看题......... 4 + 6 ="}},
        {"a miss", [this] { AnswerWrong(); },
         {"kjia: Hmmm……这不难嘛…… 答案：10"}},
        {"draws", draws(7, 8), {}},
        {"the next question", [this] { w->Timer2_Timer(); }, {"kjia: 请看题......... 7 + 8 ="}},
        {"into the green band", [this] { SetSeconds("11"); w->Timer1_Timer(); },
         {"kjia: " + kKeepCalm}},
        {"a tick in the same band", [this] { w->Timer1_Timer(); }, {}},
        {"into the red band", [this] { SetSeconds("4"); w->Timer1_Timer(); },
         {"kjia: 快速作答！！！"}},
        {"a tick in the red band", [this] { w->Timer1_Timer(); }, {}},
        {"pause", [this] { w->mnuFilePause_Click(); }, {"kjia: 加法口算练习（暂停）"}},
        {"continue", [this] { w->mnuFileContinue_Click(); }, {"kjia: 加法口算练习 7 + 8 ="}},
        {"time-out", [this] { SetSeconds("1"); w->Timer1_Timer(); },
         {"kjia: 时间到！ 答案：15"}},
        {"draws", draws(1, 2), {}},
        {"the next question", [this] { w->Timer2_Timer(); }, {"kjia: 请看题......... 1 + 2 ="}},
        {"show-answer", [this] { w->mnuFileKey_Click(); }, {"kjia: 答案：3 看答案喔...这题不算！"}},
    });
}

TEST_F(DrillAnnouncements, AStartThatIsRefusedSaysWhy)
{
    Open(DrillKind::kjia);
    Walk({{"Start with no count", [this] { w->Command1_Click(); }, {"kjia: " + kAskCount}}});
}

TEST_F(DrillAnnouncements, TheEndOfARunIsNotSaidSinceTheWindowIsGone)
{
    Open(DrillKind::kjia);
    // With a count of 1 in Text8 and 20 seconds in Text2, a single right answer finishes the run.
    Type("Text8", "1");
    Type("Text2", "20");
    QueueDraw(1, 100);
    QueueDraw(1, 100);
    w->Command1_Click();
    AnswerRight();
    // Drops the verdict, so only what the closing tick says is compared.
    said.Heard();
    w->Timer2_Timer();
    EXPECT_EQ(said.Heard(), QStringList{});
    EXPECT_EQ(mainShown, 1);
}

TEST_F(DrillAnnouncements, SquareRootsRetryAMissedQuestion)
{
    Open(DrillKind::kkaifang);
    // Nine squared makes the question √81.
    QueueDraw(9, 20);
    Walk({
        {"Start", [this] { StartLevel(1); },
         {"kkaifang: 开个好头哦！ √81 ="}},
        {"a miss", [this] { AnswerWrong(); },
         {"kkaifang: Hmmm……这不难嘛…… 答案：9"}},
        {"the retry", [this] { Timer3Tick(); },
         {"kkaifang: " + kRetry + " √81 ="}},
    });
}

TEST_F(DrillAnnouncements, TheQuadraticAsksForTheSecondRootAndRevealsBoth)
{
    Open(DrillKind::kjiefangcheng);
    // The queued values give X² + 5X + 6 = 0, whose roots are -2 and -3. Typing -2 asks for the
    // second root, and typing 3 misses, so the verdict reveals both roots.
    fake.random.values = {One(1, 10), One(4, 10), One(1, 10), One(3, 10)};
    Walk({
        {"Start", [this] { StartLevel(1); },
         {"kjiefangcheng: 开个好头哦！ X² + 5X + 6 = 0"}},
        {"Next with one root", [this] { Type("Text5", "-2"); w->Command2_Click(); },
         {"kjiefangcheng: " + kSecondRoot}},
        {"a wrong second root", [this] { Type("Text6", "3"); w->Command2_Click(); },
         {"kjiefangcheng: Hmmm……这不难嘛…… X1：-2，X2：-3"}},
    });
}

}  // namespace
}  // namespace suite::drill::testing
