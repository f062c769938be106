// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/valueentry.h"

#include "calculator/describe.h"
#include "calculator/form1.h"
#include "calculator/typedvalue.h"
#include "vcl/edit.h"
#include "vcl/formatsettings.h"
#include "vcl/translation.h"

#include <string>

namespace {

// The entry lies over the result line and its omega sign, a margin round the line's text; the
// message below the resistor, where the window is empty, down to the digits' captions and
// wrapped before the multiplier column, so that neither "Calculate" nor a swatch covers it.
// Both are placed in the layout's coordinates and fitted to the machine's as the layout was.
constexpr int margin = 4;
constexpr int entryWidth = 150, entryHeight = 32;
constexpr int belowResistor = 3;
constexpr int messageFontHeight = 13;

TRect EntryBox(const TForm1 &form)
{
    const TRect line = form.Label48->LayoutBounds();
    return {line.Left - margin, line.Top - margin, line.Left - margin + entryWidth, line.Top - margin + entryHeight};
}

TRect MessageBox(const TForm1 &form)
{
    const TRect resistor = form.Risistor1->LayoutBounds();
    return {resistor.Left, resistor.Bottom + belowResistor, form.Shape40->LayoutBounds().Left - margin,
            form.Lbl1cijfer->LayoutBounds().Top - margin};
}

// Far more than any value or five colours take: what is typed stays small.
constexpr std::size_t maxTyped = 200;

class TValueEntry : public TComponent
{
public:
    explicit TValueEntry(TForm1 &form);

private:
    void Make();
    bool KeyPressed(const TKey &key);
    void Type(const std::string &text);
    void Apply();
    void SetColours(const TColourBands &bands);
    void Close();
    void Show(const std::string &message);
    void HideMessage();

    TForm1 &FForm;
    TEdit *FEdit = nullptr;
    TLabel *FMessage = nullptr;
};

// The text without its last character, which may be of several bytes ("±", "Ω").
std::string WithoutLastCharacter(std::string text)
{
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    return text;
}

// The bands typed colours set, as confirmed: "black, yellow, violet, red, gold", and how they
// were read where that is not as typed.
std::string ColoursConfirmation(const TColourBands &bands)
{
    std::vector<std::string> colours;
    for (const TCijferBerekening code : bands.Codes)
        colours.push_back(ColourName(code));
    if (bands.Tolerance)
        colours.push_back(ColourName(*bands.Tolerance));
    std::string list = Said(colours);
    if (bands.Reversed)
        //: Typed colours that were read from the other end: the bands set, then how they were read.
        list = Arg(Translate("entry", "%1, read from the other end"), {list});
    if (!bands.Tolerance)
        //: Three typed colours: the bands set; the tolerance band keeps its colour.
        list = Arg(Translate("entry", "%1, the tolerance band left as it was"), {list});
    return list;
}

TValueEntry::TValueEntry(TForm1 &form) : TComponent(&form), FForm(form)
{
    form.OnKeyPreview = [this](TObject *, const TKey &key) { return KeyPressed(key); };
    form.OnMousePreview = [this](TObject *) {
        if (!FEdit || !FEdit->Visible())
            HideMessage();
    };
    form.OnDeactivate = [this](TObject *) { Close(); };
}

// Made when first wanted: a start-up that types nothing pays nothing for it.
void TValueEntry::Make()
{
    FEdit = new TEdit(this);
    FEdit->SetVisible(false);
    FEdit->SetParent(&FForm);
    const TRect entryBox = EntryBox(FForm);
    FEdit->SetBounds(entryBox.Left, entryBox.Top, entryBox.Width(), entryBox.Height());
    FEdit->SetAccessibleLabel(Translate("entry", "value or colours to set the bands"));
    FForm.FitToLayout(*FEdit);

    FMessage = new TLabel(this);
    FMessage->SetVisible(false);
    FMessage->SetParent(&FForm);
    const TRect messageBox = MessageBox(FForm);
    FMessage->SetBounds(messageBox.Left, messageBox.Top, messageBox.Width(), messageBox.Height());
    FMessage->SetWordWrap(true);
    FMessage->Font()->SetHeight(messageFontHeight);
    FForm.FitToLayout(*FMessage);
}

// While the entry is closed only a key that prints is taken, so that Enter and Space press
// "Calculate" as ever; while it is open every key is the entry's.
bool TValueEntry::KeyPressed(const TKey &key)
{
    if (!FEdit || !FEdit->Visible()) {
        HideMessage();
        if (key.Kind != kkText || !CanBeginValue(key.Text))
            return false;
        if (!FEdit)
            Make();
        FEdit->SetText(key.Text);
        FEdit->SetVisible(true);
        FEdit->Announce(Translate("entry", "entry for a value or colours, Enter sets the bands"));
        return true;
    }
    switch (key.Kind) {
    case kkEnter: Apply(); break;
    case kkEscape: Close(); break;
    case kkBackspace: Type(WithoutLastCharacter(FEdit->Text())); break;
    case kkText:
        if (FEdit->Text().size() + key.Text.size() <= maxTyped)
            Type(FEdit->Text() + key.Text);
        break;
    }
    return true;
}

void TValueEntry::Type(const std::string &text)
{
    FEdit->SetText(text);
    HideMessage();
}

void TValueEntry::Apply()
{
    const TTypedValue value = ReadTypedValue(FEdit->Text(), ReadingRules());
    if (const auto *refusal = std::get_if<TRefusal>(&value)) {
        Show(refusal->Reason);
        FEdit->Announce(refusal->Reason);
        return;
    }
    Close();
    TRisistor &resistor = *FForm.Risistor1;
    if (const auto *tolerance = std::get_if<TToleranceBand>(&value)) {
        resistor.SetBand(BandWith(TBandRole::Tolerance), tolerance->Code);
        FForm.Button1->Announce(BandConfirmation(BandWith(TBandRole::Tolerance), tolerance->Code));
        return;
    }
    if (const auto *colours = std::get_if<TColourBands>(&value))
        return SetColours(*colours);
    const auto &codes = std::get<TResistanceBands>(value).Codes;
    std::vector<std::string> colours;
    for (int band = 1; band <= int(codes.size()); ++band) {
        resistor.SetBand(band, codes[band - 1]);
        colours.push_back(ColourName(codes[band - 1]));
    }
    FForm.Button1->Announce(Said(colours));
    FForm.Button1->Click();
}

// Colours are confirmed where they can be seen as well as heard: they may have been read
// otherwise than typed.
void TValueEntry::SetColours(const TColourBands &bands)
{
    TRisistor &resistor = *FForm.Risistor1;
    for (int band = 1; band <= int(bands.Codes.size()); ++band)
        resistor.SetBand(band, bands.Codes[band - 1]);
    if (bands.Tolerance)
        resistor.SetBand(BandWith(TBandRole::Tolerance), *bands.Tolerance);
    const std::string confirmation = ColoursConfirmation(bands);
    FForm.Button1->Announce(confirmation);
    FForm.Button1->Click();
    //: Typed colours confirmed below the resistor: the bands set, then the result.
    Show(Arg(Translate("entry", "%1, %2"), {confirmation, InOhms(FForm.Label48->Caption(), FormatSettings.DecimalSeparator)}));
}

void TValueEntry::Close()
{
    if (!FEdit)
        return;
    FEdit->SetVisible(false);
    HideMessage();
}

void TValueEntry::Show(const std::string &message)
{
    FMessage->SetCaption(message);
    FMessage->SetVisible(true);
}

void TValueEntry::HideMessage()
{
    if (FMessage)
        FMessage->SetVisible(false);
}

} // namespace

TReadingRules ReadingRules()
{
    TReadingRules rules{FormatSettings.DecimalSeparator, FormatSettings.ThousandSeparator, {}};
    for (const TSwatch &swatch : Swatches)
        rules.Offered[swatch.Band - 1].push_back(swatch.Code);
    return rules;
}

void AttachValueEntry(TForm1 &Form)
{
    new TValueEntry(Form);
}
