/*
 * Launches the probe once per mode, "loop" and "load", and checks that it ends by itself within 20
 * s with a normal exit and code 0, no sooner than kEndGrace after launch.
 */
#include "common/qtplatform.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Ending the program ends the process, even when what runs after the request never returns.
class EndProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(EndProgram, TheProcessEndsWithinTheGraceWhateverItsTeardownWaitsOn)
{
    QProcess probe;
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(ENDPROGRAM_PROBE), {QString::fromLatin1(GetParam())});
    ASSERT_TRUE(probe.waitForStarted());
    const bool ended = probe.waitForFinished(20000);
    // A probe still running is killed so it does not outlive the test.
    if (!ended) probe.kill(), probe.waitForFinished();
    ASSERT_TRUE(ended) << "still running after 20 s";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_GE(clock.elapsed(), suite::QtProgramControl::kEndGrace.count());
}

INSTANTIATE_TEST_SUITE_P(From, EndProgram, ::testing::Values("loop", "load"));

}  // namespace
