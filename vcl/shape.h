#pragma once

#include "brush.h"
#include "graphiccontrol.h"
#include "pen.h"

#include <memory>

enum TShapeType { stRectangle, stCircle };

template <>
struct TEnumNames<TShapeType>
{
    static constexpr std::array<std::string_view, 2> names{"stRectangle", "stCircle"};
};

// A figure filled with its brush and outlined with its pen, drawn without antialiasing: every
// pixel of its box is the fill, the outline or left as it was.
class TShape : public TGraphicControl
{
public:
    explicit TShape(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType value);
    TPen *Pen() const { return FPen.get(); }
    TBrush *Brush() const { return FBrush.get(); }

protected:
    void Paint(QPainter &painter) override;

private:
    void PaintRectangle(QPainter &painter);
    void PaintCircle(QPainter &painter);

    TShapeType FShape = stRectangle;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};
