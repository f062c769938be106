#include "vcl/graphicsobject.h"

#include "vcl/published.h"

const TClass &TGraphicsObject::StaticClass()
{
    static const TClass cls("TGraphicsObject", &TPersistent::StaticClass());
    return cls;
}

void TGraphicsObject::Changed()
{
    if (OnChange)
        OnChange();
}
