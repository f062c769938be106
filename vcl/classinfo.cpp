// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/classinfo.h"

// Answers questions about a class by walking from it up the parent links, so an entry in a derived
// class hides one of the same name in an ancestor. Classes are compared by address, not by name.
bool TClass::InheritsFrom(const TClass &other) const
{
    for (const TClass *c = this; c; c = c->FParent)
        if (c == &other)
            return true;
    return false;
}

const TPropInfo *TClass::FindProperty(std::string_view name) const
{
    return Search(&TClass::FProperties, [name](const TPropInfo &info) { return info.name == name; });
}

const TMethodInfo *TClass::FindMethod(std::string_view name) const
{
    return Search(&TClass::FMethods, [name](const TMethodInfo &info) { return info.name == name; });
}

const TFieldInfo *TClass::FindField(std::string_view name) const
{
    return Search(&TClass::FFields, [name](const TFieldInfo &info) { return info.name == name; });
}

// Own fields come before the parent's. The pointers lead into the classes' own vectors, so
// publishing another field can invalidate them.
std::vector<const TFieldInfo *> TClass::AllFields() const
{
    std::vector<const TFieldInfo *> fields;
    for (const TClass *c = this; c; c = c->FParent)
        for (const TFieldInfo &info : c->FFields)
            fields.push_back(&info);
    return fields;
}

const TFieldInfo *TClass::FindFieldClass(std::string_view className) const
{
    return Search(&TClass::FFields, [className](const TFieldInfo &info) { return info.type->ClassName() == className; });
}
