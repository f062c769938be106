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

TPropRef ResolveProperty(TObject &instance, std::string_view path)
{
    TObject *holder = &instance;
    for (auto dot = path.find('.');; dot = path.find('.')) {
        const auto name = path.substr(0, dot);
        const TPropInfo *info = holder->ClassType().FindProperty(name);
        if (!info)
            throw EPropertyError("unknown property " + std::string(name) + " of " + holder->ClassType().ClassName());
        if (dot == std::string_view::npos)
            return {holder, info};
        if (!info->object)
            throw EPropertyError("property " + std::string(name) + " of " + holder->ClassType().ClassName() + " holds no object");
        holder = info->object(*holder);
        path.remove_prefix(dot + 1);
    }
}

void WriteProperty(const TPropRef &property, const TValue &value)
{
    if (!property.Info->write)
        throw EPropertyError("property " + property.Info->name + " of " + property.Holder->ClassType().ClassName() + " is read-only");
    property.Info->write(*property.Holder, value);
}

TValue ReadProperty(const TPropRef &property)
{
    if (!property.Info->read)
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
