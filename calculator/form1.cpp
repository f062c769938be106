#include "calculator/form1.h"

#include "calculator/calculation.h"
#include "vcl/published.h"

#include <string_view>

// The window's stored layout, built into the program from form1.layout.
extern const std::string_view Form1Layout;

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *AOwner) : TForm(AOwner)
{
    ReadLayout(Form1Layout);
}

const TClass &TForm1::StaticClass()
{
    static const TClass cls = [] {
        TClass c("TForm1", &TForm::StaticClass());
#define FORM1_FIELD(type, name) c.Field(#name, &TForm1::name);
        FORM1_CONTROLS(FORM1_FIELD)
#undef FORM1_FIELD
#define FORM1_METHOD(handler, setter, code) c.Method(#handler, &TForm1::handler);
        FORM1_SWATCHES(FORM1_METHOD)
#undef FORM1_METHOD
        c.Method("Button1Click", &TForm1::Button1Click);
        return c;
    }();
    return cls;
}

#define FORM1_HANDLER(handler, setter, code) \
    void TForm1::handler(TObject *, TMouseButton, TShiftState, int, int) { Risistor1->setter(code); }
FORM1_SWATCHES(FORM1_HANDLER)
#undef FORM1_HANDLER

void TForm1::Button1Click(TObject *)
{
    Label48->SetCaption(ResistanceText(*Risistor1));
}
