#pragma once

#include "vcl/identmap.h"
#include "vcl/object.h"

#include <any>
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

// One published property: how to write it, read it, reach the object it holds, or bind a
// handler to it when it is an event.
struct TPropInfo
{
    std::string name;
    std::function<void(TObject &, const TValue &)> write;  // empty when read-only
    std::function<TValue(const TObject &)> read;           // empty when write-only
    std::function<TObject *(TObject &)> object;            // set for a sub-object such as Font
    std::function<void(TObject &, const std::any &)> bind;  // set for an event; throws on a wrong handler
};

// A published method: an event handler that a stored layout can bind by name.
struct TMethodInfo
{
    std::string name;
    std::function<std::any(TObject &self)> handler;  // the method bound to self, as its event type
};

class TComponent;

// A published field: a control of a form, filled in by name when the form's layout is read.
struct TFieldInfo
{
    std::string name;
    const TClass *type;
    std::function<TComponent *(TComponent *owner)> create;  // a new object of the field's class
    std::function<bool(TObject &self, TComponent *value)> assign;  // false when value is not of the type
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

    // An int property that takes only values from least to most.
    template <typename C>
    TClass &RangeProperty(std::string name, int (C::*get)() const, void (C::*set)(int), int least, int most);

    template <typename C, typename S>
    TClass &WriteOnlyProperty(std::string name, void (C::*set)(S));

    template <typename C, typename P>
    TClass &ObjectProperty(std::string name, P *(C::*get)() const);

    template <typename C, typename E>
    TClass &EventProperty(std::string name, E C::*event);

    const TMethodInfo *FindMethod(std::string_view name) const;
    template <typename C, typename... A>
    TClass &Method(std::string name, void (C::*method)(A...));

    const TFieldInfo *FindField(std::string_view name) const;
    // The class of some published field, found by its name: what a layout may create.
    const TFieldInfo *FindFieldClass(std::string_view className) const;
    // Every published field of this class and its ancestors.
    std::vector<const TFieldInfo *> AllFields() const;
    template <typename C, typename T>
    TClass &Field(std::string name, T *C::*field);

private:
    // The first entry of one of the lists, in this class or its ancestors, that matches.
    template <typename Info, typename Match>
    const Info *Search(std::vector<Info> TClass::*list, Match match) const
    {
        for (const TClass *c = this; c; c = c->FParent)
            for (const Info &info : c->*list)
                if (match(info))
                    return &info;
        return nullptr;
    }

    std::string FName;
    const TClass *FParent;
    std::vector<TPropInfo> FProperties;
    std::vector<TMethodInfo> FMethods;
    std::vector<TFieldInfo> FFields;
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

// A property found by its (possibly dotted) name, as "Brush.Color": the object that holds it
// and what it publishes there.
struct TPropRef
{
    TObject *Holder;
    const TPropInfo *Info;
};

// Walks the sub-objects a dotted name passes through; throws EPropertyError when any part of
// the name is unknown.
TPropRef ResolveProperty(TObject &instance, std::string_view path);
// Write or read the property found; throw EPropertyError when it cannot be written or read.
void WriteProperty(const TPropRef &property, const TValue &value);
TValue ReadProperty(const TPropRef &property);

// Sets or reads a property by its (possibly dotted) name.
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
                           {},
                           {}});
    return *this;
}

template <typename C>
TClass &TClass::RangeProperty(std::string name, int (C::*get)() const, void (C::*set)(int), int least, int most)
{
    Property(std::move(name), get, set);
    auto write = std::move(FProperties.back().write);
    FProperties.back().write = [write, least, most](TObject &o, const TValue &v) {
        if (v.kind == TValue::Kind::Integer && (v.number < least || v.number > most))
            throw EPropertyError("number out of range: " + v.ToString() + " (from " + std::to_string(least) + " to " +
                                 std::to_string(most) + ")");
        write(o, v);
    };
    return *this;
}

template <typename C, typename S>
TClass &TClass::WriteOnlyProperty(std::string name, void (C::*set)(S))
{
    using T = std::remove_cvref_t<S>;
    FProperties.push_back({std::move(name),
                           [set](TObject &o, const TValue &v) { (static_cast<C &>(o).*set)(TPropertyType<T>::FromValue(v)); },
                           {},
                           {},
                           {}});
    return *this;
}

template <typename C, typename P>
TClass &TClass::ObjectProperty(std::string name, P *(C::*get)() const)
{
    static_assert(std::is_base_of_v<TObject, P>);
    FProperties.push_back({std::move(name), {}, {}, [get](TObject &o) -> TObject * { return (static_cast<C &>(o).*get)(); }, {}});
    return *this;
}

template <typename C, typename E>
TClass &TClass::EventProperty(std::string name, E C::*event)
{
    const std::string eventName = name;
    TPropInfo info{std::move(name), {}, {}, {}, {}};
    info.bind = [event, eventName](TObject &o, const std::any &handler) {
        const E *h = std::any_cast<E>(&handler);
        if (!h)
            throw EPropertyError("handler does not fit event " + eventName);
        static_cast<C &>(o).*event = *h;
    };
    FProperties.push_back(std::move(info));
    return *this;
}

template <typename C, typename... A>
TClass &TClass::Method(std::string name, void (C::*method)(A...))
{
    FMethods.push_back({std::move(name), [method](TObject &self) -> std::any {
                            auto *target = &static_cast<C &>(self);
                            return std::function<void(A...)>([target, method](A... args) { (target->*method)(args...); });
                        }});
    return *this;
}

template <typename C, typename T>
TClass &TClass::Field(std::string name, T *C::*field)
{
    FFields.push_back({std::move(name), &T::StaticClass(), [](TComponent *owner) -> TComponent * { return new T(owner); },
                       [field](TObject &self, TComponent *value) {
                           T *typed = dynamic_cast<T *>(value);
                           if (typed)
                               static_cast<C &>(self).*field = typed;
                           return typed != nullptr;
                       }});
    return *this;
}
