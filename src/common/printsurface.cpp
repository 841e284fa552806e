/*
 * Keeps printed lines with their colour and font, and derives from them both the painting and a
 * read-only text for assistive technology. Rows() wraps each line to the widget width and gives
 * every row its offset in Text(). paintEvent, CharacterRect and OffsetAt all work from Rows(), so
 * they agree on where each character lies. Print and Cls go through LinesChanged, which queues one
 * AnnounceLines for a run of changes. AnnounceLines sends the old and new text and puts the caret
 * back at the start. The accessible interface comes from a factory and shares the surface's caret
 * with the arrow keys.
 */
#include "printsurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace suite {

namespace {

// Painted text is invisible to a screen reader: the surface offers its lines as a
// read-only multi-line text instead, which screen readers read line by line.
class PrintSurfaceAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PrintSurfaceAccessible(PrintSurface* surface) : QAccessibleWidget(surface, QAccessible::EditableText) {}

    // Offering the text interface lets a screen reader ask for text, offsets and the caret; every
    // other interface comes from the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.editable = false;
        return s;
    }
    using QAccessibleWidget::text;

    // Nothing can be selected; the caret is the reader's own place in the text.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The caret lives on the surface, so a screen reader's moves and the keyboard's moves act on
    // the same caret.
    int cursorPosition() const override { return Surface()->Caret(); }
    void setCursorPosition(int position) override { Surface()->SetCaret(position); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Surface()->Text();
        // Offsets are clamped into the text, and the end never comes before the start: for "abcd",
        // text(-5, 3) gives "abc" and text(3, 1) gives "".
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Surface()->Text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect local = Surface()->CharacterRect(offset);
        // Turns the local rectangle into screen coordinates; an offset with no rectangle yields an
        // empty QRect.
        return local.isNull() ? QRect() : QRect(Surface()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return Surface()->OffsetAt(Surface()->mapFromGlobal(point)); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    PrintSurface* Surface() const { return static_cast<PrintSurface*>(widget()); }
};

QAccessibleInterface* SurfaceAccessible(const QString&, QObject* object)
{
    auto* surface = qobject_cast<PrintSurface*>(object);
    return surface ? new PrintSurfaceAccessible(surface) : nullptr;
}

}  // namespace

PrintSurface::PrintSurface(QWidget* parent) : QWidget(parent), font_(font())
{
    // The static's initializer installs the factory once per process, however many surfaces are
    // made.
    static const bool factoryInstalled = (QAccessible::installFactory(SurfaceAccessible), true);
    (void)factoryInstalled;
}

void PrintSurface::Print(const QString& text)
{
    // The line keeps the colour and font current when it is printed; changing them later does not
    // touch lines already printed.
    lines_.push_back({text, color_, font_});
    LinesChanged();
}

void PrintSurface::Cls()
{
    lines_.clear();
    LinesChanged();
}

void PrintSurface::LinesChanged()
{
    update();
    // Further changes before the queued call only repaint.
    if (announcePending_) return;
    // A reprint is a Cls and a run of Prints in one handler: assistive technology hears of
    // it once, when the handler is done, rather than once for every line.
    announcePending_ = true;
    // The queued call runs AnnounceLines after control returns to the event loop.
    QMetaObject::invokeMethod(this, &PrintSurface::AnnounceLines, Qt::QueuedConnection);
}

void PrintSurface::AnnounceLines()
{
    announcePending_ = false;
    const QString text = Text();
    // Reprinting the same text announces nothing and leaves the caret where it is.
    if (text == announced_) return;
    caret_ = 0;
    // The event is built before announced_ is replaced, so it carries the old text, and the signal
    // gets the same pair.
    QAccessibleTextUpdateEvent event(this, 0, announced_, text);
    const QString removed = std::exchange(announced_, text);
    QAccessible::updateAccessibility(&event);
    emit linesAnnounced(removed, text);
}

QString PrintSurface::Text() const
{
    QStringList texts;
    for (const Line& line : lines_) texts << line.text;
    return texts.join(QLatin1Char('\n'));
}

int PrintSurface::LongestLineWidth() const
{
    int widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, QFontMetrics(line.font, this).horizontalAdvance(line.text));
    return widest;
}

std::vector<PrintSurface::Row> PrintSurface::Rows() const
{
    std::vector<Row> rows;
    int start = 0, y = 0;
    for (const Line& line : lines_) {
        const QFontMetrics metrics(line.font, this);
        // A line wider than the surface goes on below rather than out of view: broken after
        // a blank where one is in reach, else where the row is full.
        int from = 0;
        // The do-while gives even an empty line one row and its height.
        do {
            int to = int(line.text.size());
            // A line is split only when its rest overflows. The value to grows while one more
            // character still fits, and it is always at least from+1, so one over-wide character
            // still makes progress.
            if (metrics.horizontalAdvance(line.text.mid(from)) > width()) {
                to = from + 1;
                while (to < line.text.size() && metrics.horizontalAdvance(line.text.mid(from, to + 1 - from)) <= width())
                    ++to;
                const int blank = int(line.text.lastIndexOf(QLatin1Char(' '), to - 1));
                // Breaks after the last blank if that keeps both rows non-empty. For "ab cd",
                // where "ab c" fits but the whole line does not, to is 4 and the blank sits at
                // index 2, so the rows are "ab " and "cd".
                if (blank >= from && blank + 1 < to && blank + 1 > from) to = blank + 1;
            }
            rows.push_back({&line, start, from, to - from, y});
            y += metrics.height();
            from = to;
        } while (from < line.text.size());
        // The extra one counts the line feed that Text() puts between lines.
        start += int(line.text.size()) + 1;
    }
    return rows;
}

int PrintSurface::PrintedHeight() const
{
    const std::vector<Row> rows = Rows();
    // The last row's top plus its font's height; with no lines, the height is zero.
    return rows.empty() ? 0 : rows.back().y + QFontMetrics(rows.back().line->font, this).height();
}

QRect PrintSurface::CharacterRect(int offset) const
{
    const std::vector<Row> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool lastOfLine = i + 1 == rows.size() || rows[i + 1].line != row.line;
        // A row's own characters, and on a line's last row the line feed after it, which
        // has no width.
        const int column = offset - row.lineStart - row.from;
        // For lines "ab" and "cd", Text() is "ab\ncd". Offset 2 is the line feed: column 2 on the
        // first line's last row, which gets a one-pixel-wide box.
        if (column >= 0 && (column < row.length || (lastOfLine && column == row.length))) {
            const QFontMetrics metrics(row.line->font, this);
            const QString text = row.line->text.mid(row.from, row.length);
            const int x = metrics.horizontalAdvance(text.left(column));
            const int width = column < row.length ? metrics.horizontalAdvance(text.at(column)) : 0;
            return {x, row.y, std::max(width, 1), metrics.height()};
        }
    }
    return {};
}

int PrintSurface::OffsetAt(const QPoint& point) const
{
    for (const Row& row : Rows()) {
        const QFontMetrics metrics(row.line->font, this);
        // Only the row whose height band holds y is searched; inside it, the first column whose
        // right edge lies past x wins.
        if (point.y() >= row.y && point.y() < row.y + metrics.height()) {
            const QString text = row.line->text.mid(row.from, row.length);
            // A point left of the row passes column 0's test, hence the sign check; a point past
            // the last character falls through to -1.
            for (int column = 0; column < text.size(); ++column)
                if (point.x() < metrics.horizontalAdvance(text.left(column + 1)))
                    return point.x() < 0 ? -1 : row.lineStart + row.from + column;
            return -1;
        }
    }
    return -1;
}

void PrintSurface::SetCaret(int offset)
{
    offset = std::clamp(offset, 0, int(Text().size()));
    if (offset == caret_) return;
    caret_ = offset;
    QAccessibleTextCursorEvent event(this, caret_);
    QAccessible::updateAccessibility(&event);
}

void PrintSurface::keyPressEvent(QKeyEvent* event)
{
    const QString text = Text();
    // Where the line that holds an offset starts (a search from -1 would start at the end).
    auto startOf = [&text](int offset) {
        return offset <= 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    };
    const int lineStart = startOf(caret_);
    auto lineEnd = [&text](int from) {
        const int feed = int(text.indexOf(QLatin1Char('\n'), from));
        return feed < 0 ? int(text.size()) : feed;
    };
    const int column = caret_ - lineStart;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left: SetCaret(caret_ - 1); break;
    case Qt::Key_Right: SetCaret(caret_ + 1); break;
    case Qt::Key_Home: SetCaret(control ? 0 : lineStart); break;
    case Qt::Key_End: SetCaret(control ? int(text.size()) : lineEnd(caret_)); break;
    case Qt::Key_Up:
        if (lineStart > 0) {
            // Up keeps the column but stops at the end of the line above, the feed before
            // lineStart. From column 5 onto a 3-character line, the caret lands at that line's
            // end.
            SetCaret(std::min(startOf(lineStart - 1) + column, lineStart - 1));
        }
        break;
    case Qt::Key_Down: {
        const int end = lineEnd(caret_);
        // Down moves only when a line feed follows, keeping the column but capped at the next
        // line's end.
        if (end < text.size()) SetCaret(std::min(end + 1 + column, lineEnd(end + 1)));
        break;
    }
    // Other keys go to QWidget and are not accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void PrintSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Row& row : Rows()) {
        painter.setFont(row.line->font);
        painter.setPen(row.line->color);
        // Each row is drawn at x 0, with its baseline at the row's top plus the font's ascent.
        painter.drawText(0, row.y + QFontMetrics(row.line->font, this).ascent(),
                         row.line->text.mid(row.from, row.length));
    }
}

}  // namespace suite
