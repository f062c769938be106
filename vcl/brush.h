#pragma once

#include "vcl/color.h"

#include <functional>

// How a shape fills its figure: solid white until told otherwise.
class TBrush : public TPersistent
{
public:
    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }
    void Assign(const TPersistent &Source) override;

    TColor Color() const { return FColor; }
    // Notifies only when the colour differs, so an unchanged colour repaints nothing.
    void SetColor(TColor value);

    std::function<void()> OnChange;

private:
    TColor FColor = clWhite;
};
