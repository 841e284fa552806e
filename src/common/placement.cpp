/*
 * Builds a window's client area at twip positions. PlaceRow walks a row's pieces left to right and
 * moves x on by each piece's width. A piece with a box slot becomes a TextBox and any other piece
 * becomes a centred label. CaptionOf decides which label becomes a box's buddy, tracked through
 * captionBefore and boxBefore. Boxes and buttons join the form's tab order in the order they are
 * created.
 */
#include "placement.h"

#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace suite {

int PlaceRow(Form& form, int left, int top, int height, const std::vector<Piece>& pieces,
             CaptionOf captions)
{
    int x = left;
    QLabel* captionBefore = nullptr;
    TextBox* boxBefore = nullptr;
    for (const Piece& piece : pieces) {
        if (piece.box) {
            auto* box = new TextBox(form.Client());
            box->setObjectName(piece.text);
            box->setGeometry(TwipsRect(x, top, piece.width, height));
            // A spoken name wins over a caption. Under BoxAfter, the label just before this box
            // becomes its buddy, but only if no other box came in between. Under BoxBefore,
            // captionBefore is never set, so nothing happens here.
            if (!piece.spoken.isEmpty())
                box->setAccessibleName(piece.spoken);
            else if (captionBefore)
                captionBefore->setBuddy(box);
            form.Tabs().Add(box);
            *piece.box = box;
            captionBefore = nullptr;
            boxBefore = box;
        } else {
            auto* label = PlaceLabel(form.Client(), piece.text, x, top, piece.width, height);
            label->setAlignment(Qt::AlignCenter);
            if (captions == CaptionOf::BoxAfter) {
                captionBefore = label;
            } else {
                // A blank between two result boxes names neither. A box with a spoken name
                // takes no caption: a screen reader would say the caption instead.
                if (boxBefore && !piece.text.isEmpty() && boxBefore->accessibleName().isEmpty())
                    label->setBuddy(boxBefore);
                // Whether or not it named the box, this label ends the match: only the label right
                // after a box can name it.
                boxBefore = nullptr;
            }
        }
        // For example, widths 300, 600 and 300 from left 120 put the box at 420 and return 1320.
        x += piece.width;
    }
    return x;
}

QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(TwipsRect(left, top, width, height));
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return label;
}

QPushButton* PlaceButton(Form& form, const QString& name, const QString& caption, int left,
                         int top, int width, int height)
{
    auto* button = new QPushButton(caption, form.Client());
    button->setObjectName(name);
    button->setGeometry(TwipsRect(left, top, width, height));
    form.Tabs().Add(button);
    return button;
}

}  // namespace suite
