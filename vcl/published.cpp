// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/published.h"

// Reaches published properties by name. SetPropValue and GetPropValue first resolve the path to a
// holder and its property's description, then pass the pair to WriteProperty or ReadProperty,
// which check the kind before they call the accessor. The pair holds plain pointers, so it must
// not be used after the holder is gone.
TPropRef ResolveProperty(TObject &instance, std::string_view path)
{
    TObject *holder = &instance;
    // Each round takes one name: "Brush.Color" finds Brush, moves to its object, then finds Color
    // there. Without a dot, substr takes all that is left.
    for (auto dot = path.find('.');; dot = path.find('.')) {
        const auto name = path.substr(0, dot);
        const TPropInfo *info = holder->ClassType().FindProperty(name);
        if (!info)
            throw EPropertyError("unknown property " + std::string(name) + " of " + holder->ClassType().ClassName());
        if (dot == std::string_view::npos)
            return {holder, info};
        if (info->kind != TPropKind::Object)
            throw EPropertyError("property " + std::string(name) + " of " + holder->ClassType().ClassName() + " holds no object");
        holder = info->object(*holder);
        path.remove_prefix(dot + 1);
    }
}

void WriteProperty(const TPropRef &property, const TValue &value)
{
    const TPropKind kind = property.Info->kind;
    // A property of kind Object is refused as well: a sub-object is changed through its own
    // properties.
    if (kind != TPropKind::Value && kind != TPropKind::WriteOnly)
        throw EPropertyError("property " + property.Info->name + " of " + property.Holder->ClassType().ClassName() + " is read-only");
    property.Info->write(*property.Holder, value);
}

TValue ReadProperty(const TPropRef &property)
{
    if (property.Info->kind != TPropKind::Value)
        throw EPropertyError("property " + property.Info->name + " of " + property.Holder->ClassType().ClassName() + " is write-only");
    return property.Info->read(*property.Holder);
}

void SetPropValue(TObject &instance, std::string_view path, const TValue &value)
{
    WriteProperty(ResolveProperty(instance, path), value);
}

TValue GetPropValue(TObject &instance, std::string_view path)
{
    return ReadProperty(ResolveProperty(instance, path));
}
