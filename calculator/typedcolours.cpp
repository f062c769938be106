// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/typedcolours.h"

#include "calculator/describe.h"
#include "vcl/sysutils.h"
#include "vcl/translation.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

namespace {

// The names a typed colour is read by beside the one the window shows, in English and, as
// translated, in the user's language; and its two-letter code of IEC 60757.
struct TColourWords
{
    TCijferBerekening Code;
    std::string_view Letters;
    const char *Names;
};

constexpr std::array<TColourWords, 12> colourWords{{
    //: The names of a colour a user may type, separated by spaces: the usual name, then others.
    {cbZwart, "BK", QT_TRANSLATE_NOOP("typed colour", "black")},
    {cbBruin, "BN", QT_TRANSLATE_NOOP("typed colour", "brown")},
    {cbRood, "RD", QT_TRANSLATE_NOOP("typed colour", "red")},
    {cbOranje, "OG", QT_TRANSLATE_NOOP("typed colour", "orange")},
    {cbGeel, "YE", QT_TRANSLATE_NOOP("typed colour", "yellow")},
    {cbGroen, "GN", QT_TRANSLATE_NOOP("typed colour", "green")},
    {cbBlauw, "BU", QT_TRANSLATE_NOOP("typed colour", "blue")},
    {cbPaars, "VT", QT_TRANSLATE_NOOP("typed colour", "violet purple")},
    {cbGrijs, "GY", QT_TRANSLATE_NOOP("typed colour", "grey gray")},
    {cbWit, "WH", QT_TRANSLATE_NOOP("typed colour", "white")},
    {cbGoud, "GD", QT_TRANSLATE_NOOP("typed colour", "gold")},
    {cbSilver, "SR", QT_TRANSLATE_NOOP("typed colour", "silver")},
}};

std::vector<std::string> Words(std::string_view text, std::string_view separators)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Chinese and Japanese typing separate a list with marks of their own: 、，・ and the wide space.
constexpr std::array<std::string_view, 4> wideSeparators{"\u3001", "\uFF0C", "\u30FB", "\u3000"};

std::string WithPlainSeparators(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const auto separator = std::find_if(wideSeparators.begin(), wideSeparators.end(),
                                            [&](std::string_view mark) { return text.substr(at).starts_with(mark); });
        if (separator == wideSeparators.end()) {
            plain += text[at++];
        } else {
            plain += ' ';
            at += separator->size();
        }
    }
    return plain;
}

// Every name of every colour, folded for comparison.
struct TNamed
{
    TCijferBerekening Code;
    std::string Name;
};

std::vector<TNamed> AllNames()
{
    std::vector<TNamed> names;
    for (const TColourWords &colour : colourWords) {
        std::vector<std::string> own = Words(colour.Names, " ");
        for (const std::string &word : Words(Translate("typed colour", colour.Names), " "))
            own.push_back(word);
        own.push_back(ColourName(colour.Code));
        for (const std::string &word : own)
            names.push_back({colour.Code, FoldedForComparison(word)});
    }
    return names;
}

// The colour a word names, or why it names none; and whether it is like a colour's name at all.
struct TReadColour
{
    std::optional<TCijferBerekening> Code;
    std::string Why;
    bool LikeAColour = true;
};

TReadColour ColourOf(const std::string &word, const std::vector<TNamed> &names)
{
    const std::string folded = FoldedForComparison(word);
    for (const TColourWords &colour : colourWords)
        if (FoldedForComparison(colour.Letters) == folded)
            return {colour.Code, {}, true};
    std::vector<TCijferBerekening> exact, begun;
    for (const TNamed &named : names) {
        std::vector<TCijferBerekening> &found = named.Name == folded ? exact : begun;
        if (named.Name.starts_with(folded) && std::find(found.begin(), found.end(), named.Code) == found.end())
            found.push_back(named.Code);
    }
    if (exact.size() == 1)
        return {exact.front(), {}, true};
    if (exact.empty() && begun.size() == 1)
        return {begun.front(), {}, true};
    if (exact.empty() && begun.empty())
        return {std::nullopt, Arg(Translate("colours", "%1 is not a colour"), {word}), false};
    const std::vector<TCijferBerekening> &meant = exact.empty() ? begun : exact;
    std::vector<std::string> choices;
    for (TCijferBerekening code : meant)
        choices.push_back(ColourName(code));
    //: A shortened colour that several begin with: "bl could be black or blue".
    return {std::nullopt, Arg(Translate("colours", "%1 could be %2"), {word, ChoiceOf(choices)}), true};
}

// What each colour stands for, as many as there are: the band it sets, and the refusal of a
// colour there that the window does not offer.
struct TRole
{
    int Band;
    const char *Refusal;
};
constexpr int digits = BandWith(TBandRole::Digit);
constexpr TRole firstDigit{digits, QT_TRANSLATE_NOOP("colours", "%1 cannot be the first digit")};
constexpr TRole secondDigit{digits + 1, QT_TRANSLATE_NOOP("colours", "%1 cannot be the second digit")};
constexpr TRole thirdDigit{digits + 2, QT_TRANSLATE_NOOP("colours", "%1 cannot be the third digit")};
constexpr TRole multiplier{BandWith(TBandRole::Multiplier), QT_TRANSLATE_NOOP("colours", "%1 cannot be the multiplier")};
constexpr TRole tolerance{BandWith(TBandRole::Tolerance), QT_TRANSLATE_NOOP("colours", "%1 cannot be the tolerance")};

// Four colours are read as two digits, the multiplier and the tolerance, and three as two
// digits and the multiplier, the first digit band black: as a digit a third would have in
// front of two.
std::vector<TRole> RolesOf(std::size_t count)
{
    const TRole second{secondDigit.Band, firstDigit.Refusal}, third{thirdDigit.Band, secondDigit.Refusal};
    switch (count) {
    case 3: return {second, third, multiplier};
    case 4: return {second, third, multiplier, tolerance};
    default: return {firstDigit, secondDigit, thirdDigit, multiplier, tolerance};
    }
}

// The bands the colours set in this order, or why they set none.
std::variant<TColourBands, std::string> Assigned(const std::vector<TCijferBerekening> &colours, const TReadingRules &rules)
{
    TColourBands bands{{cbZwart, cbZwart, cbZwart, cbZwart}, std::nullopt, false};
    const std::vector<TRole> roles = RolesOf(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto &offered = rules.Offered[roles[i].Band - 1];
        if (std::find(offered.begin(), offered.end(), colours[i]) == offered.end())
            return Arg(Translate("colours", roles[i].Refusal), {ColourName(colours[i])});
        if (BandRole(roles[i].Band) == TBandRole::Tolerance)
            bands.Tolerance = colours[i];
        else
            bands.Codes[roles[i].Band - 1] = colours[i];
    }
    return bands;
}

} // namespace

std::optional<TTypedValue> ReadTypedColours(std::string_view Text, const TReadingRules &Rules)
{
    const std::vector<std::string> words = Words(WithPlainSeparators(Text), " \t,-");
    const std::vector<TNamed> names = AllNames();
    std::vector<TCijferBerekening> colours;
    for (const std::string &word : words) {
        const TReadColour colour = ColourOf(word, names);
        if (!colour.Code && words.size() == 1 && !colour.LikeAColour)
            return std::nullopt;
        if (!colour.Code)
            return RefusalOf(Text, colour.Why);
        colours.push_back(*colour.Code);
    }
    if (colours.size() == 6)
        //: A sixth band gives the temperature coefficient.
        return RefusalOf(Text, Translate("colours", "the window has no band for a sixth colour, the temperature coefficient"));
    if (colours.size() < 3 || colours.size() > 6)
        return RefusalOf(Text, Translate("colours", "type three, four or five colours"));
    const auto forward = Assigned(colours, Rules);
    if (const auto *bands = std::get_if<TColourBands>(&forward))
        return *bands;
    if (colours.front() == cbGoud || colours.front() == cbSilver) {
        const std::vector<TCijferBerekening> reversed(colours.rbegin(), colours.rend());
        if (auto backward = Assigned(reversed, Rules); auto *bands = std::get_if<TColourBands>(&backward)) {
            bands->Reversed = true;
            return *bands;
        }
    }
    return RefusalOf(Text, std::get<std::string>(forward));
}
