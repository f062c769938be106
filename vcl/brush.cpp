#include "vcl/brush.h"

#include "vcl/classinfo.h"

const TClass &TBrush::StaticClass()
{
    static const TClass cls = TClass("TBrush", &TGraphicsObject::StaticClass());
    return cls;
}

void TBrush::Assign(const TPersistent &Source)
{
    AssignSettings<TBrush>(Source);
}
