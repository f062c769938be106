#pragma once

#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/shape.h"
#include "vcl/tntlabel.h"
#include "resistor/uRisistor.h"

// Every control of the window, as CONTROL(class, name): the published fields that reading the
// layout fills in by name, in the order the layout creates them.
#define FORM1_CONTROLS(CONTROL) \
    CONTROL(TRisistor, Risistor1) \
    CONTROL(TLabel, Label30) \
    CONTROL(TLabel, Label48) \
    CONTROL(TTntLabel, TntLabel1) \
    CONTROL(TButton, Button1) \
    CONTROL(TLabel, Lbl1cijfer) \
    CONTROL(TLabel, lblcijfer2) \
    CONTROL(TLabel, lblcijfer3) \
    CONTROL(TLabel, Label44) \
    CONTROL(TLabel, Label45) \
    CONTROL(TShape, blok1) \
    CONTROL(TLabel, Label1) \
    CONTROL(TShape, blok2) \
    CONTROL(TLabel, Label2) \
    CONTROL(TShape, blok3) \
    CONTROL(TLabel, Label3) \
    CONTROL(TShape, blok4) \
    CONTROL(TLabel, Label4) \
    CONTROL(TShape, blok5) \
    CONTROL(TLabel, Label5) \
    CONTROL(TShape, blok6) \
    CONTROL(TLabel, Label6) \
    CONTROL(TShape, blok7) \
    CONTROL(TLabel, Label7) \
    CONTROL(TShape, blok8) \
    CONTROL(TLabel, Label8) \
    CONTROL(TShape, blok9) \
    CONTROL(TLabel, Label9) \
    CONTROL(TShape, blok10) \
    CONTROL(TLabel, Label37) \
    CONTROL(TShape, blok11) \
    CONTROL(TLabel, Label10) \
    CONTROL(TShape, blok12) \
    CONTROL(TLabel, Label11) \
    CONTROL(TShape, blok13) \
    CONTROL(TLabel, Label12) \
    CONTROL(TShape, blok14) \
    CONTROL(TLabel, Label13) \
    CONTROL(TShape, blok15) \
    CONTROL(TLabel, Label14) \
    CONTROL(TShape, blok16) \
    CONTROL(TLabel, Label15) \
    CONTROL(TShape, blok17) \
    CONTROL(TLabel, Label16) \
    CONTROL(TShape, blok18) \
    CONTROL(TLabel, Label17) \
    CONTROL(TShape, blok19) \
    CONTROL(TLabel, Label18) \
    CONTROL(TShape, blok20) \
    CONTROL(TLabel, Label19) \
    CONTROL(TShape, blok21) \
    CONTROL(TLabel, Label20) \
    CONTROL(TShape, blok22) \
    CONTROL(TLabel, Label21) \
    CONTROL(TShape, blok23) \
    CONTROL(TLabel, Label22) \
    CONTROL(TShape, blok24) \
    CONTROL(TLabel, Label23) \
    CONTROL(TShape, blok25) \
    CONTROL(TLabel, Label24) \
    CONTROL(TShape, blok26) \
    CONTROL(TLabel, Label25) \
    CONTROL(TShape, blok27) \
    CONTROL(TLabel, Label26) \
    CONTROL(TShape, blok28) \
    CONTROL(TLabel, Label27) \
    CONTROL(TShape, blok29) \
    CONTROL(TLabel, Label38) \
    CONTROL(TShape, blok30) \
    CONTROL(TLabel, Label39) \
    CONTROL(TShape, Shape40) \
    CONTROL(TLabel, lbloms1) \
    CONTROL(TShape, Shape41) \
    CONTROL(TLabel, Label29) \
    CONTROL(TShape, Shape42) \
    CONTROL(TLabel, Label46) \
    CONTROL(TShape, Shape43) \
    CONTROL(TLabel, Label31) \
    CONTROL(TShape, Shape44) \
    CONTROL(TLabel, Label32) \
    CONTROL(TShape, Shape45) \
    CONTROL(TLabel, Label33) \
    CONTROL(TShape, Shape46) \
    CONTROL(TLabel, Label34) \
    CONTROL(TShape, Shape47) \
    CONTROL(TLabel, Label35) \
    CONTROL(TShape, Shape48) \
    CONTROL(TLabel, Label36) \
    CONTROL(TShape, Shape60) \
    CONTROL(TLabel, Label40) \
    CONTROL(TShape, Shape61) \
    CONTROL(TLabel, Label28) \
    CONTROL(TShape, Shape63) \
    CONTROL(TLabel, Label41) \
    CONTROL(TShape, Shape62) \
    CONTROL(TLabel, Label42) \
    CONTROL(TShape, Shape64) \
    CONTROL(TLabel, Label43) \

// Every swatch's mouse-up handler, as SWATCH(handler, setter, code): it makes one call, the
// setter of its band on Risistor1 with its code. A swatch's caption label shares its handler.
#define FORM1_SWATCHES(SWATCH) \
    SWATCH(blok1MouseUp, SetRing1, cbZwart) \
    SWATCH(blok2MouseUp, SetRing1, cbBruin) \
    SWATCH(blok3MouseUp, SetRing1, cbRood) \
    SWATCH(blok4MouseUp, SetRing1, cbOranje) \
    SWATCH(blok5MouseUp, SetRing1, cbGeel) \
    SWATCH(blok6MouseUp, SetRing1, cbGroen) \
    SWATCH(blok7MouseUp, SetRing1, cbBlauw) \
    SWATCH(blok8MouseUp, SetRing1, cbPaars) \
    SWATCH(blok9MouseUp, SetRing1, cbGrijs) \
    SWATCH(blok10MouseUp, SetRing1, cbWit) \
    SWATCH(blok11MouseUp, SetRing2, cbZwart) \
    SWATCH(blok12MouseUp, SetRing2, cbBruin) \
    SWATCH(blok13MouseUp, SetRing2, cbRood) \
    SWATCH(blok14MouseUp, SetRing2, cbOranje) \
    SWATCH(blok15MouseUp, SetRing2, cbGeel) \
    SWATCH(blok16MouseUp, SetRing2, cbGroen) \
    SWATCH(blok17MouseUp, SetRing2, cbBlauw) \
    SWATCH(blok18MouseUp, SetRing2, cbPaars) \
    SWATCH(blok19MouseUp, SetRing2, cbGrijs) \
    SWATCH(blok20MouseUp, SetRing2, cbWit) \
    SWATCH(blok21MouseUp, SetRing3, cbZwart) \
    SWATCH(blok22MouseUp, SetRing3, cbBruin) \
    SWATCH(blok23MouseUp, SetRing3, cbRood) \
    SWATCH(blok24MouseUp, SetRing3, cbOranje) \
    SWATCH(blok25MouseUp, SetRing3, cbGeel) \
    SWATCH(blok26MouseUp, SetRing3, cbGroen) \
    SWATCH(blok27MouseUp, SetRing3, cbBlauw) \
    SWATCH(blok28MouseUp, SetRing3, cbPaars) \
    SWATCH(blok29MouseUp, SetRing3, cbGrijs) \
    SWATCH(blok30MouseUp, SetRing3, cbWit) \
    SWATCH(Shape40MouseUp, SetRing4, cbSilver) \
    SWATCH(Shape41MouseUp, SetRing4, cbGoud) \
    SWATCH(Shape42MouseUp, SetRing4, cbZwart) \
    SWATCH(Shape43MouseUp, SetRing4, cbBruin) \
    SWATCH(Shape44MouseUp, SetRing4, cbRood) \
    SWATCH(Shape45MouseUp, SetRing4, cbOranje) \
    SWATCH(Shape46MouseUp, SetRing4, cbGeel) \
    SWATCH(Shape47MouseUp, SetRing4, cbGroen) \
    SWATCH(Shape48MouseUp, SetRing4, cbBlauw) \
    SWATCH(Shape60MouseUp, SetRing4, cbPaars) \
    SWATCH(Shape61MouseUp, SetRing5, cbSilver) \
    SWATCH(Shape63MouseUp, SetRing5, cbGoud) \
    SWATCH(Shape62MouseUp, SetRing5, cbBruin) \
    SWATCH(Shape64MouseUp, SetRing5, cbRood) \

// The calculator's window: the resistor, the result line with "Calculate", and the palettes of
// swatches that set its bands. It keeps no state of its own: the codes live in Risistor1, the
// result in Label48's caption.
class TForm1 : public TForm
{
public:
    explicit TForm1(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

#define FORM1_FIELD(type, name) type *name = nullptr;
    FORM1_CONTROLS(FORM1_FIELD)
#undef FORM1_FIELD

#define FORM1_HANDLER(handler, setter, code) void handler(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    FORM1_SWATCHES(FORM1_HANDLER)
#undef FORM1_HANDLER

    // Shows the resistance of the current bands in Label48.
    void Button1Click(TObject *Sender);
};

extern TForm1 *Form1;
