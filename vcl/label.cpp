#include "vcl/label.h"

#include "vcl/published.h"
#include "vcl/private/qtbridge.h"

#include <QFontMetrics>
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
    painter.setFont(FontToQFont(*Font()));
    painter.setPen(ColorToQColor(Font()->Color()));
    painter.drawText(QRect(0, 0, Width(), Height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, DisplayText());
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

void TLabel::AdjustSize()
{
    const QFontMetrics metrics(FontToQFont(*Font()));
    const QString text = DisplayText();
    SetBounds(Left(), Top(), metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), metrics.height());
}
