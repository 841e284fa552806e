/*
 * Tests the Tobrask window, which counts permutations and combinations of m things out of n, and
 * tests the Permutations and Combinations functions behind it. The TobraskWindow fixture builds a
 * Form1 over a fake platform and finds its widgets by object name. Press types m and n, checks an
 * option and clicks Command1, and tests then read Text3 and the recorded messages. Table cases
 * cover results, range refusals, overflow and the Clear option; other tests cover focus, keys,
 * selection and accessible names. The counting tests compare the functions with exact 128-bit
 * counts, which pass through the same 15-digit rounding that the window shows.
 */
#include "common/numbers.h"
#include "counting.h"
#include "form1.h"
#include "texts.h"
#include "testkit/accessibility.h"
#include "testkit/fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <memory>
#include <random>

namespace tobrask {
namespace {

// None stands for no option checked and has no radio button of its own.
enum class Pick { None, Permutation, Combination, Clear };

class TobraskWindow : public ::testing::Test {
protected:
    // fake is declared before window, so it is fully built when the window takes its platform,
    // whatever the initializer list says.
    TobraskWindow() : window(std::make_unique<Form1>(fake.platform)) {}

    // A missing widget is recorded as a failure under its name, and the call yields nullptr.
    template <class W>
    W* Find(const char* name) const
    {
        auto* widget = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    // Option1 counts permutations, Option2 counts combinations, and Option3 clears.
    QRadioButton* Option(Pick pick) const
    {
        switch (pick) {
        case Pick::Permutation: return Find<QRadioButton>("Option1");
        case Pick::Combination: return Find<QRadioButton>("Option2");
        case Pick::Clear: return Find<QRadioButton>("Option3");
        case Pick::None: break;
        }
        return nullptr;
    }
    // Returns the first checked option in this order, or None when no option is checked.
    Pick Selected() const
    {
        for (Pick pick : {Pick::Permutation, Pick::Combination, Pick::Clear})
            if (Option(pick)->isChecked()) return pick;
        return Pick::None;
    }
    // Texts are set before the option is checked and the button clicked, so the click reads the
    // new m and n.
    void Press(const QString& m, const QString& n, Pick pick)
    {
        Box("Text1")->setText(m);
        Box("Text2")->setText(n);
        Option(pick)->setChecked(true);
        Find<QPushButton>("Command1")->click();
    }
    QString Result() const { return Box("Text3")->text(); }

    suite::testing::FakePlatform fake{QStringLiteral("Tobrask")};
    std::unique_ptr<Form1> window;
};

TEST_F(TobraskWindow, OpensWithNoOperationPickedAndTheResultBoxAtZero)
{
    EXPECT_EQ(window->windowTitle(), kCaption);
    EXPECT_EQ(Selected(), Pick::None);
    EXPECT_EQ(Result(), kClearedResult);
    EXPECT_EQ(Find<QLabel>("Label1_0")->text(), kM);
    EXPECT_EQ(Find<QLabel>("Label1_1")->text(), kN);
    EXPECT_EQ(window->DefaultButton(), Find<QPushButton>("Command1"));
    const std::vector<QWidget*> order{Box("Text1"), Box("Text2"), Box("Text3"),
                                      Option(Pick::Permutation), Option(Pick::Combination),
                                      Option(Pick::Clear), Find<QPushButton>("Command1")};
    // Tabs runs from the two inputs through the result box, then the three options, and ends at
    // OK.
    EXPECT_EQ(window->Tabs().Order(), order);

    // With nothing picked, a press changes nothing.
    Box("Text1")->setText("2");
    Box("Text2")->setText("5");
    Find<QPushButton>("Command1")->click();
    EXPECT_EQ(Result(), kClearedResult);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

struct CountCase {
    const char* name;
    const char* m;
    const char* n;
    Pick pick;
    // A refusal must leave the result box untouched and show exactly one range message.
    const char* result;  // nullptr: the range message, the result box untouched
};

// Worked example: 20! = 2432902008176640000 keeps 243290200817664 with a rest of 0000, so it is
// written 2.43290200817664E+18. A negative m gives no factors, so the count is 1; a fractional m
// or n, or an m above n, is refused.
const CountCase kCounts[] = {
    {"permutations_2_of_5", "2", "5", Pick::Permutation, "20"},
    {"combinations_2_of_5", "2", "5", Pick::Combination, "10"},
    {"combinations_none_of_5", "0", "5", Pick::Combination, "1"},
    {"permutations_none_of_5_refused", "0", "5", Pick::Permutation, nullptr},
    {"permutations_m_above_n", "3", "2", Pick::Permutation, nullptr},
    {"combinations_m_above_n", "3", "2", Pick::Combination, nullptr},
    {"permutations_fractional_m", "2.5", "5", Pick::Permutation, nullptr},
    {"combinations_fractional_m", "2.5", "5", Pick::Combination, nullptr},
    {"permutations_fractional_n", "2", "4.5", Pick::Permutation, nullptr},
    {"combinations_fractional_n", "2", "4.5", Pick::Combination, nullptr},
    {"permutations_negative_m", "-2", "3", Pick::Permutation, "1"},
    {"combinations_negative_m", "-2", "3", Pick::Combination, "1"},
    {"twenty_factorial", "20", "20", Pick::Permutation, "2.43290200817664E+18"},
    // 170! is 7.25741561530799896...E+306: its fifteenth digit rounds up.
    {"largest_factorial_in_range", "170", "170", Pick::Permutation, "7.257415615308E+306"},
    {"combinations_all_of_170", "170", "170", Pick::Combination, "1"},
    {"leading_number_of_typed_text", "2abc", "5 things", Pick::Permutation, "20"},
    // Far above 2^53 a factor n - 1 is no double; the count of factors must still be m.
    {"one_of_a_huge_n", "1", "1E17", Pick::Permutation, "1E+17"},
    // Counts are whole: a quotient of two rounded products showed 79.0000000000001,
    // 0.999999999999999 and 79079.0000000001.
    {"combinations_78_of_79", "78", "79", Pick::Combination, "79"},
    {"combinations_55_of_55", "55", "55", Pick::Combination, "1"},
    {"combinations_76_of_79", "76", "79", Pick::Combination, "79079"},
    // Counts that fit though the products on the way do not.
    {"combinations_199_of_200", "199", "200", Pick::Combination, "200"},
    {"combinations_all_of_a_huge_n", "1E15", "1E15", Pick::Combination, "1"},
    {"combinations_500_of_1000", "500", "1000", Pick::Combination, "2.70288240945437E+299"},
    {"largest_central_combination", "514", "1029", Pick::Combination, "1.4298206864989E+308"},
    // 1000 · 999 · ... · 901 = 5.95892663224048E+297; multiplied in doubles it came out
    // 5.95892663224047E+297.
    {"permutations_100_of_1000", "100", "1000", Pick::Permutation, "5.95892663224048E+297"},
    // 5170403347776995328000 rounds up in its fifteenth digit; multiplied in doubles it came
    // out 5.17040334777699E+21, and so does the count's nearest double.
    {"permutations_19_of_24", "19", "24", Pick::Permutation, "5.170403347777E+21"},
    // 88004802264174740: divided in doubles 8.80048022641748E+16.
    {"combinations_27_of_60", "27", "60", Pick::Combination, "8.80048022641747E+16"},
    // n - 1 = 2^53 + 1 is no double, n (n - 1) is counted all the same.
    {"permutations_2_of_2_pow_53_plus_2", "2", "9007199254740994", Pick::Permutation,
     "8.11296384146067E+31"},
};

class TobraskCounts : public TobraskWindow, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TobraskCounts, ComputeOrRefuse)
{
    const CountCase& k = GetParam();
    // Preset so the test can tell whether a refusal left the box alone.
    Box("Text3")->setText("previous");
    Press(k.m, k.n, k.pick);
    if (k.result) {
        EXPECT_EQ(Result(), QString::fromLatin1(k.result));
        EXPECT_TRUE(fake.dialogs.messages.empty());
    } else {
        EXPECT_EQ(Result(), QStringLiteral("previous"));
        ASSERT_EQ(fake.dialogs.messages.size(), 1u);
        EXPECT_EQ(fake.dialogs.messages[0].text, kMindTheRange);
        EXPECT_EQ(fake.dialogs.messages[0].icon, suite::MsgIcon::Exclamation);
        EXPECT_EQ(fake.dialogs.messages[0].buttons, suite::MsgButtons::Ok);
        EXPECT_TRUE(fake.dialogs.messages[0].title.isEmpty());
    }
    // Neither a count nor a refusal may move the picked option.
    EXPECT_EQ(Selected(), k.pick);
}

INSTANTIATE_TEST_SUITE_P(Cases, TobraskCounts, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverflowCase {
    const char* name;
    const char* m;
    const char* n;
    Pick pick;
};

// Each of these would show an infinity or NaN; the huge ones would also loop for ages.
const OverflowCase kOverflows[] = {
    {"factorial_171", "171", "171", Pick::Permutation},
    {"huge_m_permutations", "1E15", "1E15", Pick::Permutation},
    {"huge_m_combinations", "5E14", "1E15", Pick::Combination},
    {"smallest_central_combination_past_range", "515", "1030", Pick::Combination},
    {"huge_factors", "2", "1E300", Pick::Permutation},
    {"huge_pairs", "2", "1E300", Pick::Combination},
};

// Each case first computes 20 for 2 of 5, so an overflow must keep that result rather than clear
// it.
class TobraskOverflow : public TobraskWindow, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(TobraskOverflow, IsReportedPromptlyAndKeepsTheLastResult)
{
    const OverflowCase& k = GetParam();
    Press("2", "5", Pick::Permutation);
    // The huge cases would need around 1E15 multiplications if counted one factor at a time. The
    // test finishing at all shows the overflow is caught before such a loop.
    Press(k.m, k.n, k.pick);
    EXPECT_EQ(Result(), QStringLiteral("20"));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, kOutOfRange);
    EXPECT_EQ(fake.dialogs.messages[0].icon, suite::MsgIcon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(Cases, TobraskOverflow, ::testing::ValuesIn(kOverflows),
                         [](const auto& info) { return std::string(info.param.name); });

// After a Clear the inputs are empty, the result is reset, and Combination is checked, so the next
// press counts C(5, 2) = 10.
TEST_F(TobraskWindow, ClearEmptiesTheBoxesOnceAndLeavesCombinationsPicked)
{
    Press("2", "5", Pick::Permutation);
    Press("2", "5", Pick::Clear);
    EXPECT_EQ(Box("Text1")->text(), QString());
    EXPECT_EQ(Box("Text2")->text(), QString());
    EXPECT_EQ(Result(), kClearedResult);
    EXPECT_EQ(Selected(), Pick::Combination);

    // The next press computes combinations.
    Box("Text1")->setText("2");
    Box("Text2")->setText("5");
    Find<QPushButton>("Command1")->click();
    EXPECT_EQ(Result(), QStringLiteral("10"));
}

TEST_F(TobraskWindow, ClearWithoutNClearsNothingButStillMovesToCombinations)
{
    // An n that is empty, zero or not a number stops the Clear from emptying anything, yet the
    // option still moves to Combination.
    for (const char* n : {"", "0", "x"}) {
        SCOPED_TRACE(n);
        Box("Text3")->setText("20");
        Press("7", n, Pick::Clear);
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("7"));
        EXPECT_EQ(Result(), QStringLiteral("20"));
        EXPECT_EQ(Selected(), Pick::Combination);
    }
    // Without n the other operations do nothing either.
    Press("2", "", Pick::Permutation);
    EXPECT_EQ(Result(), QStringLiteral("20"));
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(TobraskWindow, FocusStartsInTheMBox)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));
}

// Permutation is checked once, so each Enter must compute P(5, 2) = 20 again in a box emptied
// before the key.
TEST_F(TobraskWindow, EnterInEitherInputBoxPressesOk)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Option(Pick::Permutation)->setChecked(true);
    Box("Text1")->setText("2");
    Box("Text2")->setText("5");
    for (const char* box : {"Text1", "Text2"}) {
        SCOPED_TRACE(box);
        Box("Text3")->setText("");
        Box(box)->setFocus();
        QTest::keyClick(Box(box), Qt::Key_Return);
        EXPECT_EQ(Result(), QStringLiteral("20"));
    }
}

TEST_F(TobraskWindow, EveryControlHasANameAndTheOptionsAreRadioButtons)
{
    EXPECT_EQ(suite::testing::UnnamedFocusableControls(window.get()), QStringList{});
    EXPECT_EQ(suite::testing::SharedNames(window.get()), QStringList{});
    EXPECT_EQ(suite::testing::SpokenName(Box("Text1")), kM);
    EXPECT_EQ(suite::testing::SpokenName(Box("Text2")), kN);
    EXPECT_EQ(suite::testing::SpokenName(Box("Text3")), kResultName);
    // The roles are checked through the accessibility interface, which is how a screen reader sees
    // the options.
    for (Pick pick : {Pick::Permutation, Pick::Combination, Pick::Clear})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Option(pick))->role(), QAccessible::RadioButton);
}

struct SelectCase {
    const char* name;
    // Moves the selection from "排列" to "组合" the way a learner does.
    std::function<void(QRadioButton* permutation, QRadioButton* combination)> select;
};

// Lets gtest print a case by its name instead of the bytes of the std::function.
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class SelectingAnOption : public TobraskWindow, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectingAnOption, CountsForOkHoweverItIsDone)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // click() puts Permutation in the checked state through the button's own path, so each way
    // below has to move the selection away from it.
    Option(Pick::Permutation)->click();
    Box("Text1")->setText("2");
    Box("Text2")->setText("5");
    GetParam().select(Option(Pick::Permutation), Option(Pick::Combination));
    EXPECT_EQ(Selected(), Pick::Combination);
    Find<QPushButton>("Command1")->click();
    EXPECT_EQ(Result(), QStringLiteral("10"));
}

// Four ways to move from Permutation to Combination: a mouse click at x = 24 on the caption, Down
// from the focused Permutation, Space on the focused Combination, and the accessible toggle
// action.
INSTANTIATE_TEST_SUITE_P(
    Ways, SelectingAnOption,
    ::testing::Values(
        SelectCase{"mouse", [](QRadioButton*, QRadioButton* c) {
                       // On the caption: only the circle and the caption take a click.
                       QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(24, c->height() / 2));
                   }},
        SelectCase{"arrow_key",
                   [](QRadioButton* p, QRadioButton*) {
                       p->setFocus();
                       QTest::keyClick(p, Qt::Key_Down);
                   }},
        SelectCase{"space_bar",
                   [](QRadioButton*, QRadioButton* c) {
                       c->setFocus();
                       QTest::keyClick(c, Qt::Key_Space);
                   }},
        SelectCase{"screen_reader_toggle",
                   [](QRadioButton*, QRadioButton* c) {
                       QAccessible::queryAccessibleInterface(c)->actionInterface()->doAction(
                           QAccessibleActionInterface::toggleAction());
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter in Text2 triggers the count. These cases came out wrong when the products were divided or
// multiplied in doubles.
TEST_F(TobraskWindow, CountsTypedKeyByKeyAreWhole)
{
    const struct {
        const char* m;
        const char* n;
        Pick pick;
        const char* result;
    } typed[] = {{"78", "79", Pick::Combination, "79"},
                 {"76", "79", Pick::Combination, "79079"},
                 {"19", "24", Pick::Permutation, "5.170403347777E+21"}};
    for (const auto& k : typed) {
        SCOPED_TRACE(k.m);
        Option(k.pick)->setChecked(true);
        Box("Text1")->clear();
        Box("Text2")->clear();
        QTest::keyClicks(Box("Text1"), QString::fromLatin1(k.m));
        QTest::keyClicks(Box("Text2"), QString::fromLatin1(k.n));
        QTest::keyClick(Box("Text2"), Qt::Key_Return);
        EXPECT_EQ(Result(), QString::fromLatin1(k.result));
    }
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// Exact counts in 128 bits, by other routes than the calculator's: Pascal's triangle for
// combinations, a product checked for overflow for permutations.
using Count = unsigned __int128;

// Row n holds C(n, 0..n): the ends are 1 and each inner entry is the sum of the two above. All
// rows up to 130 fit in 128 bits.
std::vector<std::vector<Count>> PascalTriangle(int rows)
{
    std::vector<std::vector<Count>> c(rows + 1);
    for (int n = 0; n <= rows; ++n) {
        c[n].assign(n + 1, 1);
        for (int k = 1; k < n; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}

// n (n - 1) … (n - m + 1), with nullopt as soon as a product overflows 128 bits; m = 0 gives 1.
std::optional<Count> FallingProduct(Count n, int m)
{
    Count product = 1;
    for (int k = 0; k < m; ++k)
        if (__builtin_mul_overflow(product, n - k, &product)) return std::nullopt;
    return product;
}

// The writer's text of a count: up to 15 digits as they are, more rounded half to even
// to 15 significant digits, in whole numbers.
QString Written(Count count)
{
    // Divides by powers of ten until fewer than 16 digits remain. For 5170403347776995328000,
    // scale = 10^7 leaves kept = 517040334777699 and rest = 5328000.
    int exponent = 0;
    Count scale = 1;
    while (count / scale >= Count(1'000'000'000'000'000)) {
        scale *= 10;
        ++exponent;
    }
    Count kept = count / scale;
    const Count rest = count % scale;
    // Rounds half to even. For the example, 2·5328000 > 10^7, so kept becomes 517040334777700,
    // which is written 5.170403347777E+21.
    if (2 * rest > scale || (2 * rest == scale && kept % 2 == 1)) ++kept;
    // kept is at most 10^15, so it fits an unsigned long long. from_chars then gives the nearest
    // double of kept·10^exponent, the value NumberText formats.
    const std::string text = std::to_string(static_cast<unsigned long long>(kept)) + "e" + std::to_string(exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return suite::NumberText(value);
}

// Covers every m from 0 to n for n up to 130. Permutations are compared only where the exact
// product fits 128 bits, and more than 2000 of them must.
TEST(TobraskCounting, EveryCountUpTo130ThingsIsWrittenAsTheExactCount)
{
    // C(130, 65) is about 9.5E+37, still within 128 bits.
    const auto pascal = PascalTriangle(130);
    int permutations = 0;
    for (int n = 1; n <= 130; ++n) {
        for (int m = 0; m <= n; ++m) {
            ASSERT_EQ(suite::NumberText(Combinations(n, m)), Written(pascal[n][m])) << m << " of " << n;
            if (m == 0) continue;
            if (const auto p = FallingProduct(n, m)) {
                ASSERT_EQ(suite::NumberText(Permutations(n, m)), Written(*p)) << m << " of " << n;
                ++permutations;
            }
        }
    }
    EXPECT_GT(permutations, 2000);
}

TEST(TobraskCounting, SeededCountsOfLargeWholeNumbersAreWrittenAsTheExactCount)
{
    // Whole n from a few to 2^100, most past 2^53 where n - 1 is often no double; m as
    // large as keeps the count within 128 bits.
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> bits(2, 100);
    for (int i = 0; i < 300000; ++i) {
        // n = floor(2^u) with u in [2, 100), so most n are past 2^53, where n - 1 may not be a
        // double.
        const double n = std::floor(std::exp2(bits(random)));
        const Count whole = static_cast<Count>(n);
        // m ≤ 120 / log2 n keeps n^m, and so the falling product, near or below 2^120.
        const int m = 1 + static_cast<int>(random() % std::max(1, static_cast<int>(120 / std::log2(n))));
        if (m > n) continue;
        const auto p = FallingProduct(whole, m);
        if (!p) continue;
        ASSERT_EQ(suite::NumberText(Permutations(n, m)), Written(*p)) << m << " of " << n;
        Count factorial = 1;
        // m ≤ n and m ≤ 120 / log2 n together keep m at 24 or less, so m! fits. The falling
        // product is a multiple of m!, so the quotient is the exact combination.
        for (int j = 2; j <= m; ++j) factorial *= j;
        ASSERT_EQ(suite::NumberText(Combinations(n, m)), Written(*p / factorial)) << m << " of " << n;
    }
}

TEST(TobraskCounting, NoFactorNoCountAndPastTheRangeAnInfinity)
{
    // A negative m multiplies no factors, so both counts are 1, as in the window cases.
    EXPECT_EQ(Permutations(3, -2), 1);
    EXPECT_EQ(Combinations(3, -2), 1);
    EXPECT_EQ(Combinations(5, 0), 1);
    EXPECT_EQ(Combinations(-1, -3), 1);
    // Results past the double range come back as infinities; 1E300 choose 1 still equals n
    // exactly.
    EXPECT_TRUE(std::isinf(Permutations(1E300, 1E300)));
    EXPECT_TRUE(std::isinf(Combinations(1E300, 5E299)));
    EXPECT_TRUE(std::isinf(Combinations(1E300, 2)));
    EXPECT_EQ(Combinations(1E300, 1), 1E300);
}

// A count is said as it is computed; a refusal says nothing of its own (its box speaks).
TEST_F(TobraskWindow, EachCountIsSaidAsTheResult)
{
    suite::testing::Announcements said;
    ASSERT_TRUE(said.Listening());
    window->show();
    const QString prefix = window->objectName() + QStringLiteral(": ");
    // Each call to Heard is expected to hold only what was said since the previous call.
    Press("2", "5", Pick::Permutation);
    EXPECT_EQ(said.Heard(), QStringList{prefix + QStringLiteral("结果 = 20")});
    Press("2", "5", Pick::Combination);
    EXPECT_EQ(said.Heard(), QStringList{prefix + QStringLiteral("结果 = 10")});
    // Six of five is refused, and the refusal must announce nothing.
    Press("6", "5", Pick::Combination);
    EXPECT_EQ(said.Heard(), QStringList{});
}

}  // namespace
}  // namespace tobrask
