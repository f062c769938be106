#include "vcl/published.h"

#include <limits>

namespace {

const char *KindName(TValue::Kind kind)
{
    switch (kind) {
    case TValue::Kind::Integer: return "a number";
    case TValue::Kind::String: return "a string";
    case TValue::Kind::Ident: return "an identifier";
    }
    return "a value";
}

// Splits "Font.Height" into the object path and the last name, walking sub-objects.
TObject &ResolveOwner(TObject &instance, std::string_view &path)
{
    TObject *current = &instance;
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        const auto head = path.substr(0, dot);
        const TPropInfo *info = current->ClassType().FindProperty(head);
        if (!info)
            throw EPropertyError("unknown property " + std::string(head) + " of " + current->ClassType().ClassName());
        if (!info->object)
            throw EPropertyError("property " + std::string(head) + " of " + current->ClassType().ClassName() + " holds no object");
        current = info->object(*current);
        path.remove_prefix(dot + 1);
    }
    return *current;
}

const TPropInfo &FindOrThrow(const TObject &instance, std::string_view name)
{
    const TPropInfo *info = instance.ClassType().FindProperty(name);
    if (!info)
        throw EPropertyError("unknown property " + std::string(name) + " of " + instance.ClassType().ClassName());
    return *info;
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

const TFieldInfo *TClass::FindFieldClass(std::string_view className) const
{
    return Search(&TClass::FFields, [className](const TFieldInfo &info) { return info.type->ClassName() == className; });
}

const TPropInfo &FindPropInfo(TObject &instance, std::string_view path, TObject *&holder)
{
    TObject &owner = ResolveOwner(instance, path);
    holder = &owner;
    return FindOrThrow(owner, path);
}

void SetPropValue(TObject &instance, std::string_view path, const TValue &value)
{
    TObject &owner = ResolveOwner(instance, path);
    const TPropInfo &info = FindOrThrow(owner, path);
    if (!info.write)
        throw EPropertyError("property " + std::string(path) + " of " + owner.ClassType().ClassName() + " is read-only");
    info.write(owner, value);
}

TValue GetPropValue(TObject &instance, std::string_view path)
{
    TObject &owner = ResolveOwner(instance, path);
    const TPropInfo &info = FindOrThrow(owner, path);
    if (!info.read)
        throw EPropertyError("property " + std::string(path) + " of " + owner.ClassType().ClassName() + " is write-only");
    return info.read(owner);
}
