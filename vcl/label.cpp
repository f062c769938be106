// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/label.h"

#include "vcl/classinfo.h"
#include "vcl/private/qtbridge.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A line of a wrapped text, and how far the faces it falls back to for characters the font's own
// face lacks (Chinese and Japanese, in most faces) reach above its ascent and below its descent:
// the line takes that much more room, so that their glyphs show whole.
struct TWrappedLine
{
    QString text;
    qreal above = 0, below = 0;
};

// The text broken into lines that fit the width: between words where it can be, inside a word
// only where the word alone is wider.
std::vector<TWrappedLine> WrappedLines(const QFont &font, const QString &text, int width)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<TWrappedLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({text.mid(line.textStart(), line.textLength()), std::max<qreal>(0, line.ascent() - metrics.ascent()),
                         std::max<qreal>(0, line.descent() - metrics.descent())});
    }
    layout.endLayout();
    return lines;
}

} // namespace

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner)
{
    AdjustSize();
}

const TClass &TLabel::StaticClass()
{
    static const TClass cls("TLabel", &TGraphicControl::StaticClass());
    return cls;
}

void TLabel::Paint(QPainter &painter)
{
    painter.fillRect(0, 0, Width(), Height(), ColorToQColor(Color()));
    painter.setPen(ColorToQColor(Font()->Color()));
    if (FWordWrap) {
        const QFont font = FontToQFont(*Font());
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        qreal baseline = metrics.ascent();
        for (const TWrappedLine &line : WrappedLines(font, DisplayText(), Width())) {
            baseline += line.above;
            painter.drawText(QPointF(0, baseline), line.text);
            baseline += metrics.height() + line.below;
        }
        return;
    }
    // One line from the top-left corner, painted from the glyphs it was measured by.
    DrawTextLine(painter, *Font(), DisplayText());
}

void TLabel::SetWordWrap(bool value)
{
    if (FWordWrap == value)
        return;
    FWordWrap = value;
    AdjustSize();
    Invalidate();
}

void TLabel::BoundsChanged(const TRect &oldBounds)
{
    TGraphicControl::BoundsChanged(oldBounds);
    // A new width breaks a wrapped text into other lines.
    if (FWordWrap && Width() != oldBounds.Width())
        AdjustSize();
}

void TLabel::CaptionChanged()
{
    AdjustSize();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustSize();
    TGraphicControl::FontChanged();
}

std::string TLabel::DefaultAccessibleName() const
{
    return DisplayText().toStdString();
}

QString TLabel::DisplayText() const
{
    return ToQString(Caption());
}

void TLabel::Loaded()
{
    // The base class goes first, since AdjustSize returns early while Loading() is true.
    TGraphicControl::Loaded();
    AdjustSize();
}

void TLabel::AdjustSize()
{
    if (Loading())
        return;
    TMeasured request{Font()->Name(), Font()->Height(), Font()->Charset(), DisplayText(), FWordWrap ? Width() : 0};
    if (request == FMeasured)
        return;
    const QString text = request.text.isEmpty() ? QStringLiteral(" ") : request.text;
    FMeasured = request;
    if (FWordWrap) {
        const QFont font = FontToQFont(*Font());
        const auto lines = WrappedLines(font, text, Width());
        qreal beyond = 0;
        for (const TWrappedLine &line : lines)
            beyond += line.above + line.below;
        SetBounds(Left(), Top(), Width(), int(lines.size()) * QFontMetrics(font).height() + int(std::ceil(beyond)));
        return;
    }
    const QSize extent = TextExtent(*Font(), text);
    SetBounds(Left(), Top(), extent.width(), extent.height());
}
