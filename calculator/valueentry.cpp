#include "calculator/valueentry.h"

#include "calculator/describe.h"
#include "calculator/form1.h"
#include "calculator/typedvalue.h"
#include "vcl/edit.h"
#include "vcl/formatsettings.h"
#include "vcl/translation.h"

#include <string>
#include <vector>

namespace {

// In the window's coordinates as laid out: over the result line and its omega sign, and the
// reason below the resistor, where the window is empty.
constexpr TRect entryBox{368, 48, 518, 80};
constexpr TPoint reasonPlace{68, 108};
constexpr int reasonFontHeight = 13;

class TValueEntry : public TComponent
{
public:
    explicit TValueEntry(TForm1 &form);

private:
    void Make();
    bool KeyPressed(const TKey &key);
    void Type(const std::string &text);
    void Apply();
    void Close();
    void SayWhy(const std::string &reason);

    TForm1 &FForm;
    TEdit *FEdit = nullptr;
    TLabel *FReason = nullptr;
};

// The tolerances the palette offers: what a typed tolerance may be.
std::vector<TCijferBerekening> ToleranceCodes()
{
    std::vector<TCijferBerekening> codes;
    for (const TSwatch &swatch : Swatches)
        if (swatch.Band == TRisistor::BandCount)
            codes.push_back(swatch.Code);
    return codes;
}

// The text without its last character, which may be of several bytes ("±", "Ω").
std::string WithoutLastCharacter(std::string text)
{
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    return text;
}

TValueEntry::TValueEntry(TForm1 &form) : TComponent(&form), FForm(form)
{
    form.OnKeyPreview = [this](TObject *, const TKey &key) { return KeyPressed(key); };
    form.OnDeactivate = [this](TObject *) { Close(); };
}

// Made when first wanted: a start-up that types nothing pays nothing for it.
void TValueEntry::Make()
{
    FEdit = new TEdit(this);
    FEdit->SetVisible(false);
    FEdit->SetParent(&FForm);
    FEdit->SetBounds(entryBox.Left, entryBox.Top, entryBox.Width(), entryBox.Height());
    FEdit->SetAccessibleLabel(Translate("entry", "value to set the bands"));
    FForm.FitToLayout(*FEdit);

    FReason = new TLabel(this);
    FReason->SetVisible(false);
    FReason->SetParent(&FForm);
    FReason->SetLeft(reasonPlace.X);
    FReason->SetTop(reasonPlace.Y);
    FReason->Font()->SetHeight(reasonFontHeight);
    FForm.FitToLayout(*FReason);
}

// While the entry is closed only a key that can begin a value is taken, so that Enter and Space
// press "Calculate" as ever; while it is open every key is the entry's.
bool TValueEntry::KeyPressed(const TKey &key)
{
    if (!FEdit || !FEdit->Visible()) {
        if (key.Kind != kkText || !CanBeginValue(key.Text, FormatSettings.DecimalSeparator))
            return false;
        if (!FEdit)
            Make();
        FEdit->SetText(key.Text);
        FEdit->SetVisible(true);
        FEdit->Announce(Translate("entry", "value entry, Enter sets the bands"));
        return true;
    }
    switch (key.Kind) {
    case kkEnter: Apply(); break;
    case kkEscape: Close(); break;
    case kkBackspace: Type(WithoutLastCharacter(FEdit->Text())); break;
    case kkText: Type(FEdit->Text() + key.Text); break;
    }
    return true;
}

void TValueEntry::Type(const std::string &text)
{
    FEdit->SetText(text);
    FReason->SetVisible(false);
}

void TValueEntry::Apply()
{
    const std::vector<TCijferBerekening> tolerances = ToleranceCodes();
    const TTypedValue value = ReadTypedValue(FEdit->Text(), FormatSettings.DecimalSeparator, tolerances);
    if (const auto *refusal = std::get_if<TRefusal>(&value))
        return SayWhy(refusal->Reason);
    Close();
    TRisistor &resistor = *FForm.Risistor1;
    if (const auto *tolerance = std::get_if<TToleranceBand>(&value)) {
        resistor.SetBand(TRisistor::BandCount, tolerance->Code);
        FForm.Button1->Announce(BandConfirmation(TRisistor::BandCount, tolerance->Code));
        return;
    }
    const auto &codes = std::get<TResistanceBands>(value).Codes;
    std::string colours;
    for (int band = 1; band <= int(codes.size()); ++band) {
        resistor.SetBand(band, codes[band - 1]);
        colours += (band > 1 ? ", " : "") + ColourName(codes[band - 1]);
    }
    FForm.Button1->Announce(colours);
    FForm.Button1->Click();
}

void TValueEntry::Close()
{
    if (!FEdit)
        return;
    FEdit->SetVisible(false);
    FReason->SetVisible(false);
}

void TValueEntry::SayWhy(const std::string &reason)
{
    FReason->SetCaption(reason);
    FReason->SetVisible(true);
    FEdit->Announce(reason);
}

} // namespace

void AttachValueEntry(TForm1 &Form)
{
    new TValueEntry(Form);
}
