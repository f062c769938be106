// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/form1.h"

#include "calculator/calculation.h"
#include "calculator/describe.h"
#include "calculator/valueentry.h"
#include "vcl/classinfo.h"

#include <string_view>

// The window's stored layout, built into the program from form1.layout.
extern const std::string_view Form1Layout;

// Builds the calculator's window from its stored layout and turns clicks into bands and a result.
// StaticClass ties the names the layout uses to this class's fields and handlers; the constructor
// reads the layout and then adds descriptions and typed entry. A swatch's handler goes through
// SetBandOf, which finds the swatch in Swatches and passes its band and code to Risistor1.
// Button1Click reads the digits and multiplier back from Risistor1 and writes the resistance to
// Label48. Between clicks the bands live in Risistor1 alone: the handlers keep no state. Form1
// starts null, and the constructor does not set it.
TForm1 *Form1 = nullptr;

// Everything after ReadLayout dereferences control fields, so the layout has to supply each
// control used here: Risistor1, Label48, TntLabel1, Button1, and both the shape and the caption of
// every row in Swatches. DescribeSwatch also composes its spoken confirmation at once, while
// tooltips and accessible names are composed when asked for. The language therefore has to be set
// up before a form is made, or the confirmations keep the wording they had at this moment.
TForm1::TForm1(TComponent *AOwner) : TForm(AOwner)
{
    // Called from this constructor's body, when the object is already a TForm1: a virtual call
    // made on the way reaches TForm1's overrides, which it would not do from the base class's
    // constructor.
    ReadLayout(Form1Layout);
    // The one order that matters: the descriptions wrap the handlers the layout assigned (a
    // swatch's OnMouseUp, Calculate's OnClick), so they come after it. The entry's place does
    // not matter: its Enter presses Calculate through Button1->Click, which runs whatever
    // handler is there by then, the described one.
    for (const TSwatch &swatch : Swatches)
        DescribeSwatch(*(this->*swatch.Shape), *(this->*swatch.Caption), swatch.Band, swatch.Code);
    // Wraps the OnChange of each band's brush and calls the earlier handler without testing it, so
    // the brushes must have one by now. Call it once per resistor: a second call would wrap the
    // wrapper, and each change of paint would then be reported twice.
    DescribeResistor(*Risistor1);
    // The functions stored here keep a pointer to Label48 and a reference to Risistor1 and read
    // both when asked. Name, tooltip and copied text thus follow the caption with no refresh from
    // Button1Click, but both controls must live as long as these functions can be called. Copying
    // does nothing while the caption is empty.
    DescribeResult(*this, *Label48, *TntLabel1, *Risistor1);
    // The wrapper runs the earlier OnClick first and then speaks the caption it finds, so the new
    // result is heard and not the one before. If the layout assigned OnClick after this, it would
    // replace the wrapper and calculations would go unspoken.
    DescribeCalculate(*Button1, *Label48, *Risistor1);
    AttachValueEntry(*this);
}

// What the layout may name: every control field and every handler. C++ cannot list a class's
// members by itself, so they are published here, once each.
const TClass &TForm1::StaticClass()
{
    // Built on the first call and shared by all later ones. The quoted name is the one the layout
    // uses, and the member pointer says which field or handler it means. Only the entry itself
    // ties the two together: "blok2" paired with &TForm1::blok1 would still compile, since both
    // are shapes. Renaming a member in C++ leaves the layout working as long as the quoted name
    // stays the same. A new swatch needs a field and a method entry here, besides its row in
    // Swatches.
    static const TClass cls = TClass("TForm1", &TForm::StaticClass())
                                  .Field("Risistor1", &TForm1::Risistor1)
                                  .Field("Label30", &TForm1::Label30)
                                  .Field("Label48", &TForm1::Label48)
                                  .Field("TntLabel1", &TForm1::TntLabel1)
                                  .Field("Button1", &TForm1::Button1)
                                  .Field("Lbl1cijfer", &TForm1::Lbl1cijfer)
                                  .Field("lblcijfer2", &TForm1::lblcijfer2)
                                  .Field("lblcijfer3", &TForm1::lblcijfer3)
                                  .Field("Label44", &TForm1::Label44)
                                  .Field("Label45", &TForm1::Label45)
                                  .Field("blok1", &TForm1::blok1)
                                  .Field("Label1", &TForm1::Label1)
                                  .Field("blok2", &TForm1::blok2)
                                  .Field("Label2", &TForm1::Label2)
                                  .Field("blok3", &TForm1::blok3)
                                  .Field("Label3", &TForm1::Label3)
                                  .Field("blok4", &TForm1::blok4)
                                  .Field("Label4", &TForm1::Label4)
                                  .Field("blok5", &TForm1::blok5)
                                  .Field("Label5", &TForm1::Label5)
                                  .Field("blok6", &TForm1::blok6)
                                  .Field("Label6", &TForm1::Label6)
                                  .Field("blok7", &TForm1::blok7)
                                  .Field("Label7", &TForm1::Label7)
                                  .Field("blok8", &TForm1::blok8)
                                  .Field("Label8", &TForm1::Label8)
                                  .Field("blok9", &TForm1::blok9)
                                  .Field("Label9", &TForm1::Label9)
                                  .Field("blok10", &TForm1::blok10)
                                  .Field("Label37", &TForm1::Label37)
                                  .Field("blok11", &TForm1::blok11)
                                  .Field("Label10", &TForm1::Label10)
                                  .Field("blok12", &TForm1::blok12)
                                  .Field("Label11", &TForm1::Label11)
                                  .Field("blok13", &TForm1::blok13)
                                  .Field("Label12", &TForm1::Label12)
                                  .Field("blok14", &TForm1::blok14)
                                  .Field("Label13", &TForm1::Label13)
                                  .Field("blok15", &TForm1::blok15)
                                  .Field("Label14", &TForm1::Label14)
                                  .Field("blok16", &TForm1::blok16)
                                  .Field("Label15", &TForm1::Label15)
                                  .Field("blok17", &TForm1::blok17)
                                  .Field("Label16", &TForm1::Label16)
                                  .Field("blok18", &TForm1::blok18)
                                  .Field("Label17", &TForm1::Label17)
                                  .Field("blok19", &TForm1::blok19)
                                  .Field("Label18", &TForm1::Label18)
                                  .Field("blok20", &TForm1::blok20)
                                  .Field("Label19", &TForm1::Label19)
                                  .Field("blok21", &TForm1::blok21)
                                  .Field("Label20", &TForm1::Label20)
                                  .Field("blok22", &TForm1::blok22)
                                  .Field("Label21", &TForm1::Label21)
                                  .Field("blok23", &TForm1::blok23)
                                  .Field("Label22", &TForm1::Label22)
                                  .Field("blok24", &TForm1::blok24)
                                  .Field("Label23", &TForm1::Label23)
                                  .Field("blok25", &TForm1::blok25)
                                  .Field("Label24", &TForm1::Label24)
                                  .Field("blok26", &TForm1::blok26)
                                  .Field("Label25", &TForm1::Label25)
                                  .Field("blok27", &TForm1::blok27)
                                  .Field("Label26", &TForm1::Label26)
                                  .Field("blok28", &TForm1::blok28)
                                  .Field("Label27", &TForm1::Label27)
                                  .Field("blok29", &TForm1::blok29)
                                  .Field("Label38", &TForm1::Label38)
                                  .Field("blok30", &TForm1::blok30)
                                  .Field("Label39", &TForm1::Label39)
                                  .Field("Shape40", &TForm1::Shape40)
                                  .Field("lbloms1", &TForm1::lbloms1)
                                  .Field("Shape41", &TForm1::Shape41)
                                  .Field("Label29", &TForm1::Label29)
                                  .Field("Shape42", &TForm1::Shape42)
                                  .Field("Label46", &TForm1::Label46)
                                  .Field("Shape43", &TForm1::Shape43)
                                  .Field("Label31", &TForm1::Label31)
                                  .Field("Shape44", &TForm1::Shape44)
                                  .Field("Label32", &TForm1::Label32)
                                  .Field("Shape45", &TForm1::Shape45)
                                  .Field("Label33", &TForm1::Label33)
                                  .Field("Shape46", &TForm1::Shape46)
                                  .Field("Label34", &TForm1::Label34)
                                  .Field("Shape47", &TForm1::Shape47)
                                  .Field("Label35", &TForm1::Label35)
                                  .Field("Shape48", &TForm1::Shape48)
                                  .Field("Label36", &TForm1::Label36)
                                  .Field("Shape60", &TForm1::Shape60)
                                  .Field("Label40", &TForm1::Label40)
                                  .Field("Shape61", &TForm1::Shape61)
                                  .Field("Label28", &TForm1::Label28)
                                  .Field("Shape63", &TForm1::Shape63)
                                  .Field("Label41", &TForm1::Label41)
                                  .Field("Shape62", &TForm1::Shape62)
                                  .Field("Label42", &TForm1::Label42)
                                  .Field("Shape64", &TForm1::Shape64)
                                  .Field("Label43", &TForm1::Label43)
                                  .Method("blok1MouseUp", &TForm1::blok1MouseUp)
                                  .Method("blok2MouseUp", &TForm1::blok2MouseUp)
                                  .Method("blok3MouseUp", &TForm1::blok3MouseUp)
                                  .Method("blok4MouseUp", &TForm1::blok4MouseUp)
                                  .Method("blok5MouseUp", &TForm1::blok5MouseUp)
                                  .Method("blok6MouseUp", &TForm1::blok6MouseUp)
                                  .Method("blok7MouseUp", &TForm1::blok7MouseUp)
                                  .Method("blok8MouseUp", &TForm1::blok8MouseUp)
                                  .Method("blok9MouseUp", &TForm1::blok9MouseUp)
                                  .Method("blok10MouseUp", &TForm1::blok10MouseUp)
                                  .Method("blok11MouseUp", &TForm1::blok11MouseUp)
                                  .Method("blok12MouseUp", &TForm1::blok12MouseUp)
                                  .Method("blok13MouseUp", &TForm1::blok13MouseUp)
                                  .Method("blok14MouseUp", &TForm1::blok14MouseUp)
                                  .Method("blok15MouseUp", &TForm1::blok15MouseUp)
                                  .Method("blok16MouseUp", &TForm1::blok16MouseUp)
                                  .Method("blok17MouseUp", &TForm1::blok17MouseUp)
                                  .Method("blok18MouseUp", &TForm1::blok18MouseUp)
                                  .Method("blok19MouseUp", &TForm1::blok19MouseUp)
                                  .Method("blok20MouseUp", &TForm1::blok20MouseUp)
                                  .Method("blok21MouseUp", &TForm1::blok21MouseUp)
                                  .Method("blok22MouseUp", &TForm1::blok22MouseUp)
                                  .Method("blok23MouseUp", &TForm1::blok23MouseUp)
                                  .Method("blok24MouseUp", &TForm1::blok24MouseUp)
                                  .Method("blok25MouseUp", &TForm1::blok25MouseUp)
                                  .Method("blok26MouseUp", &TForm1::blok26MouseUp)
                                  .Method("blok27MouseUp", &TForm1::blok27MouseUp)
                                  .Method("blok28MouseUp", &TForm1::blok28MouseUp)
                                  .Method("blok29MouseUp", &TForm1::blok29MouseUp)
                                  .Method("blok30MouseUp", &TForm1::blok30MouseUp)
                                  .Method("Shape40MouseUp", &TForm1::Shape40MouseUp)
                                  .Method("Shape41MouseUp", &TForm1::Shape41MouseUp)
                                  .Method("Shape42MouseUp", &TForm1::Shape42MouseUp)
                                  .Method("Shape43MouseUp", &TForm1::Shape43MouseUp)
                                  .Method("Shape44MouseUp", &TForm1::Shape44MouseUp)
                                  .Method("Shape45MouseUp", &TForm1::Shape45MouseUp)
                                  .Method("Shape46MouseUp", &TForm1::Shape46MouseUp)
                                  .Method("Shape47MouseUp", &TForm1::Shape47MouseUp)
                                  .Method("Shape48MouseUp", &TForm1::Shape48MouseUp)
                                  .Method("Shape60MouseUp", &TForm1::Shape60MouseUp)
                                  .Method("Shape61MouseUp", &TForm1::Shape61MouseUp)
                                  .Method("Shape63MouseUp", &TForm1::Shape63MouseUp)
                                  .Method("Shape62MouseUp", &TForm1::Shape62MouseUp)
                                  .Method("Shape64MouseUp", &TForm1::Shape64MouseUp)
                                  .Method("Button1Click", &TForm1::Button1Click);
    // The object is static, so the reference stays valid after the call and is the same each time.
    return cls;
}

// The swatches, in the order of the layout.
const std::array<TSwatch, 44> Swatches{{
    {&TForm1::blok1, &TForm1::Label1, 1, cbZwart},
    {&TForm1::blok2, &TForm1::Label2, 1, cbBruin},
    {&TForm1::blok3, &TForm1::Label3, 1, cbRood},
    {&TForm1::blok4, &TForm1::Label4, 1, cbOranje},
    {&TForm1::blok5, &TForm1::Label5, 1, cbGeel},
    {&TForm1::blok6, &TForm1::Label6, 1, cbGroen},
    {&TForm1::blok7, &TForm1::Label7, 1, cbBlauw},
    {&TForm1::blok8, &TForm1::Label8, 1, cbPaars},
    {&TForm1::blok9, &TForm1::Label9, 1, cbGrijs},
    {&TForm1::blok10, &TForm1::Label37, 1, cbWit},
    {&TForm1::blok11, &TForm1::Label10, 2, cbZwart},
    {&TForm1::blok12, &TForm1::Label11, 2, cbBruin},
    {&TForm1::blok13, &TForm1::Label12, 2, cbRood},
    {&TForm1::blok14, &TForm1::Label13, 2, cbOranje},
    {&TForm1::blok15, &TForm1::Label14, 2, cbGeel},
    {&TForm1::blok16, &TForm1::Label15, 2, cbGroen},
    {&TForm1::blok17, &TForm1::Label16, 2, cbBlauw},
    {&TForm1::blok18, &TForm1::Label17, 2, cbPaars},
    {&TForm1::blok19, &TForm1::Label18, 2, cbGrijs},
    {&TForm1::blok20, &TForm1::Label19, 2, cbWit},
    {&TForm1::blok21, &TForm1::Label20, 3, cbZwart},
    {&TForm1::blok22, &TForm1::Label21, 3, cbBruin},
    {&TForm1::blok23, &TForm1::Label22, 3, cbRood},
    {&TForm1::blok24, &TForm1::Label23, 3, cbOranje},
    {&TForm1::blok25, &TForm1::Label24, 3, cbGeel},
    {&TForm1::blok26, &TForm1::Label25, 3, cbGroen},
    {&TForm1::blok27, &TForm1::Label26, 3, cbBlauw},
    {&TForm1::blok28, &TForm1::Label27, 3, cbPaars},
    {&TForm1::blok29, &TForm1::Label38, 3, cbGrijs},
    {&TForm1::blok30, &TForm1::Label39, 3, cbWit},
    {&TForm1::Shape40, &TForm1::lbloms1, 4, cbSilver},
    {&TForm1::Shape41, &TForm1::Label29, 4, cbGoud},
    {&TForm1::Shape42, &TForm1::Label46, 4, cbZwart},
    {&TForm1::Shape43, &TForm1::Label31, 4, cbBruin},
    {&TForm1::Shape44, &TForm1::Label32, 4, cbRood},
    {&TForm1::Shape45, &TForm1::Label33, 4, cbOranje},
    {&TForm1::Shape46, &TForm1::Label34, 4, cbGeel},
    {&TForm1::Shape47, &TForm1::Label35, 4, cbGroen},
    {&TForm1::Shape48, &TForm1::Label36, 4, cbBlauw},
    {&TForm1::Shape60, &TForm1::Label40, 4, cbPaars},
    {&TForm1::Shape61, &TForm1::Label28, 5, cbSilver},
    {&TForm1::Shape63, &TForm1::Label41, 5, cbGoud},
    {&TForm1::Shape62, &TForm1::Label42, 5, cbBruin},
    {&TForm1::Shape64, &TForm1::Label43, 5, cbRood},
}};

namespace {

// What a swatch's handler does, whatever the button, keys or position: sets the swatch's band on
// Risistor1 to its code, through that band's ring setter.
void SetBandOf(TForm1 &form, TShape *TForm1::*swatch)
{
    // Rows are matched by member pointer, so the order of the table does not matter here and the
    // first match ends the search. For blok14 the row found is band 2 with cbOranje, giving
    // SetBand(2, cbOranje). A swatch without a row would set nothing, silently. Keep the array's
    // size equal to its number of rows: too many rows do not compile, but a missing one is filled
    // with null member pointers, which the constructor's loop would dereference.
    for (const TSwatch &row : Swatches)
        if (row.Shape == swatch)
            return form.Risistor1->SetBand(row.Band, row.Code);
}

} // namespace

// blok1 to blok10 set band 1, the first digit. Each handler names its own swatch and ignores the
// sender, so a caption label assigned the same handler sets the same band. The handlers leave
// Label48 alone: after a click the last result stays in view until the next calculation. The
// spoken confirmation is not made here but by the wrapper from DescribeSwatch, after the handler
// returns, and also when the band already had that code.
void TForm1::blok1MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok1); }
void TForm1::blok2MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok2); }
void TForm1::blok3MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok3); }
void TForm1::blok4MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok4); }
void TForm1::blok5MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok5); }
void TForm1::blok6MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok6); }
void TForm1::blok7MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok7); }
void TForm1::blok8MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok8); }
void TForm1::blok9MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok9); }
// The caption of this swatch is Label37, not Label10, which belongs to blok11. From blok11 to
// blok28 the caption's number is one lower than the swatch's, so take pairs from Swatches and do
// not work them out from the names.
void TForm1::blok10MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok10); }
// blok11 to blok20 set band 2, the second digit, with the codes in the same order as for band 1. A
// swatch and the one ten numbers higher therefore share a code: blok5, blok15 and blok25 all stand
// for cbGeel.
void TForm1::blok11MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok11); }
void TForm1::blok12MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok12); }
void TForm1::blok13MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok13); }
void TForm1::blok14MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok14); }
void TForm1::blok15MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok15); }
void TForm1::blok16MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok16); }
void TForm1::blok17MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok17); }
void TForm1::blok18MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok18); }
void TForm1::blok19MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok19); }
void TForm1::blok20MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok20); }
// blok21 to blok30 set band 3, the third digit. ResistanceText places it last of the three, so it
// counts the units of the number that is then multiplied.
void TForm1::blok21MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok21); }
void TForm1::blok22MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok22); }
void TForm1::blok23MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok23); }
void TForm1::blok24MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok24); }
void TForm1::blok25MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok25); }
void TForm1::blok26MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok26); }
void TForm1::blok27MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok27); }
void TForm1::blok28MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok28); }
void TForm1::blok29MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok29); }
void TForm1::blok30MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::blok30); }
// Shape40 to Shape48 and Shape60 set band 4, the multiplier. Its codes are not those of the digit
// bands: cbSilver and cbGoud come first, and cbGrijs and cbWit have no swatch. A multiplier below
// one can give a result with decimals: the digits 473 times 0.1 make 47.3.
void TForm1::Shape40MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape40); }
void TForm1::Shape41MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape41); }
void TForm1::Shape42MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape42); }
void TForm1::Shape43MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape43); }
void TForm1::Shape44MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape44); }
void TForm1::Shape45MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape45); }
void TForm1::Shape46MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape46); }
void TForm1::Shape47MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape47); }
void TForm1::Shape48MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape48); }
// The last multiplier swatch, cbPaars; the numbers jump from 48 to 60, but the band is still 4.
void TForm1::Shape60MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape60); }
// The remaining four swatches set band 5, the tolerance. It plays no part in the calculation,
// since ResistanceText does not ask for it, yet the result's tooltip and announcement include it.
// They find it from the band's paint, and cbSilver shares its paint with another code, so it is
// recognised only because its entry in BandCodes has a tolerance.
void TForm1::Shape61MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape61); }
// Shape63 comes before Shape62 here, in StaticClass and in Swatches alike: cbGoud, then cbBruin.
void TForm1::Shape63MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape63); }
void TForm1::Shape62MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape62); }
void TForm1::Shape64MouseUp(TObject *, TMouseButton, TShiftState, int, int) { SetBandOf(*this, &TForm1::Shape64); }

// The caption has to be set before this returns, because the wrapper from DescribeCalculate reads
// it straight afterwards to speak the result. Work put off until later would have the old result
// announced.
void TForm1::Button1Click(TObject *)
{
    // The three digits are joined as text, read as one whole number and then multiplied: 4, 7 and
    // 0 with a multiplier of 10 give 470 and then 4700. Keep the caption a bare number: the
    // accessible name, the tooltip and the standard value note are all worked out from this text
    // and the decimal separator, and copying adds the ohm sign itself. A unit put in here would
    // reach all of them.
    Label48->SetCaption(ResistanceText(*Risistor1));
}
