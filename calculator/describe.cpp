#include "calculator/describe.h"

#include "calculator/standardvalues.h"

#include "vcl/button.h"
#include "vcl/clipboard.h"
#include "vcl/form.h"
#include "vcl/formatsettings.h"
#include "vcl/label.h"
#include "vcl/sysutils.h"
#include "vcl/translation.h"

#include <array>

namespace {

constexpr std::array<const char *, TRisistor::BandCount> bandMeanings{
    QT_TRANSLATE_NOOP("band", "first digit"), QT_TRANSLATE_NOOP("band", "second digit"),
    QT_TRANSLATE_NOOP("band", "third digit"), QT_TRANSLATE_NOOP("band", "multiplier"),
    QT_TRANSLATE_NOOP("band", "tolerance")};

std::string BandMeaning(int band)
{
    return Translate("band", bandMeanings.at(band - 1));
}

std::string NameOf(const TBandCode &code)
{
    return Translate("colour", code.ColourName.data());
}

std::string Capitalised(std::string_view text)
{
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] = char(result[0] - 'a' + 'A');
    return result;
}

// What a swatch's code stands for on its band: "7", "times 0.1", "5 percent".
std::string CodeMeaning(int band, const TBandCode &code)
{
    if (band <= 3)
        return FloatToStr(code.Digit);
    if (band == 4)
        return Arg(Translate("swatch", "times %1", "a multiplier"), {FloatToStr(code.Multiplier)});
    std::string tolerance(code.Tolerance);
    if (const auto dot = tolerance.find('.'); dot != std::string::npos)
        tolerance.replace(dot, 1, FormatSettings.DecimalSeparator);
    return Arg(Translate("swatch", "%1 percent", "a tolerance"), {tolerance});
}

// The tooltip: "Violet, 7 — second digit".
std::string SwatchHint(int band, TCijferBerekening code)
{
    //: A swatch's tooltip: its colour, what it stands for, its band.
    return Arg(Translate("swatch", "%1, %2 — %3"),
               {Capitalised(NameOf(BandCodes[code])), CodeMeaning(band, BandCodes[code]), BandMeaning(band)});
}

// The accessible name, unique in the window and saying its band first, so that a screen
// reader's review of a row of swatches tells them apart: "second digit, violet, 7".
std::string SwatchAccessibleName(int band, TCijferBerekening code)
{
    //: A swatch's name for screen readers: its band, its colour, what it stands for.
    return Arg(Translate("swatch", "%1, %2, %3"), {BandMeaning(band), NameOf(BandCodes[code]), CodeMeaning(band, BandCodes[code])});
}

// A band's colour as a person names it: from its code where it can be read, from its paint where
// not (band 5). Grey and silver share a paint; on band 5 only silver can be set.
std::string BandColourName(const TRisistor &resistor, int band)
{
    const TCijferBerekening codes[4] = {resistor.GetRing1(), resistor.GetRing2(), resistor.GetRing3(), resistor.GetRing4()};
    if (band <= 4)
        if (const TBandCode *code = FindBandCode(codes[band - 1]))
            return NameOf(*code);
    const TColor paint = resistor.BandShape(band)->Brush()->Color();
    const TBandCode *match = nullptr;
    for (const TBandCode &code : BandCodes)
        if (code.Painted == paint && (!match || (match->Tolerance.empty() && !code.Tolerance.empty())))
            match = &code;
    return match ? NameOf(*match) : Translate("colour", "unknown");
}

std::string BandList(const TRisistor &resistor)
{
    std::string list;
    for (int band = 1; band <= TRisistor::BandCount; ++band)
        list += (band > 1 ? ", " : "") + BandColourName(resistor, band);
    return list;
}

// The result as a sentence: "4700 ohms", "1 ohm". The unit's form follows the number as the
// language has it; a fraction is told apart, since English counts "1.5 ohms" while French counts
// "1,5 ohm", so the count is its whole part there.
std::string InOhms(const std::string &shown)
{
    if (shown.empty())
        return {};
    const std::size_t separator = shown.find(FormatSettings.DecimalSeparator);
    const std::string whole = shown.substr(0, separator);
    const int count = whole.size() > 9 ? 1000000000 : std::stoi("0" + whole);
    if (separator == std::string::npos)
        return Arg(Translate("result", "%1 ohms", "a whole number of ohms", count), {shown});
    return Arg(Translate("result", "%1 ohms", "a number of ohms with decimals; the count is its whole part", count), {shown});
}

} // namespace

void DescribeSwatch(TShape &Swatch, TLabel &Caption, int Band, TCijferBerekening Code)
{
    const std::string meaning = BandMeaning(Band);
    Swatch.SetAccessibleRole(arPushButton);
    Swatch.SetAccessibleName([Band, Code] { return SwatchAccessibleName(Band, Code); });
    Swatch.SetAccessibleDescription([meaning] { return meaning; });
    const TTextSource hint = [Band, Code] { return SwatchHint(Band, Code); };
    Swatch.SetHint(hint);
    // The caption is part of its swatch: no second button for the same thing.
    Caption.SetAccessibleRole(arHidden);
    Caption.SetHint(hint);
    // Setting a band is confirmed to those who cannot see it: "first digit: yellow".
    const std::string confirmation = BandConfirmation(Band, Code);
    for (TControl *control : {static_cast<TControl *>(&Swatch), static_cast<TControl *>(&Caption)})
        control->OnMouseUp = [setBand = control->OnMouseUp, &Swatch, confirmation](TObject *Sender, TMouseButton Button,
                                                                                  TShiftState Shift, int X, int Y) {
            if (setBand)
                setBand(Sender, Button, Shift, X, Y);
            Swatch.Announce(confirmation);
        };
    // Its background is the swatch's fixed colour, so its text is fixed too: black, as the
    // default theme shows it, and not the theme's text colour.
    if (Caption.Font()->Color() == clWindowText)
        Caption.Font()->SetColor(clBlack);
}

std::string ColourName(TCijferBerekening Code)
{
    return NameOf(BandCodes.at(Code));
}

std::string BandConfirmation(int Band, TCijferBerekening Code)
{
    //: A band just set, said to screen readers: the band, its colour.
    return Arg(Translate("swatch", "%1: %2"), {BandMeaning(Band), ColourName(Code)});
}

void DescribeResistor(TRisistor &Resistor)
{
    TRisistor *resistor = &Resistor;
    resistor->SetAccessibleRole(arGraphic);
    resistor->SetAccessibleName([resistor] { return Arg(Translate("resistor", "resistor: %1"), {BandList(*resistor)}); });
    resistor->SetAccessibleDescription([resistor] { return BandList(*resistor); });
    resistor->SetHint([resistor] { return BandList(*resistor); });
    // A band's paint changes with its code: tell assistive technology the bands changed.
    for (int band = 1; band <= TRisistor::BandCount; ++band) {
        TBrush *brush = resistor->BandShape(band)->Brush();
        brush->OnChange = [repaint = brush->OnChange, resistor] {
            repaint();
            resistor->AccessibleChanged();
        };
    }
}

void DescribeCalculate(TButton &Button, TLabel &Result)
{
    // Each calculation is spoken, the same result again too, with the focus left where it is.
    Button.OnClick = [calculate = Button.OnClick, &Button, &Result](TObject *Sender) {
        if (calculate)
            calculate(Sender);
        Button.Announce(Result.AccessibleName());
    };
}

void DescribeResult(TForm &Form, TLabel &Result)
{
    TLabel *result = &Result;
    result->SetAccessibleName([result] { return InOhms(result->Caption()); });
    result->SetHint([result] { return WithSiPrefix(result->Caption(), FormatSettings.DecimalSeparator); });
    result->SetAccessibleDescription([result] { return StandardValueNote(result->Caption(), FormatSettings.DecimalSeparator); });
    // Copying operates no control and changes nothing in the window.
    Form.OnCopy = [result](TObject *) {
        if (!result->Caption().empty())
            SetClipboardText(result->Caption() + " \u03A9");
    };
}

std::string WithSiPrefix(std::string_view Shown, std::string_view Separator)
{
    if (Shown.empty())
        return {};
    // The digits of the text and the power of ten of its last one.
    const auto point = Shown.find(Separator);
    std::string digits(Shown.substr(0, point));
    int lastPower = 0;
    if (point != std::string_view::npos) {
        const std::string_view fraction = Shown.substr(point + Separator.size());
        digits += fraction;
        lastPower = -int(fraction.size());
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));  // keep one digit
    if (digits == "0")
        return "0 \u03A9";
    const int firstPower = lastPower + int(digits.size()) - 1;
    struct TPrefix { int power; const char *name; };
    static constexpr TPrefix prefixes[] = {{9, "G"}, {6, "M"}, {3, "k"}, {0, ""}, {-3, "m"}};
    const TPrefix *prefix = &prefixes[4];
    for (const TPrefix &p : prefixes)
        if (firstPower >= p.power) {
            prefix = &p;
            break;
        }
    // Place the separator after the digit of power prefix->power, padding with zeros as needed.
    const int shift = lastPower - prefix->power;  // power of the last digit, relative to the prefix
    std::string whole, fraction;
    if (shift >= 0) {
        whole = digits + std::string(shift, '0');
    } else if (-shift >= int(digits.size())) {
        whole = "0";
        fraction = std::string(-shift - digits.size(), '0') + digits;
    } else {
        whole = digits.substr(0, digits.size() + shift);
        fraction = digits.substr(digits.size() + shift);
    }
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return whole + (fraction.empty() ? "" : std::string(Separator) + fraction) + " " + prefix->name + "\u03A9";
}
