/*
 * Loads, saves and checks a main window's place and size, kept in twips as four values under the
 * Settings section of the given application. Reading falls back to kDefaultPlacement value by
 * value. FromPixels turns the closing geometry back into twips, and OnScreen moves a window whose
 * title strip is out of reach back to the default corner.
 */
#include "placement.h"

#include "common/numbers.h"
#include "common/platform.h"
#include "common/twips.h"

#include <algorithm>
#include <cmath>

namespace suite::dorvix {

namespace {

const QString kSection = QStringLiteral("Settings");

// Far beyond any desktop, yet safe to turn into pixels.
constexpr double kMaxTwips = 1.0e7;

// Text that WholeTextNumber does not accept, that is not finite or lies beyond ±kMaxTwips as a
// float, or that is below 1 when mustBePositive, yields fallback. A stored MainWidth of 0 falls
// back, a MainLeft of -300 is kept, and 2.5 rounds away from zero to 3.
int ReadTwips(SettingsStore& settings, const QString& app, const QString& key, int fallback,
              bool mustBePositive)
{
    const QString text = settings.Get(app, kSection, key, QString::number(fallback));
    const std::optional<double> value = WholeTextNumber(text);
    if (!value) return fallback;
    // Passing through float matches SavePlacement, which writes each value as a single.
    const float single = static_cast<float>(*value);
    if (!std::isfinite(single) || std::fabs(single) > kMaxTwips) return fallback;
    if (mustBePositive && single < 1) return fallback;
    return static_cast<int>(std::lround(single));
}

}  // namespace

Placement ReadPlacement(SettingsStore& settings, const QString& app)
{
    Placement p = kDefaultPlacement;
    p.left = ReadTwips(settings, app, QStringLiteral("MainLeft"), p.left, false);
    p.top = ReadTwips(settings, app, QStringLiteral("MainTop"), p.top, false);
    p.width = ReadTwips(settings, app, QStringLiteral("MainWidth"), p.width, true);
    p.height = ReadTwips(settings, app, QStringLiteral("MainHeight"), p.height, true);
    return p;
}

void SavePlacement(SettingsStore& settings, const QString& app, const Placement& p)
{
    const auto text = [](int twips) { return NumberTextSingle(static_cast<float>(twips)); };
    // One write for the four: a window's place and size from two different closes would
    // open it somewhere neither left it.
    settings.SaveAll(app, kSection,
                     {{QStringLiteral("MainLeft"), text(p.left)},
                      {QStringLiteral("MainTop"), text(p.top)},
                      {QStringLiteral("MainWidth"), text(p.width)},
                      {QStringLiteral("MainHeight"), text(p.height)}});
}

Placement FromPixels(const QRect& pixels, const Placement& applied)
{
    const auto twips = [](int pixel, int before) {
        // A coordinate whose pixels did not change keeps its stored twips, so opening and closing
        // without moving does not drift by a rounding step.
        return TwipsToPixels(before) == pixel ? before : PixelsToTwips(pixel);
    };
    return {twips(pixels.x(), applied.left), twips(pixels.y(), applied.top),
            twips(pixels.width(), applied.width), twips(pixels.height(), applied.height)};
}

Placement OnScreen(const Placement& placement, const QList<QRect>& screens)
{
    // The strip along the top edge, where the title bar is, must show enough of itself to
    // take hold of with the mouse.
    constexpr int kGripWidth = 40;
    constexpr int kGripHeight = 20;
    const QRect window(TwipsToPixels(placement.left), TwipsToPixels(placement.top),
                       TwipsToPixels(placement.width), TwipsToPixels(placement.height));
    const QRect strip(window.left(), window.top(), window.width(),
                      std::min(kGripHeight, window.height()));
    const int needWidth = std::min(kGripWidth, window.width());
    for (const QRect& screen : screens) {
        const QRect seen = screen.intersected(strip);
        // Example: a window wider than 40 pixels, lying within a single 1920-pixel-wide screen
        // from top to bottom but starting at x = 1900, shows 20 pixels of strip, under the 40
        // needed, so it is moved. With no screens at all, every window is moved.
        if (seen.width() >= needWidth && seen.height() == strip.height()) return placement;
    }
    // Only the corner resets; the saved width and height are kept.
    Placement moved = placement;
    moved.left = kDefaultPlacement.left;
    moved.top = kDefaultPlacement.top;
    return moved;
}

}  // namespace suite::dorvix
