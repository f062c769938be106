// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

// One name of a value, as layouts write it: colours, character sets and enumerations all
// publish their names as tables of these.
template <typename T>
struct TIdentMapEntry
{
    T Value;
    std::string_view Name;
};

template <typename T>
constexpr std::optional<T> IdentToValue(std::span<const TIdentMapEntry<T>> map, std::string_view name)
{
    for (const TIdentMapEntry<T> &entry : map)
        if (entry.Name == name)
            return entry.Value;
    return std::nullopt;
}

template <typename T>
constexpr std::optional<std::string_view> ValueToIdent(std::span<const TIdentMapEntry<T>> map, T value)
{
    for (const TIdentMapEntry<T> &entry : map)
        if (entry.Value == value)
            return entry.Name;
    return std::nullopt;
}
