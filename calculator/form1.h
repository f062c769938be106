// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resistor/uRisistor.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/shape.h"
#include "vcl/tntlabel.h"

#include <array>

// The calculator's window: the resistor, the result line with "Calculate", and the palettes of
// swatches that set its bands. It keeps no state of its own: the codes live in Risistor1, the
// result in Label48's caption.
//
// Its controls are the published fields below, filled in by name when the stored layout
// (form1.layout) is read, in the order it creates them; each swatch and its caption label share
// one mouse-up handler, which makes one call: the setter of its band with its code, as its row
// of Swatches (below) gives them.
class TForm1 : public TForm
{
public:
    explicit TForm1(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TRisistor *Risistor1 = nullptr;
    TLabel *Label30 = nullptr;
    TLabel *Label48 = nullptr;
    TTntLabel *TntLabel1 = nullptr;
    TButton *Button1 = nullptr;
    TLabel *Lbl1cijfer = nullptr;
    TLabel *lblcijfer2 = nullptr;
    TLabel *lblcijfer3 = nullptr;
    TLabel *Label44 = nullptr;
    TLabel *Label45 = nullptr;
    TShape *blok1 = nullptr;
    TLabel *Label1 = nullptr;
    TShape *blok2 = nullptr;
    TLabel *Label2 = nullptr;
    TShape *blok3 = nullptr;
    TLabel *Label3 = nullptr;
    TShape *blok4 = nullptr;
    TLabel *Label4 = nullptr;
    TShape *blok5 = nullptr;
    TLabel *Label5 = nullptr;
    TShape *blok6 = nullptr;
    TLabel *Label6 = nullptr;
    TShape *blok7 = nullptr;
    TLabel *Label7 = nullptr;
    TShape *blok8 = nullptr;
    TLabel *Label8 = nullptr;
    TShape *blok9 = nullptr;
    TLabel *Label9 = nullptr;
    TShape *blok10 = nullptr;
    TLabel *Label37 = nullptr;
    TShape *blok11 = nullptr;
    TLabel *Label10 = nullptr;
    TShape *blok12 = nullptr;
    TLabel *Label11 = nullptr;
    TShape *blok13 = nullptr;
    TLabel *Label12 = nullptr;
    TShape *blok14 = nullptr;
    TLabel *Label13 = nullptr;
    TShape *blok15 = nullptr;
    TLabel *Label14 = nullptr;
    TShape *blok16 = nullptr;
    TLabel *Label15 = nullptr;
    TShape *blok17 = nullptr;
    TLabel *Label16 = nullptr;
    TShape *blok18 = nullptr;
    TLabel *Label17 = nullptr;
    TShape *blok19 = nullptr;
    TLabel *Label18 = nullptr;
    TShape *blok20 = nullptr;
    TLabel *Label19 = nullptr;
    TShape *blok21 = nullptr;
    TLabel *Label20 = nullptr;
    TShape *blok22 = nullptr;
    TLabel *Label21 = nullptr;
    TShape *blok23 = nullptr;
    TLabel *Label22 = nullptr;
    TShape *blok24 = nullptr;
    TLabel *Label23 = nullptr;
    TShape *blok25 = nullptr;
    TLabel *Label24 = nullptr;
    TShape *blok26 = nullptr;
    TLabel *Label25 = nullptr;
    TShape *blok27 = nullptr;
    TLabel *Label26 = nullptr;
    TShape *blok28 = nullptr;
    TLabel *Label27 = nullptr;
    TShape *blok29 = nullptr;
    TLabel *Label38 = nullptr;
    TShape *blok30 = nullptr;
    TLabel *Label39 = nullptr;
    TShape *Shape40 = nullptr;
    TLabel *lbloms1 = nullptr;
    TShape *Shape41 = nullptr;
    TLabel *Label29 = nullptr;
    TShape *Shape42 = nullptr;
    TLabel *Label46 = nullptr;
    TShape *Shape43 = nullptr;
    TLabel *Label31 = nullptr;
    TShape *Shape44 = nullptr;
    TLabel *Label32 = nullptr;
    TShape *Shape45 = nullptr;
    TLabel *Label33 = nullptr;
    TShape *Shape46 = nullptr;
    TLabel *Label34 = nullptr;
    TShape *Shape47 = nullptr;
    TLabel *Label35 = nullptr;
    TShape *Shape48 = nullptr;
    TLabel *Label36 = nullptr;
    TShape *Shape60 = nullptr;
    TLabel *Label40 = nullptr;
    TShape *Shape61 = nullptr;
    TLabel *Label28 = nullptr;
    TShape *Shape63 = nullptr;
    TLabel *Label41 = nullptr;
    TShape *Shape62 = nullptr;
    TLabel *Label42 = nullptr;
    TShape *Shape64 = nullptr;
    TLabel *Label43 = nullptr;

    void blok1MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok2MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok3MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok4MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok5MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok6MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok7MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok8MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok9MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok10MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok11MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok12MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok13MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok14MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok15MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok16MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok17MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok18MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok19MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok20MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok21MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok22MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok23MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok24MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok25MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok26MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok27MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok28MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok29MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void blok30MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape40MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape41MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape42MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape43MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape44MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape45MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape46MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape47MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape48MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape60MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape61MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape63MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape62MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape64MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Shows the resistance of the current bands in Label48.
    void Button1Click(TObject *Sender);
};

extern TForm1 *Form1;

// One swatch of the palettes: its shape, the caption label lying on it, the band it sets (1 to
// 5, TRisistor::SetBand) and the code it sets there. Its mouse-up handler, its accessible
// description and its tooltip all read its row.
struct TSwatch
{
    TShape *TForm1::*Shape;
    TLabel *TForm1::*Caption;
    int Band;
    TCijferBerekening Code;
};

// Every swatch, column by column from the first digit's to the tolerance's, top to bottom.
extern const std::array<TSwatch, 44> Swatches;
