#pragma once

#include "vcl/object.h"

#include <functional>

// What fonts, pens and brushes share: a change notification, one way to set a setting, and one
// rule for copying another of their kind. Each notifies only when something really changed, so
// that an unchanged setting repaints nothing.
class TGraphicsObject : public TPersistent
{
public:
    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    // Called after any setting changed.
    std::function<void()> OnChange;

protected:
    void Changed();

    template <typename T>
    void SetSetting(T &setting, const T &value)
    {
        if (setting == value)
            return;
        setting = value;
        Changed();
    }

    // Copies the given settings from Source, which must be a Self, and notifies once when any of
    // them differed.
    template <typename Self, typename... Settings>
    void AssignSettings(const TPersistent &Source, Settings Self::*...settings)
    {
        const auto *other = dynamic_cast<const Self *>(&Source);
        if (!other)
            return TPersistent::Assign(Source);
        auto &self = static_cast<Self &>(*this);
        if (((self.*settings == other->*settings) && ...))
            return;
        ((self.*settings = other->*settings), ...);
        Changed();
    }
};
