// Where a window starts and what size it keeps.
#include "common/windowkit.h"
#include "common/twips.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>
#include <gtest/gtest.h>

using namespace suite;

namespace {

// Which title-bar buttons a case gives up; NoMaximize is set before the client size, NoControlBox
// after it.
enum class TitleBar { Ordinary, NoMaximize, NoControlBox };

// name labels the instantiated test; fixed says whether the form should report a fixed border and
// refuse resizing.
struct SizeCase {
    const char* name;
    TitleBar titleBar;
    bool fixed;
};

class FormSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FormSize, AWindowWithoutAMaximiseButtonKeepsItsDesignSize)
{
    const SizeCase& c = GetParam();
    Form form;
    if (c.titleBar == TitleBar::NoMaximize) form.SetNoMaximize();
    form.SetClientSizeTwips(6600, 4860);
    if (c.titleBar == TitleBar::NoControlBox) form.SetNoControlBox();  // after the size, as drills do
    form.AddDateTimeStatusBar();
    form.menuBar()->addMenu(QStringLiteral("控制器(&C)"));  // a menu made after the size is set
    form.CenterOnScreen();
    form.show();

    // The design size is the client area plus the menu and status bars, both added after the size
    // was set, so a fixed form must have grown to hold exactly this.
    const QSize design(form.Client()->width(),
                       form.Client()->height() + form.menuBar()->height() + form.statusBar()->height());
    EXPECT_EQ(form.Client()->size(), TwipsSize(6600, 4860));
    EXPECT_EQ(form.HasFixedBorder(), c.fixed);
    if (c.fixed) {
        EXPECT_EQ(form.size(), design);
        EXPECT_EQ(form.minimumSize(), design);
        EXPECT_EQ(form.maximumSize(), design);
        // With minimum and maximum both at the design size, asking for double must leave a fixed
        // form unchanged.
        form.resize(design * 2);
        EXPECT_EQ(form.size(), design);
        EXPECT_FALSE(form.statusBar()->isSizeGripEnabled());
    } else {
        EXPECT_TRUE(form.statusBar()->isSizeGripEnabled());
        EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        form.resize(design * 2);
        EXPECT_EQ(form.size(), design * 2);
    }
}

INSTANTIATE_TEST_SUITE_P(TitleBars, FormSize,
                         ::testing::Values(SizeCase{"ordinary", TitleBar::Ordinary, false},
                                           SizeCase{"no_maximise", TitleBar::NoMaximize, true},
                                           SizeCase{"no_control_box", TitleBar::NoControlBox, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock panel keeps off the window's right edge by the room a size grip takes, whether
// the window has the grip or keeps its size without one.
TEST(FormSize, TheClockKeepsOffTheRightEdgeWithOrWithoutAGrip)
{
    // processEvents lets the status bar lay out before the clock panel's geometry is read.
    const auto gap = [](bool fixed) {
        Form form;
        if (fixed) form.SetNoMaximize();
        form.SetClientSizeTwips(6600, 4860);
        QStatusBar* bar = form.AddDateTimeStatusBar();
        form.show();
        QCoreApplication::processEvents();
        const QWidget* clock = bar->findChild<QWidget*>(QStringLiteral("sbTime"));
        // right() is the panel's last pixel column, so a bar 600 wide whose clock ends at column
        // 584 gives a gap of 15.
        return bar->width() - 1 - clock->geometry().right();
    };
    const int withGrip = gap(false);
    EXPECT_GE(withGrip, 10);
    // A fixed form has no grip, yet its clock must keep the same gap to within one pixel.
    EXPECT_NEAR(gap(true), withGrip, 1);
}

// frame is the window's outer size, available the screen area left free by panels, topLeft the
// expected corner.
struct PlaceCase {
    const char* name;
    QSize frame;
    QRect available;
    QPoint topLeft;
};

// A 1280 x 1024 screen with a 30-pixel panel at the top, and one at the left.
const PlaceCase kPlaceCases[] = {
    {"centred", {680, 570}, {0, 30, 1280, 994}, {300, 242}},
    {"whole_screen", {1280, 994}, {0, 30, 1280, 994}, {0, 30}},
    {"taller_than_the_screen", {680, 1400}, {0, 30, 1280, 994}, {300, 30}},
    {"wider_than_the_screen", {2000, 570}, {0, 30, 1280, 994}, {0, 242}},
    {"larger_than_a_screen_with_a_left_panel", {1340, 1136}, {48, 0, 1232, 1024}, {48, 0}},
    {"larger_than_a_second_screen", {1500, 1300}, {1280, 0, 1024, 768}, {1280, 0}},
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, ACentredWindowNeverStartsAboveOrLeftOfTheAvailableArea)
{
    const PlaceCase& c = GetParam();
    // Centring 680 x 570 in (0, 30, 1280, 994) gives x = (1280 - 680) / 2 = 300 and y = 30 + (994
    // - 570) / 2 = 242; a dimension too large is pinned to the area's left or top edge.
    EXPECT_EQ(CenteredTopLeft(c.frame, c.available), c.topLeft);
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
