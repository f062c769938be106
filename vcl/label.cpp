#include "vcl/label.h"

#include "vcl/classinfo.h"
#include "vcl/private/qtbridge.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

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
    const QFont font = FontToQFont(*Font());
    painter.setFont(font);
    painter.setPen(ColorToQColor(Font()->Color()));
    // One line from the top-left corner: drawn at its baseline, without laying out a text block.
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), DisplayText());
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
    TGraphicControl::Loaded();
    AdjustSize();
}

void TLabel::AdjustSize()
{
    if (Loading())
        return;
    TMeasured request{Font()->Name(), Font()->Height(), Font()->Charset(), DisplayText()};
    if (request == FMeasured)
        return;
    const QSize extent = TextExtent(*Font(), request.text.isEmpty() ? QStringLiteral(" ") : request.text);
    SetBounds(Left(), Top(), extent.width(), extent.height());
    FMeasured = std::move(request);
}
