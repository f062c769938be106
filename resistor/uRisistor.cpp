// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resistor/uRisistor.h"

#include "vcl/classinfo.h"

namespace {

// Both caps and the body share this fill, so the overlapping shapes read as one piece. The number
// beside it holds red in the lowest byte: 224 + 201 * 256 + 71 * 65536 = 4704736.
constexpr TColor bodyColour = RGBColor(224, 201, 71);  // 4704736

} // namespace

// One part of the picture: the field that holds it, its figure, its outline and fill, and its box.
struct TRisistor::TPart
{
    // A pointer to member rather than to a shape, so one static table serves every instance; it is
    // resolved with this->*.
    TShape *TRisistor::*Field;
    TShapeType Kind;
    TPenStyle Pen;
    std::optional<TColor> Fill;  // nothing: a new shape's white
    // In the panel's coordinates. Neighbours overlap to leave no gap: the left cap ends at 40 + 61
    // = 101, past the body's left edge at 88.
    int Left, Top, Width, Height;
};

// In field order, which is also the order the parts are created and painted in. Leads, caps and
// body have no outline; the bands keep a new shape's black outline and white fill.
const std::array<TRisistor::TPart, 10> TRisistor::PartTable{{
    {&TRisistor::FLeadLeft, stRectangle, psClear, clGray, 4, 32, 49, 9},
    {&TRisistor::FCapLeft, stCircle, psClear, bodyColour, 40, 8, 61, 57},
    {&TRisistor::FBody, stRectangle, psClear, bodyColour, 88, 16, 105, 41},
    {&TRisistor::FCapRight, stCircle, psClear, bodyColour, 180, 8, 61, 57},
    {&TRisistor::FLeadRight, stRectangle, psClear, clGray, 232, 32, 45, 9},
    {&TRisistor::FBand1, stRectangle, psSolid, std::nullopt, 104, 16, 9, 41},
    {&TRisistor::FBand2, stRectangle, psSolid, std::nullopt, 120, 16, 9, 41},
    {&TRisistor::FBand3, stRectangle, psSolid, std::nullopt, 136, 16, 9, 41},
    {&TRisistor::FBand4, stRectangle, psSolid, std::nullopt, 152, 16, 9, 41},
    {&TRisistor::FBand5, stRectangle, psSolid, std::nullopt, 168, 16, 9, 41},
}};

std::optional<TColor> BandColour(TCijferBerekening Code)
{
    if (const TBandCode *band = FindBandCode(Code))
        return band->Painted;
    return std::nullopt;
}

// The size leaves a margin around the parts: the right lead ends at 232 + 45 = 277 of 289, the
// caps at 8 + 57 = 65 of 77. No ring setter runs here, so the bands stay white until one is
// called, although the codes start at cbZwart.
TRisistor::TRisistor(TComponent *AOwner) : TPanel(AOwner)
{
    SetHeight(77);
    SetWidth(289);
    SetCaption("");
    SetBevelOuter(bvNone);
    BuildPicture();
}

const TClass &TRisistor::StaticClass()
{
    // Built once, on the first call, after the parent's class that it refers to. Ring5 is
    // write-only because it has no getter.
    static const TClass cls = TClass("TRisistor", &TPanel::StaticClass())
                                  .Property("Ring1", &TRisistor::GetRing1, &TRisistor::SetRing1)
                                  .Property("Ring2", &TRisistor::GetRing2, &TRisistor::SetRing2)
                                  .Property("Ring3", &TRisistor::GetRing3, &TRisistor::SetRing3)
                                  .Property("Ring4", &TRisistor::GetRing4, &TRisistor::SetRing4)
                                  .WriteOnlyProperty("Ring5", &TRisistor::SetRing5);
    return cls;
}

void TRisistor::SetRing1(TCijferBerekening Value) { SetRing(FBand1, FRing1, Value); }
void TRisistor::SetRing2(TCijferBerekening Value) { SetRing(FBand2, FRing2, Value); }
void TRisistor::SetRing3(TCijferBerekening Value) { SetRing(FBand3, FRing3, Value); }
void TRisistor::SetRing4(TCijferBerekening Value) { SetRing(FBand4, FRing4, Value); }
void TRisistor::SetRing5(TCijferBerekening Value) { SetRing(FBand5, FRing5, Value); }

// Ring refers to the caller's own field, so the assignment changes the object. A code above 11 is
// stored too, while the band keeps its previous colour.
void TRisistor::SetRing(TShape *Band, TCijferBerekening &Ring, TCijferBerekening Value)
{
    // Paint first, then store; an unchanged code is painted again all the same.
    ColourBand(Band, Value);
    Ring = Value;
}

TShape *TRisistor::BandShape(int Band) const
{
    // Must stay in band order, since band n is found at index n - 1: band 4 gives shapes[3],
    // FBand4.
    static constexpr std::array<TShape *TRisistor::*, BandCount> shapes{&TRisistor::FBand1, &TRisistor::FBand2,
                                                                        &TRisistor::FBand3, &TRisistor::FBand4,
                                                                        &TRisistor::FBand5};
    return Band >= 1 && Band <= BandCount ? this->*shapes[Band - 1] : nullptr;
}

void TRisistor::SetBand(int Band, TCijferBerekening Value)
{
    static constexpr std::array<void (TRisistor::*)(TCijferBerekening), BandCount> setters{
        &TRisistor::SetRing1, &TRisistor::SetRing2, &TRisistor::SetRing3, &TRisistor::SetRing4, &TRisistor::SetRing5};
    // Calling the ring's setter keeps the painted colour and the stored code in step.
    if (Band >= 1 && Band <= BandCount)
        (this->*setters[Band - 1])(Value);
}

// Read from the stored codes, not from the shapes: cbRood on ring 1 gives 2.
double TRisistor::Digit1() const { return DigitValue(GetRing1()); }
double TRisistor::Digit2() const { return DigitValue(GetRing2()); }
double TRisistor::Digit3() const { return DigitValue(GetRing3()); }
double TRisistor::Multiplier() const { return MultiplierValue(GetRing4()); }

double TRisistor::DigitValue(TCijferBerekening Code)
{
    // A result of 0 is ambiguous: black, silver, gold and an unknown code all give it.
    const TBandCode *band = FindBandCode(Code);
    return band ? band->Digit : 0;
}

double TRisistor::MultiplierValue(TCijferBerekening Code)
{
    // Grey and white give 0 as well as an unknown code, so a product with them is 0.
    const TBandCode *band = FindBandCode(Code);
    return band ? band->Multiplier : 0;
}

void TRisistor::ColourBand(TShape *Band, TCijferBerekening Code)
{
    // Tests whether a colour exists, not its value, so black is painted like the others.
    if (auto colour = BandColour(Code))
        Band->Brush()->SetColor(*colour);
}

void TRisistor::BuildPicture()
{
    // Has to come first: the other steps go through the shape fields, which are null until it
    // fills them.
    CreateParts();
    AssignShapeKinds();
    AssignSizes();
    AssignPositions();
}

void TRisistor::CreateParts()
{
    for (const TPart &part : PartTable) {
        // The field is set here, and table order puts the bands after the body, so they are
        // painted over it.
        TShape *shape = this->*part.Field = new TShape(this);
        shape->SetParent(this);
        shape->Pen()->SetStyle(part.Pen);
        if (part.Fill)
            shape->Brush()->SetColor(*part.Fill);
    }
}

void TRisistor::AssignShapeKinds()
{
    for (const TPart &part : PartTable)
        (this->*part.Field)->SetShape(part.Kind);
}

void TRisistor::AssignSizes()
{
    for (const TPart &part : PartTable) {
        (this->*part.Field)->SetHeight(part.Height);
        (this->*part.Field)->SetWidth(part.Width);
    }
}

void TRisistor::AssignPositions()
{
    for (const TPart &part : PartTable) {
        (this->*part.Field)->SetLeft(part.Left);
        (this->*part.Field)->SetTop(part.Top);
    }
}
