// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/propertyvalue.h"

#include <limits>

namespace {

// Reads typed values out of stored ones and writes a stored value as layout text. Each FromValue
// checks the kind before it uses number or text, since the kind decides which of the two holds the
// value, and hands a mismatch to WrongKind, which throws with the value as ToString writes it.
const char *KindName(TValue::Kind kind)
{
    switch (kind) {
    case TValue::Kind::Integer: return "a number";
    case TValue::Kind::String: return "a string";
    case TValue::Kind::Ident: return "an identifier";
    }
    return "a value";
}

} // namespace

void WrongKind(const TValue &v, const char *wanted)
{
    throw EPropertyError("expected " + std::string(wanted) + ", got " + KindName(v.kind) + " " + v.ToString());
}

std::string TValue::ToString() const
{
    switch (kind) {
    case Kind::Integer: return std::to_string(number);
    case Kind::Ident: return text;
    case Kind::String: {
        std::string quoted = "'";
        for (char c : text) {
            quoted += c;
            // A quote inside the string is doubled, so that it does not read as the closing one:
            // it's becomes 'it''s'.
            if (c == '\'')
                quoted += '\'';
        }
        return quoted + "'";
    }
    }
    return {};
}

int TPropertyType<int>::FromValue(const TValue &v)
{
    if (v.kind != TValue::Kind::Integer)
        WrongKind(v, "a number");
    // Compared while still 64 bits wide, since the cast below could change the number: with a
    // 32-bit int, 2147483648 throws.
    if (v.number < std::numeric_limits<int>::min() || v.number > std::numeric_limits<int>::max())
        throw EPropertyError("number out of range: " + v.ToString());
    return static_cast<int>(v.number);
}

bool TPropertyType<bool>::FromValue(const TValue &v)
{
    if (v.kind == TValue::Kind::Ident && v.text == "True")
        return true;
    if (v.kind == TValue::Kind::Ident && v.text == "False")
        return false;
    WrongKind(v, "True or False");
}

std::string TPropertyType<std::string>::FromValue(const TValue &v)
{
    if (v.kind != TValue::Kind::String)
        WrongKind(v, "a string");
    return v.text;
}
