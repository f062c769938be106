// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/panel.h"
#include "vcl/shape.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The code of a band: the colour it is painted in, and the digit or multiplier it stands for.
enum TCijferBerekening : std::uint8_t {
    cbZwart,
    cbBruin,
    cbRood,
    cbOranje,
    cbGeel,
    cbGroen,
    cbBlauw,
    cbPaars,
    cbGrijs,
    cbWit,
    cbSilver,
    cbGoud,
};

// Everything a band code means, one row per code in ordinal order.
struct TBandCode
{
    TCijferBerekening Code;
    std::string_view Ident;       // as a stored layout writes it
    std::string_view ColourName;  // in English, as a person reads the colour; translated in "colour"
    TColor Painted;               // the colour its band is painted in
    double Digit;                 // what it stands for on a digit band
    double Multiplier;            // what it stands for on the multiplier band
    std::string_view Tolerance;   // on the tolerance band, in percent; empty where the code has none
};

inline constexpr std::array<TBandCode, 12> BandCodes{{
    {cbZwart, "cbZwart", QT_TRANSLATE_NOOP("colour", "black"), clBlack, 0, 1, ""},
    {cbBruin, "cbBruin", QT_TRANSLATE_NOOP("colour", "brown"), RGBColor(193, 162, 96), 1, 10, "1"},  // 6333121
    {cbRood, "cbRood", QT_TRANSLATE_NOOP("colour", "red"), clRed, 2, 100, "2"},
    {cbOranje, "cbOranje", QT_TRANSLATE_NOOP("colour", "orange"), RGBColor(255, 128, 0), 3, 1000, ""},  // 33023
    {cbGeel, "cbGeel", QT_TRANSLATE_NOOP("colour", "yellow"), clYellow, 4, 10000, ""},
    {cbGroen, "cbGroen", QT_TRANSLATE_NOOP("colour", "green"), clGreen, 5, 100000, "0.5"},
    {cbBlauw, "cbBlauw", QT_TRANSLATE_NOOP("colour", "blue"), clBlue, 6, 1000000, "0.25"},
    // Purple, which colour codes call violet.
    {cbPaars, "cbPaars", QT_TRANSLATE_NOOP("colour", "violet"), clPurple, 7, 10000000, "0.1"},
    {cbGrijs, "cbGrijs", QT_TRANSLATE_NOOP("colour", "grey"), clSilver, 8, 0, ""},
    {cbWit, "cbWit", QT_TRANSLATE_NOOP("colour", "white"), clWhite, 9, 0, ""},
    {cbSilver, "cbSilver", QT_TRANSLATE_NOOP("colour", "silver"), clSilver, 0, 0.01, "10"},
    {cbGoud, "cbGoud", QT_TRANSLATE_NOOP("colour", "gold"), clOlive, 0, 0.1, "5"},
}};

// What a band stands for.
enum class TBandRole : std::uint8_t { Digit, Multiplier, Tolerance };

// The role of every band, 1 to 5 from the left: the one place that says which band is which.
inline constexpr std::array<TBandRole, 5> BandRoles{TBandRole::Digit, TBandRole::Digit, TBandRole::Digit,
                                                    TBandRole::Multiplier, TBandRole::Tolerance};

// The role of band Band, 1 to 5.
constexpr TBandRole BandRole(int Band)
{
    return BandRoles.at(std::size_t(Band - 1));
}

// The band that plays a role: the first that does, where several do (the digits).
constexpr int BandWith(TBandRole Role)
{
    for (std::size_t i = 0; i < BandRoles.size(); ++i)
        if (BandRoles[i] == Role)
            return int(i) + 1;
    return 0;
}

// The row of a code; nothing for a byte above 11, which means nothing.
constexpr const TBandCode *FindBandCode(TCijferBerekening Code)
{
    return Code < BandCodes.size() ? &BandCodes[Code] : nullptr;
}

template <>
struct TEnumIdents<TCijferBerekening>
{
    static constexpr auto map = [] {
        std::array<TIdentMapEntry<TCijferBerekening>, BandCodes.size()> idents{};
        for (std::size_t i = 0; i < BandCodes.size(); ++i)
            idents[i] = {BandCodes[i].Code, BandCodes[i].Ident};
        return idents;
    }();
};

// The colour a band with this code is painted in; nothing for a byte above 11.
std::optional<TColor> BandColour(TCijferBerekening Code);

// A resistor lying on its side: two leads, two round end caps, a body and five colour bands.
// It keeps the code of every band (BandRoles says what each stands for); the tolerance's is
// painted but never read.
class TRisistor : public TPanel
{
public:
    explicit TRisistor(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TCijferBerekening GetRing1() const { return FRing1; }
    TCijferBerekening GetRing2() const { return FRing2; }
    TCijferBerekening GetRing3() const { return FRing3; }
    TCijferBerekening GetRing4() const { return FRing4; }

    // Each paints its band in the code's colour, then stores the code; every call paints.
    void SetRing1(TCijferBerekening Value);
    void SetRing2(TCijferBerekening Value);
    void SetRing3(TCijferBerekening Value);
    void SetRing4(TCijferBerekening Value);
    void SetRing5(TCijferBerekening Value);

    double Digit1() const;
    double Digit2() const;
    double Digit3() const;
    double Multiplier() const;

    // The bands by number, 1 to 5 from the left, for those that name a band rather than its
    // ring: the shape of band Band (nothing for another number), and setting it through its
    // ring's setter (SetRing1 for band 1, and so on; nothing for another number).
    static constexpr int BandCount = int(BandRoles.size());
    TShape *BandShape(int Band) const;
    void SetBand(int Band, TCijferBerekening Value);

    static double DigitValue(TCijferBerekening Code);
    static double MultiplierValue(TCijferBerekening Code);
    // Fills Band with the code's colour; a code above 11 leaves it as it is.
    static void ColourBand(TShape *Band, TCijferBerekening Code);

private:
    struct TPart;
    static const std::array<TPart, 10> PartTable;

    void SetRing(TShape *Band, TCijferBerekening &Ring, TCijferBerekening Value);

    void BuildPicture();
    void CreateParts();
    void AssignShapeKinds();
    void AssignSizes();
    void AssignPositions();

    TShape *FLeadLeft = nullptr;
    TShape *FCapLeft = nullptr;
    TShape *FBody = nullptr;
    TShape *FCapRight = nullptr;
    TShape *FLeadRight = nullptr;
    TShape *FBand1 = nullptr;
    TShape *FBand2 = nullptr;
    TShape *FBand3 = nullptr;
    TShape *FBand4 = nullptr;
    TShape *FBand5 = nullptr;
    TCijferBerekening FRing1 = cbZwart;
    TCijferBerekening FRing2 = cbZwart;
    TCijferBerekening FRing3 = cbZwart;
    TCijferBerekening FRing4 = cbZwart;
    TCijferBerekening FRing5 = cbZwart;
};
