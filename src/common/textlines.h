#pragma once
// Text on several lines kept legible: its lines stand at least the font's height apart. Some
// faces ask for lines closer than their own glyphs are tall (the Ming face that stands in for
// 宋体 by a pixel at every size), so that one line's strokes run into the next.

#include <QRect>
#include <QString>

class QFont;
class QFontMetricsF;
class QPainter;
class QPlainTextEdit;

namespace suite {

// From one line's top to the next: the font's line spacing, never less than its height.
qreal LinePitch(const QFontMetricsF& metrics);

// The height of `text` wrapped to `width` in `font`, as DrawWrappedText lays it out.
int WrappedTextHeight(const QFont& font, int width, const QString& text);

// Draws `text` in the painter's font and pen, wrapped within `rect` at word boundaries (or
// anywhere in a word longer than a line), each line aligned within `rect` by `flags`.
void DrawWrappedText(QPainter* painter, const QRect& rect, int flags, const QString& text);

// A text box of several lines lays its lines out at least a font height apart from now on.
void KeepLinesApart(QPlainTextEdit* edit);

}  // namespace suite
