#include "vcl/brush.h"

const TClass &TBrush::StaticClass()
{
    static const TClass cls = TClass("TBrush", &TPersistent::StaticClass()).Property("Color", &TBrush::Color, &TBrush::SetColor);
    return cls;
}

void TBrush::Assign(const TPersistent &Source)
{
    const auto *other = dynamic_cast<const TBrush *>(&Source);
    if (!other)
        return TPersistent::Assign(Source);
    SetColor(other->FColor);
}

void TBrush::SetColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    if (OnChange)
        OnChange();
}
