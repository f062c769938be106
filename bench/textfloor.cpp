// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's texts and nothing else: a Qt Widgets window of the floor's size and place that
// paints the label texts of the calculator's stored layout, at their places and line heights, in
// the face the calculator shows them in, with QPainter alone. It pays for the same fonts, sizes
// and glyphs; what the calculator costs beyond it is the cost of its own controls.
//
// Built with TEXTFLOOR_BUTTONS (bench/textfloor-button), it also holds the layout's push buttons as
// Qt draws them, in the same face: the one styled control the window shows.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#if defined(TEXTFLOOR_BUTTONS)
#include <QPushButton>
#endif

namespace {

struct TText
{
    int x, y, height;
    const char16_t *text;
};

// Written from the layout at build time (bench/layout-texts.py).
constexpr TText Texts[] = {
#include "textfloor_texts.inc"
};

// The face Debian's machines show the layout's MS Sans Serif in.
QFont Face()
{
    return QFont(QStringLiteral("Liberation Sans Narrow"));
}

#if defined(TEXTFLOOR_BUTTONS)
struct TButtonText
{
    int x, y, width, height, textHeight;
    const char16_t *text;
};

constexpr TButtonText Buttons[] = {
#include "textfloor_buttons.inc"
};
#endif

class TTextWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The bench watches for this pixel, where the calculator's resistor body shows.
        painter.fillRect(218, 48, 4, 4, QColor(0xE0, 0xC9, 0x47));
        QFont font = Face();
        for (const TText &text : Texts) {
            font.setPixelSize(text.height);
            painter.setFont(font);
            painter.drawText(QPointF(text.x, text.y + painter.fontMetrics().ascent()), QString::fromUtf16(text.text));
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTextWindow window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    window.setGeometry(292, 204, 532, 611);
#if defined(TEXTFLOOR_BUTTONS)
    for (const TButtonText &text : Buttons) {
        auto *button = new QPushButton(QString::fromUtf16(text.text), &window);
        QFont font = Face();
        font.setPixelSize(text.textHeight);
        button->setFont(font);
        button->setGeometry(text.x, text.y, text.width, text.height);
    }
#endif
    window.show();
    return QApplication::exec();
}
