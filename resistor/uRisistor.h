#pragma once

#include "panel.h"
#include "shape.h"

#include <array>
#include <cstdint>
#include <optional>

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

template <>
struct TEnumNames<TCijferBerekening>
{
    static constexpr std::array<std::string_view, 12> names{"cbZwart", "cbBruin", "cbRood",  "cbOranje",
                                                            "cbGeel",  "cbGroen", "cbBlauw", "cbPaars",
                                                            "cbGrijs", "cbWit",   "cbSilver", "cbGoud"};
};

// The colour a band with this code is painted in; nothing for a byte above 11.
std::optional<TColor> BandColour(TCijferBerekening Code);

// A resistor lying on its side: two leads, two round end caps, a body and five colour bands.
// It keeps the code of every band; bands 1 to 3 are digits, band 4 the multiplier and band 5
// the tolerance, which is painted but never read.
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

    static double DigitValue(TCijferBerekening Code);
    static double MultiplierValue(TCijferBerekening Code);
    // Fills Band with the code's colour; a code above 11 leaves it as it is.
    static void ColourBand(TShape *Band, TCijferBerekening Code);

private:
    void BuildPicture();
    void CreateParts();
    void AssignShapeKinds();
    void AssignSizes();
    void AssignPositions();
    std::array<TShape *, 10> Parts() const;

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
