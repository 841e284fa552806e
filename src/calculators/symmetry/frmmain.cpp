/*
 * Reflects a typed point in a typed line A·x + B·y + C = 0, shows the image in Text6 and Text7,
 * and tells the user when the point lies on the line. The File New handler empties the five inputs
 * and puts both results back to 0. The About handler builds the dialog and hands it to showAbout.
 */
#include "frmmain.h"

#include "calculators/shell/controls.h"
#include "calculators/shell/line.h"
#include "common/announcer.h"
#include "common/colour.h"
#include "common/fonts.h"
#include "common/numbers.h"
#include "frmabout.h"
#include "symmetryicon.h"

#include <QPushButton>

namespace suite::symmetry {

frmMain::frmMain(Platform& platform, QWidget* parent)
    : CalculatorShell(platform, kAppTitle, true, parent),
      showAbout([](frmAbout& box) { box.exec(); })
{
    setWindowIcon(ProgramIcon());
    Client()->setFont(NamedFont(QStringLiteral("宋体"), 12));
    SetClientSizeTwips(6300, 3300);

    const int h = 360;
    calc::PlacePointRow(*this, 240, 360, h, QStringLiteral("输入点P的坐标："), 2100, 1200, 1, &Text1, &Text2,
                        QStringLiteral("x0"), QStringLiteral("y0"));
    calc::PlaceLineRow(*this, 240, 1020, h, QStringLiteral("直线方程："), QStringLiteral("＝0"), 3, &Text3,
                       &Text4, &Text5);
    calc::PlacePointRow(*this, 240, 1680, h, QStringLiteral("对称点坐标为："), 2100, 1200, 6, &Text6, &Text7,
                        QStringLiteral("x'"), QStringLiteral("y'"));
    Command1 = PlaceButton(*this, QStringLiteral("Command1"), QStringLiteral("OK"), 2550,
                           2400, 1200, 480);
    connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
    // The reflected point is said as it is computed.
    connect(Command1, &QPushButton::clicked, this, [this] {
        Announce(Text6, QStringLiteral("对称点 x' = ") + Text6->text() + QStringLiteral("，y' = ") + Text7->text());
    });

    for (TextBox* result : {Text6, Text7}) {
        result->setText(QStringLiteral("0"));
        SetTextColor(result, BgrColor(0x80FF80));
        SetBackColor(result, BgrColor(0x000000));
    }
}

void frmMain::Command1_Click()
{
    const double x0 = ReadNumber(Text1->text());
    const double y0 = ReadNumber(Text2->text());
    calc::Line typed{ReadNumber(Text3->text()), ReadNumber(Text4->text()), ReadNumber(Text5->text())};

    if (!typed.IsLine()) {
        Tell(QStringLiteral("老兄！这不是直线方程！"));
        typed.A = 1;
        typed.B = 1;
        // Unlike the distance calculator, the boxes are rewritten to show the 1s used. With all
        // three coefficients 0 and P = (1, 2), the line becomes x + y = 0 and the image is (-2,
        // -1).
        Text3->setText(NumberText(1));
        Text4->setText(NumberText(1));
    }

    const auto [x, y, onLine] = calc::Reflect(typed, x0, y0);

    // A number typed past the double range, or a coordinate beyond it, is not shown.
    Text6->setText(calc::ResultText(x));
    Text7->setText(calc::ResultText(y));

    // onLine compares A·x0 + B·y0 + C with exactly 0, so a point off the line by any amount,
    // however small, is not reported.
    if (onLine) Tell(QStringLiteral("点在直线上！"));
}

void frmMain::mnuFileNew_Click()
{
    for (TextBox* input : {Text1, Text2, Text3, Text4, Text5}) input->clear();
    Text6->setText(QStringLiteral("0"));
    Text7->setText(QStringLiteral("0"));
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout box(Plat().appTitle, this);
    showAbout(box);
}

}  // namespace suite::symmetry
