#include "uRisistor.h"

namespace {

constexpr TColor bodyColour = RGBColor(224, 201, 71);  // 4704736

// Left, top, width and height of each part, in field order.
struct TPartBox
{
    int left, top, width, height;
};
constexpr std::array<TPartBox, 10> partBoxes{{
    {4, 32, 49, 9},     // left lead
    {40, 8, 61, 57},    // left cap
    {88, 16, 105, 41},  // body
    {180, 8, 61, 57},   // right cap
    {232, 32, 45, 9},   // right lead
    {104, 16, 9, 41},   // band 1
    {120, 16, 9, 41},   // band 2
    {136, 16, 9, 41},   // band 3
    {152, 16, 9, 41},   // band 4
    {168, 16, 9, 41},   // band 5
}};

} // namespace

std::optional<TColor> BandColour(TCijferBerekening Code)
{
    switch (Code) {
    case cbZwart: return clBlack;
    case cbBruin: return RGBColor(193, 162, 96);  // 6333121
    case cbRood: return clRed;
    case cbOranje: return RGBColor(255, 128, 0);  // 33023
    case cbGeel: return clYellow;
    case cbGroen: return clGreen;
    case cbBlauw: return clBlue;
    case cbPaars: return clPurple;
    case cbGrijs: return clSilver;
    case cbWit: return clWhite;
    case cbSilver: return clSilver;
    case cbGoud: return clOlive;
    }
    return std::nullopt;
}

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
    static const TClass cls = TClass("TRisistor", &TPanel::StaticClass())
                                  .Property("Ring1", &TRisistor::GetRing1, &TRisistor::SetRing1)
                                  .Property("Ring2", &TRisistor::GetRing2, &TRisistor::SetRing2)
                                  .Property("Ring3", &TRisistor::GetRing3, &TRisistor::SetRing3)
                                  .Property("Ring4", &TRisistor::GetRing4, &TRisistor::SetRing4)
                                  .WriteOnlyProperty("Ring5", &TRisistor::SetRing5);
    return cls;
}

void TRisistor::SetRing1(TCijferBerekening Value)
{
    ColourBand(FBand1, Value);
    FRing1 = Value;
}

void TRisistor::SetRing2(TCijferBerekening Value)
{
    ColourBand(FBand2, Value);
    FRing2 = Value;
}

void TRisistor::SetRing3(TCijferBerekening Value)
{
    ColourBand(FBand3, Value);
    FRing3 = Value;
}

void TRisistor::SetRing4(TCijferBerekening Value)
{
    ColourBand(FBand4, Value);
    FRing4 = Value;
}

void TRisistor::SetRing5(TCijferBerekening Value)
{
    ColourBand(FBand5, Value);
    FRing5 = Value;
}

double TRisistor::Digit1() const
{
    return DigitValue(GetRing1());
}

double TRisistor::Digit2() const
{
    return DigitValue(GetRing2());
}

double TRisistor::Digit3() const
{
    return DigitValue(GetRing3());
}

double TRisistor::Multiplier() const
{
    return MultiplierValue(GetRing4());
}

double TRisistor::DigitValue(TCijferBerekening Code)
{
    switch (Code) {
    case cbBruin: return 1;
    case cbRood: return 2;
    case cbOranje: return 3;
    case cbGeel: return 4;
    case cbGroen: return 5;
    case cbBlauw: return 6;
    case cbPaars: return 7;
    case cbGrijs: return 8;
    case cbWit: return 9;
    default: return 0;  // black, silver, gold and any byte above 11
    }
}

double TRisistor::MultiplierValue(TCijferBerekening Code)
{
    switch (Code) {
    case cbZwart: return 1;
    case cbBruin: return 10;
    case cbRood: return 100;
    case cbOranje: return 1000;
    case cbGeel: return 10000;
    case cbGroen: return 100000;
    case cbBlauw: return 1000000;
    case cbPaars: return 10000000;
    case cbSilver: return 0.01;
    case cbGoud: return 0.1;
    default: return 0;  // grey, white and any byte above 11
    }
}

void TRisistor::ColourBand(TShape *Band, TCijferBerekening Code)
{
    if (auto colour = BandColour(Code))
        Band->Brush()->SetColor(*colour);
}

void TRisistor::BuildPicture()
{
    CreateParts();
    AssignShapeKinds();
    AssignSizes();
    AssignPositions();
}

void TRisistor::CreateParts()
{
    for (TShape **part : {&FLeadLeft, &FCapLeft, &FBody, &FCapRight, &FLeadRight, &FBand1, &FBand2, &FBand3, &FBand4, &FBand5}) {
        *part = new TShape(this);
        (*part)->SetParent(this);
    }
    // Leads, caps and body have no outline; the bands keep a new shape's black outline and white fill.
    for (TShape *part : {FLeadLeft, FCapLeft, FBody, FCapRight, FLeadRight})
        part->Pen()->SetStyle(psClear);
    FLeadLeft->Brush()->SetColor(clGray);
    FCapLeft->Brush()->SetColor(bodyColour);
    FBody->Brush()->SetColor(bodyColour);
    FCapRight->Brush()->SetColor(bodyColour);
    FLeadRight->Brush()->SetColor(clGray);
}

void TRisistor::AssignShapeKinds()
{
    for (TShape *part : Parts())
        part->SetShape(part == FCapLeft || part == FCapRight ? stCircle : stRectangle);
}

void TRisistor::AssignSizes()
{
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->SetHeight(partBoxes[i].height);
        parts[i]->SetWidth(partBoxes[i].width);
    }
}

void TRisistor::AssignPositions()
{
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->SetLeft(partBoxes[i].left);
        parts[i]->SetTop(partBoxes[i].top);
    }
}

std::array<TShape *, 10> TRisistor::Parts() const
{
    return {FLeadLeft, FCapLeft, FBody, FCapRight, FLeadRight, FBand1, FBand2, FBand3, FBand4, FBand5};
}
