// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A class as the layer knows it at run time: its name, its parent, and the properties, handlers
// and fields it publishes, so that a stored layout can set, bind and fill them by name.

#include "vcl/propertyvalue.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TClass;
class TComponent;
class TObject;

// What a published property is, which says which of its accessors it has.
enum class TPropKind {
    Value,      // read and written as a value: read, write
    WriteOnly,  // a value that can be set but not read, so that no layout stores it: write
    Object,     // a sub-object such as Font, whose own properties are set: object
    Event,      // a handler bound by name: bind
};

// One published property: its kind, and how to write it, read it, reach the object it holds, or
// bind a handler to it, as its kind has them.
struct TPropInfo
{
    std::string name;
    TPropKind kind;
    std::function<void(TObject &, const TValue &)> write;   // Value, WriteOnly
    std::function<TValue(const TObject &)> read;            // Value
    std::function<TObject *(TObject &)> object;             // Object
    std::function<void(TObject &, const std::any &)> bind;  // Event; throws on a wrong handler
};

// A published method: an event handler that a stored layout can bind by name.
struct TMethodInfo
{
    std::string name;
    std::function<std::any(TObject &self)> handler;  // the method bound to self, as its event type
};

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

template <typename C, typename G, typename S>
TClass &TClass::Property(std::string name, G (C::*get)() const, void (C::*set)(S))
{
    using T = std::remove_cvref_t<S>;
    static_assert(std::is_same_v<T, std::remove_cvref_t<G>>, "getter and setter disagree on the type");
    FProperties.push_back({std::move(name),
                           TPropKind::Value,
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
                           TPropKind::WriteOnly,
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
    FProperties.push_back(
        {std::move(name), TPropKind::Object, {}, {}, [get](TObject &o) -> TObject * { return (static_cast<C &>(o).*get)(); }, {}});
    return *this;
}

template <typename C, typename E>
TClass &TClass::EventProperty(std::string name, E C::*event)
{
    const std::string eventName = name;
    TPropInfo info{std::move(name), TPropKind::Event, {}, {}, {}, {}};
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
