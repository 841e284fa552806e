#include "textlines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace suite {

namespace {

// Puts the layout's lines one under the other, each at least `pitch` and its own height
// below the one before; the total height.
qreal SpaceLines(QTextLayout& layout, qreal top, qreal pitch)
{
    qreal y = top;
    qreal bottom = top;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        if (line.y() != y) line.setPosition(QPointF(line.x(), y));
        bottom = y + line.height();
        y += std::max(pitch, line.height());
    }
    return bottom - top;
}

// Line breaks as QPainter::drawText takes them: a line feed breaks, a carriage return is a blank.
QString ForLayout(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

qreal LayOut(QTextLayout& layout, qreal width, int flags)
{
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    return SpaceLines(layout, 0, LinePitch(QFontMetricsF(layout.font())));
}

// The plain text box's own layout, with its lines spaced out after it has laid them.
class SpacedLinesLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        // The first call lays out a block that is not, the second measures it spaced. Its
        // lines' heights include any leading, a negative one left out.
        QPlainTextDocumentLayout::blockBoundingRect(block);
        if (QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0)
            SpaceLines(*layout, layout->lineAt(0).y(), 0);
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }
};

}  // namespace

qreal LinePitch(const QFontMetricsF& metrics) { return std::max(metrics.lineSpacing(), metrics.height()); }

int WrappedTextHeight(const QFont& font, int width, const QString& text)
{
    QTextLayout layout(ForLayout(text), font);
    return int(std::ceil(LayOut(layout, width, Qt::AlignLeft)));
}

void DrawWrappedText(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    QTextLayout layout(ForLayout(text), painter->font(), painter->device());
    const qreal height = LayOut(layout, rect.width(), flags);
    qreal top = rect.top();
    if (flags & Qt::AlignBottom) top = rect.bottom() + 1 - height;
    else if (flags & Qt::AlignVCenter) top = rect.top() + (rect.height() - height) / 2;
    layout.draw(painter, QPointF(rect.left(), top));
}

void KeepLinesApart(QPlainTextEdit* edit)
{
    auto* document = new QTextDocument(edit);
    document->setDocumentLayout(new SpacedLinesLayout(document));
    document->setDefaultFont(edit->font());
    document->setPlainText(edit->toPlainText());
    edit->setDocument(document);
}

}  // namespace suite
