#pragma once

#include "object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// The names of an enumeration's values in ordinal order; specialise it to publish the type.
template <typename E>
struct TEnumNames;

template <typename E>
concept PublishedEnum = std::is_enum_v<E> && requires { TEnumNames<E>::names; };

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

// The ordinal of the identifier v among names; throws EPropertyError when v is not one of them.
std::size_t EnumOrdinal(const std::string_view *names, std::size_t count, const TValue &v);

template <PublishedEnum E>
struct TPropertyType<E>
{
    static E FromValue(const TValue &v)
    {
        const auto &names = TEnumNames<E>::names;
        return static_cast<E>(EnumOrdinal(names.data(), names.size(), v));
    }
    static TValue ToValue(E e)
    {
        const auto &names = TEnumNames<E>::names;
        const auto ordinal = static_cast<std::size_t>(e);
        if (ordinal < names.size())
            return TValue::Ident(std::string(names[ordinal]));
        return TValue::Integer(static_cast<std::int64_t>(ordinal));  // a value without a name
    }
};

// One published property: how to write it, read it, or reach the object it holds.
struct TPropInfo
{
    std::string name;
    std::function<void(TObject &, const TValue &)> write;  // empty when read-only
    std::function<TValue(const TObject &)> read;           // empty when write-only
    std::function<TObject *(TObject &)> object;            // set for a sub-object such as Font
};

// A class as the layer knows it at run time: its name, its parent and what it publishes.
class TClass
{
public:
    TClass(std::string name, const TClass *parent) : FName(std::move(name)), FParent(parent) {}

    const std::string &ClassName() const { return FName; }
    const TClass *ClassParent() const { return FParent; }
    bool InheritsFrom(const TClass &other) const;

    // Searches this class, then its ancestors; nullptr when nothing of that name is published.
    const TPropInfo *FindProperty(std::string_view name) const;

    template <typename C, typename G, typename S>
    TClass &Property(std::string name, G (C::*get)() const, void (C::*set)(S));

    template <typename C, typename S>
    TClass &WriteOnlyProperty(std::string name, void (C::*set)(S));

    template <typename C, typename P>
    TClass &ObjectProperty(std::string name, P *(C::*get)() const);

private:
    std::string FName;
    const TClass *FParent;
    std::vector<TPropInfo> FProperties;
};

// Sets or reads a property by its (possibly dotted) name, as "Brush.Color".
void SetPropValue(TObject &instance, std::string_view path, const TValue &value);
TValue GetPropValue(TObject &instance, std::string_view path);

template <typename C, typename G, typename S>
TClass &TClass::Property(std::string name, G (C::*get)() const, void (C::*set)(S))
{
    using T = std::remove_cvref_t<S>;
    static_assert(std::is_same_v<T, std::remove_cvref_t<G>>, "getter and setter disagree on the type");
    FProperties.push_back({std::move(name),
                           [set](TObject &o, const TValue &v) { (static_cast<C &>(o).*set)(TPropertyType<T>::FromValue(v)); },
                           [get](const TObject &o) { return TPropertyType<T>::ToValue((static_cast<const C &>(o).*get)()); },
                           {}});
    return *this;
}

template <typename C, typename S>
TClass &TClass::WriteOnlyProperty(std::string name, void (C::*set)(S))
{
    using T = std::remove_cvref_t<S>;
    FProperties.push_back({std::move(name),
                           [set](TObject &o, const TValue &v) { (static_cast<C &>(o).*set)(TPropertyType<T>::FromValue(v)); },
                           {},
                           {}});
    return *this;
}

template <typename C, typename P>
TClass &TClass::ObjectProperty(std::string name, P *(C::*get)() const)
{
    static_assert(std::is_base_of_v<TObject, P>);
    FProperties.push_back({std::move(name), {}, {}, [get](TObject &o) -> TObject * { return (static_cast<C &>(o).*get)(); }});
    return *this;
}
