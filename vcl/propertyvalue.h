// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The values of published properties: how a stored layout writes a value, and how each type of
// property reads itself from such a value and writes itself as one. Small on purpose: every
// value type (colours, character sets, enumerations) includes it.

#include "vcl/identmap.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// A property value as a stored layout writes it: a number, a quoted string or an identifier.
struct TValue
{
    enum class Kind { Integer, String, Ident };

    Kind kind = Kind::Integer;
    std::int64_t number = 0;
    std::string text;

    static TValue Integer(std::int64_t n) { return {Kind::Integer, n, {}}; }
    static TValue String(std::string s) { return {Kind::String, 0, std::move(s)}; }
    static TValue Ident(std::string s) { return {Kind::Ident, 0, std::move(s)}; }

    std::string ToString() const;  // as a layout would write it
    bool operator==(const TValue &) const = default;
};

// Raised for an unknown property or a value the property cannot take.
class EPropertyError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The names of an enumeration's values; specialise it, with a `map` of TIdentMapEntry, to
// publish the type.
template <typename E>
struct TEnumIdents;

template <typename E>
concept PublishedEnum = std::is_enum_v<E> && requires { TEnumIdents<E>::map; };

// How a property of type T is read from and written as a TValue.
template <typename T>
struct TPropertyType;

template <>
struct TPropertyType<int>
{
    static int FromValue(const TValue &v);
    static TValue ToValue(int n) { return TValue::Integer(n); }
};

template <>
struct TPropertyType<bool>
{
    static bool FromValue(const TValue &v);
    static TValue ToValue(bool b) { return TValue::Ident(b ? "True" : "False"); }
};

template <>
struct TPropertyType<std::string>
{
    static std::string FromValue(const TValue &v);
    static TValue ToValue(const std::string &s) { return TValue::String(s); }
};

// The value an identifier names; throws EPropertyError when v is no identifier or names nothing.
template <typename T>
T IdentValue(std::span<const TIdentMapEntry<T>> map, const TValue &v, std::string_view what);
// The identifier for a value, or the value as a number when it has no name.
template <typename T>
TValue IdentOrNumber(std::span<const TIdentMapEntry<T>> map, T value);

template <PublishedEnum E>
struct TPropertyType<E>
{
    static E FromValue(const TValue &v) { return IdentValue<E>(TEnumIdents<E>::map, v, "value"); }
    static TValue ToValue(E e) { return IdentOrNumber<E>(TEnumIdents<E>::map, e); }
};

// Raised for a value of the wrong kind: "expected a number, got a string 'x'".
[[noreturn]] void WrongKind(const TValue &v, const char *wanted);

template <typename T>
T IdentValue(std::span<const TIdentMapEntry<T>> map, const TValue &v, std::string_view what)
{
    if (v.kind != TValue::Kind::Ident)
        WrongKind(v, "an identifier");
    if (auto value = IdentToValue(map, v.text))
        return *value;
    throw EPropertyError("unknown " + std::string(what) + " " + v.text);
}

template <typename T>
TValue IdentOrNumber(std::span<const TIdentMapEntry<T>> map, T value)
{
    if (auto name = ValueToIdent(map, value))
        return TValue::Ident(std::string(*name));
    return TValue::Integer(static_cast<std::int64_t>(value));
}

