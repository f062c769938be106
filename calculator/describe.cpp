#include "calculator/describe.h"

#include "calculator/form1.h"
#include "vcl/clipboard.h"
#include "vcl/formatsettings.h"
#include "vcl/sysutils.h"

#include <array>

namespace {

// Every swatch, the caption label that is part of it, the band it sets and the code it sets
// there: what its mouse-up handler does, as a person would name it.
struct TSwatch
{
    const char *Shape;
    const char *Caption;
    int Band;
    TCijferBerekening Code;
};

constexpr std::array<TSwatch, 44> swatches{{
    {"blok1", "Label1", 1, cbZwart},
    {"blok2", "Label2", 1, cbBruin},
    {"blok3", "Label3", 1, cbRood},
    {"blok4", "Label4", 1, cbOranje},
    {"blok5", "Label5", 1, cbGeel},
    {"blok6", "Label6", 1, cbGroen},
    {"blok7", "Label7", 1, cbBlauw},
    {"blok8", "Label8", 1, cbPaars},
    {"blok9", "Label9", 1, cbGrijs},
    {"blok10", "Label37", 1, cbWit},
    {"blok11", "Label10", 2, cbZwart},
    {"blok12", "Label11", 2, cbBruin},
    {"blok13", "Label12", 2, cbRood},
    {"blok14", "Label13", 2, cbOranje},
    {"blok15", "Label14", 2, cbGeel},
    {"blok16", "Label15", 2, cbGroen},
    {"blok17", "Label16", 2, cbBlauw},
    {"blok18", "Label17", 2, cbPaars},
    {"blok19", "Label18", 2, cbGrijs},
    {"blok20", "Label19", 2, cbWit},
    {"blok21", "Label20", 3, cbZwart},
    {"blok22", "Label21", 3, cbBruin},
    {"blok23", "Label22", 3, cbRood},
    {"blok24", "Label23", 3, cbOranje},
    {"blok25", "Label24", 3, cbGeel},
    {"blok26", "Label25", 3, cbGroen},
    {"blok27", "Label26", 3, cbBlauw},
    {"blok28", "Label27", 3, cbPaars},
    {"blok29", "Label38", 3, cbGrijs},
    {"blok30", "Label39", 3, cbWit},
    {"Shape40", "lbloms1", 4, cbSilver},
    {"Shape41", "Label29", 4, cbGoud},
    {"Shape42", "Label46", 4, cbZwart},
    {"Shape43", "Label31", 4, cbBruin},
    {"Shape44", "Label32", 4, cbRood},
    {"Shape45", "Label33", 4, cbOranje},
    {"Shape46", "Label34", 4, cbGeel},
    {"Shape47", "Label35", 4, cbGroen},
    {"Shape48", "Label36", 4, cbBlauw},
    {"Shape60", "Label40", 4, cbPaars},
    {"Shape61", "Label28", 5, cbSilver},
    {"Shape63", "Label41", 5, cbGoud},
    {"Shape62", "Label42", 5, cbBruin},
    {"Shape64", "Label43", 5, cbRood},
}};

constexpr std::array<const char *, 5> bandMeanings{"first digit", "second digit", "third digit", "multiplier", "tolerance"};

std::string Capitalised(std::string_view text)
{
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] = char(result[0] - 'a' + 'A');
    return result;
}

// "Violet, 7", "Gold, times 0.1", "Gold, 5 percent".
std::string SwatchName(const TSwatch &swatch)
{
    const TBandCode &code = BandCodes[swatch.Code];
    const std::string colour = Capitalised(code.ColourName);
    if (swatch.Band <= 3)
        return colour + ", " + FloatToStr(code.Digit);
    if (swatch.Band == 4)
        return colour + ", times " + FloatToStr(code.Multiplier);
    std::string tolerance(code.Tolerance);
    if (const auto dot = tolerance.find('.'); dot != std::string::npos)
        tolerance.replace(dot, 1, FormatSettings.DecimalSeparator);
    return colour + ", " + tolerance + " percent";
}

// A band's colour as a person names it: from its code where it can be read, from its paint where
// not (band 5). Grey and silver share a paint; on band 5 only silver can be set.
std::string BandColourName(const TRisistor &resistor, int band)
{
    const TCijferBerekening codes[4] = {resistor.GetRing1(), resistor.GetRing2(), resistor.GetRing3(), resistor.GetRing4()};
    if (band <= 4)
        if (const TBandCode *code = FindBandCode(codes[band - 1]))
            return std::string(code->ColourName);
    const auto *shape = dynamic_cast<const TShape *>(resistor.Controls(4 + band));
    const TBandCode *match = nullptr;
    for (const TBandCode &code : BandCodes)
        if (shape && code.Painted == shape->Brush()->Color() && (!match || (match->Tolerance.empty() && !code.Tolerance.empty())))
            match = &code;
    return match ? std::string(match->ColourName) : "unknown";
}

std::string BandList(const TRisistor &resistor)
{
    std::string list;
    for (int band = 1; band <= 5; ++band)
        list += (band > 1 ? ", " : "") + BandColourName(resistor, band);
    return list;
}

void DescribeSwatches(TForm1 &form)
{
    for (const TSwatch &swatch : swatches) {
        auto *shape = dynamic_cast<TShape *>(form.FindComponent(swatch.Shape));
        auto *caption = dynamic_cast<TLabel *>(form.FindComponent(swatch.Caption));
        const std::string meaning = bandMeanings[swatch.Band - 1];
        shape->SetAccessibleRole(arPushButton);
        shape->SetAccessibleName([swatch] { return SwatchName(swatch); });
        shape->SetAccessibleDescription([meaning] { return meaning; });
        const TTextSource hint = [swatch, meaning] { return SwatchName(swatch) + " \u2014 " + meaning; };
        shape->SetHint(hint);
        // The caption is part of its swatch: no second button for the same thing.
        caption->SetAccessibleRole(arHidden);
        caption->SetHint(hint);
        // Its background is the swatch's fixed colour, so its text is fixed too: black, as the
        // default theme shows it, and not the theme's text colour.
        if (caption->Font()->Color() == clWindowText)
            caption->Font()->SetColor(clBlack);
    }
}

void DescribeResistor(TForm1 &form)
{
    TRisistor *resistor = form.Risistor1;
    resistor->SetAccessibleRole(arGraphic);
    resistor->SetAccessibleName([] { return std::string("Resistor"); });
    resistor->SetAccessibleDescription([resistor] { return BandList(*resistor); });
    resistor->SetHint([resistor] { return BandList(*resistor); });
    // A band's paint changes with its code: tell assistive technology the bands changed.
    for (int band = 1; band <= 5; ++band)
        if (auto *shape = dynamic_cast<TShape *>(resistor->Controls(4 + band))) {
            TBrush *brush = shape->Brush();
            brush->OnChange = [repaint = brush->OnChange, resistor] {
                repaint();
                resistor->AccessibleChanged();
            };
        }
}

void DescribeResult(TForm1 &form)
{
    TLabel *result = form.Label48;
    result->SetAccessibleName([result] { return result->Caption().empty() ? std::string() : result->Caption() + " ohms"; });
    result->SetHint([result] { return WithSiPrefix(result->Caption(), FormatSettings.DecimalSeparator); });
    // Copying operates no control and changes nothing in the window.
    form.OnCopy = [result](TObject *) {
        if (!result->Caption().empty())
            SetClipboardText(result->Caption() + " \u03A9");
    };
}

} // namespace

void DescribeForm1(TForm1 &Form)
{
    DescribeSwatches(Form);
    DescribeResistor(Form);
    DescribeResult(Form);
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
