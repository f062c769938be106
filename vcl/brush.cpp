#include "vcl/brush.h"

#include "vcl/published.h"

const TClass &TBrush::StaticClass()
{
    static const TClass cls = TClass("TBrush", &TGraphicsObject::StaticClass()).Property("Color", &TBrush::Color, &TBrush::SetColor);
    return cls;
}

void TBrush::Assign(const TPersistent &Source)
{
    AssignSettings(Source, &TBrush::FColor);
}

void TBrush::SetColor(TColor value)
{
    SetSetting(FColor, value);
}
