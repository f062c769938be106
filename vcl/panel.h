#pragma once

#include "wincontrol.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

template <>
struct TEnumNames<TPanelBevel>
{
    static constexpr std::array<std::string_view, 4> names{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
};

// A windowed box in clBtnFace with a one-pixel raised edge and a centred caption.
class TPanel : public TWinControl
{
public:
    explicit TPanel(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value);

protected:
    void PaintWindow(QPainter &painter) override;

private:
    TPanelBevel FBevelOuter = bvRaised;
};
