#include "color.h"

#include <array>
#include <limits>
#include <utility>

namespace {

constexpr std::array<std::pair<TColor, std::string_view>, 12> colorNames{{
    {clBlack, "clBlack"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clPurple, "clPurple"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clWhite, "clWhite"},
    {clWindowText, "clWindowText"},
    {clBtnFace, "clBtnFace"},
}};

} // namespace

std::optional<std::string_view> ColorToIdent(TColor c)
{
    for (const auto &[color, name] : colorNames)
        if (color == c)
            return name;
    return std::nullopt;
}

std::optional<TColor> IdentToColor(std::string_view ident)
{
    for (const auto &[color, name] : colorNames)
        if (name == ident)
            return color;
    return std::nullopt;
}

TColor TPropertyType<TColor>::FromValue(const TValue &v)
{
    if (v.kind == TValue::Kind::Ident) {
        if (auto c = IdentToColor(v.text))
            return *c;
        throw EPropertyError("unknown colour " + v.text);
    }
    // Plain colours only: a number may not pose as one of the platform's own.
    if (v.kind == TValue::Kind::Integer && v.number >= 0 && v.number <= 0xFFFFFF)
        return static_cast<TColor>(v.number);
    throw EPropertyError("not a colour: " + v.ToString());
}

TValue TPropertyType<TColor>::ToValue(TColor c)
{
    if (auto name = ColorToIdent(c))
        return TValue::Ident(std::string(*name));
    return TValue::Integer(c);
}
