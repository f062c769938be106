// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/describe.h"

#include "calculator/siprefix.h"
#include "calculator/standardvalues.h"

#include "vcl/button.h"
#include "vcl/clipboard.h"
#include "vcl/form.h"
#include "vcl/formatsettings.h"
#include "vcl/label.h"
#include "vcl/sysutils.h"
#include "vcl/translation.h"

#include <array>
#include <vector>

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


// What a swatch's code stands for on its band: "7", "times 0.1", "5 percent".
std::string CodeMeaning(int band, const TBandCode &code)
{
    switch (BandRole(band)) {
    case TBandRole::Digit:
        return FloatToStr(code.Digit);
    case TBandRole::Multiplier:
        return Arg(Translate("swatch", "times %1", "a multiplier"), {FloatToStr(code.Multiplier)});
    case TBandRole::Tolerance:
        break;
    }
    std::string tolerance(code.Tolerance);
    const auto dot = tolerance.find('.');
    if (dot != std::string::npos)
        tolerance.replace(dot, 1, FormatSettings.DecimalSeparator);
    // The word follows the number as the language has it ("5 процентов"), a fraction told apart
    // as for ohms: its count is its whole part.
    const int count = CountOf(code.Tolerance, ".");
    const std::string words = dot == std::string::npos
                                  ? Translate("swatch", "%1 percent", "a whole number of percent", count)
                                  : Translate("swatch", "%1 percent", "a tolerance with decimals; the count is its whole part", count);
    return Arg(words, {tolerance});
}

// The tooltip: "Violet, 7 — second digit".
std::string SwatchHint(int band, TCijferBerekening code)
{
    //: A swatch's tooltip: its colour, what it stands for, its band.
    return Arg(Translate("swatch", "%1, %2 — %3"),
               {UpperCaseFirst(NameOf(BandCodes[code])), CodeMeaning(band, BandCodes[code]), BandMeaning(band)});
}

// The accessible name, unique in the window and saying its band first, so that a screen
// reader's review of a row of swatches tells them apart: "second digit, violet, 7".
std::string SwatchAccessibleName(int band, TCijferBerekening code)
{
    //: A swatch's name for screen readers: its band, its colour, what it stands for.
    return Arg(Translate("swatch", "%1, %2, %3"), {BandMeaning(band), NameOf(BandCodes[code]), CodeMeaning(band, BandCodes[code])});
}

// A band's code: from its ring where it can be read; from its paint on the tolerance band, whose
// ring the resistor only writes (it paints the band and keeps no code to read back). Grey and
// silver share a paint; only silver is a tolerance. Nothing for a paint no code has.
const TBandCode *BandCodeOf(const TRisistor &resistor, int band)
{
    const TCijferBerekening codes[] = {resistor.GetRing1(), resistor.GetRing2(), resistor.GetRing3(), resistor.GetRing4()};
    if (BandRole(band) != TBandRole::Tolerance)
        if (const TBandCode *code = FindBandCode(codes[band - 1]))
            return code;
    const TColor paint = resistor.BandShape(band)->Brush()->Color();
    const TBandCode *match = nullptr;
    for (const TBandCode &code : BandCodes)
        if (code.Painted == paint && (!match || (match->Tolerance.empty() && !code.Tolerance.empty())))
            match = &code;
    return match;
}

std::string BandColourName(const TRisistor &resistor, int band)
{
    const TBandCode *code = BandCodeOf(resistor, band);
    return code ? NameOf(*code) : Translate("colour", "unknown");
}

// The tolerance its band shows, "5 percent"; empty while it shows none (white, as at start).
std::string ToleranceShown(const TRisistor &resistor)
{
    const int band = BandWith(TBandRole::Tolerance);
    const TBandCode *code = BandCodeOf(resistor, band);
    return code && !code->Tolerance.empty() ? CodeMeaning(band, *code) : std::string();
}


std::string TypingHint()
{
    return Translate("entry", "Typing a value or colours sets the bands.");
}

// The result's tooltip: the value with its prefix and tolerance, what it is among the standard
// values, and how to type one.
std::string ResultHint(const TLabel &result, const TRisistor &resistor)
{
    const std::string &shown = result.Caption();
    if (shown.empty())
        return TypingHint();
    const std::string separator = FormatSettings.DecimalSeparator;
    const std::string tolerance = ToleranceShown(resistor);
    std::string value = WithSiPrefix(shown, separator);
    if (!tolerance.empty())
        value = Arg(Translate("result", "%1, %2"), {value, tolerance});
    std::string lines = value;
    if (const std::string note = StandardValueNote(shown, separator); !note.empty())
        lines += "\n" + UpperCaseFirst(note);
    return lines + "\n" + TypingHint();
}

std::string BandList(const TRisistor &resistor)
{
    std::vector<std::string> colours;
    for (int band = 1; band <= TRisistor::BandCount; ++band)
        colours.push_back(BandColourName(resistor, band));
    return Said(colours);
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
    // Setting a band is confirmed to those who cannot see it: "first digit yellow".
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
    //: A band just set, said to screen readers: the band, its colour ("first digit yellow").
    return Arg(Translate("swatch", "%1 %2"), {BandMeaning(Band), ColourName(Code)});
}

void DescribeResistor(TRisistor &Resistor)
{
    TRisistor *resistor = &Resistor;
    resistor->SetAccessibleRole(arGraphic);
    resistor->SetAccessibleName([resistor] { return Arg(Translate("resistor", "resistor, %1"), {BandList(*resistor)}); });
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

void DescribeCalculate(TButton &Button, TLabel &Result, const TRisistor &Resistor)
{
    Button.SetHint(TypingHint);
    // Each calculation is spoken, the same result again too, with the focus left where it is.
    Button.OnClick = [calculate = Button.OnClick, &Button, &Result, &Resistor](TObject *Sender) {
        if (calculate)
            calculate(Sender);
        Button.Announce(ResultAnnouncement(Result.Caption(), Resistor));
    };
}

void DescribeResult(TForm &Form, TLabel &Result, TLabel &Unit, const TRisistor &Resistor)
{
    TLabel *result = &Result;
    result->SetAccessibleName([result] { return InOhms(result->Caption(), FormatSettings.DecimalSeparator); });
    result->SetHint([result, &Resistor] { return ResultHint(*result, Resistor); });
    result->SetAccessibleDescription([result] { return StandardValueNote(result->Caption(), FormatSettings.DecimalSeparator); });
    // The result's name says its unit: the sign beside it would only say it twice.
    Unit.SetAccessibleRole(arHidden);
    // Copying operates no control and changes nothing in the window.
    Form.OnCopy = [result](TObject *) {
        if (!result->Caption().empty())
            SetClipboardText(result->Caption() + " \u03A9");
    };
}

std::string ResultAnnouncement(const std::string &Shown, const TRisistor &Resistor)
{
    const std::string separator = FormatSettings.DecimalSeparator;
    return Said({InOhms(Shown, separator), ToleranceShown(Resistor), SpokenStandardValueNote(Shown, separator)});
}

std::string Said(const std::vector<std::string> &Items)
{
    std::string said;
    for (const std::string &item : Items)
        if (!item.empty())
            //: Items said one after another: a result's ("4700 ohms, 5 percent"), the bands' colours.
            said = said.empty() ? item : Arg(Translate("result", "%1, %2"), {said, item});
    return said;
}
