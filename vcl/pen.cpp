#include "vcl/pen.h"

const TClass &TPen::StaticClass()
{
    static const TClass cls = TClass("TPen", &TPersistent::StaticClass())
                                  .Property("Color", &TPen::Color, &TPen::SetColor)
                                  .Property("Style", &TPen::Style, &TPen::SetStyle)
                                  .Property("Width", &TPen::Width, &TPen::SetWidth);
    return cls;
}

void TPen::Assign(const TPersistent &Source)
{
    const auto *other = dynamic_cast<const TPen *>(&Source);
    if (!other)
        return TPersistent::Assign(Source);
    FColor = other->FColor;
    FStyle = other->FStyle;
    FWidth = other->FWidth;
    Changed();
}

void TPen::SetColor(TColor value)
{
    if (value != FColor) {
        FColor = value;
        Changed();
    }
}

void TPen::SetStyle(TPenStyle value)
{
    if (value != FStyle) {
        FStyle = value;
        Changed();
    }
}

void TPen::SetWidth(int value)
{
    if (value < 0)
        value = 0;
    if (value != FWidth) {
        FWidth = value;
        Changed();
    }
}

void TPen::Changed()
{
    if (OnChange)
        OnChange();
}
