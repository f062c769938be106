#pragma once

#include "vcl/color.h"
#include "vcl/graphicsobject.h"

// How a shape fills its figure: solid white until told otherwise.
class TBrush : public TGraphicsObject
{
public:
    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }
    void Assign(const TPersistent &Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);

private:
    TColor FColor = clWhite;
};
