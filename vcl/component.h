// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/object.h"

#include <string>
#include <string_view>
#include <vector>

// A component belongs to an owner, which destroys it; nothing else ever frees it.
class TComponent : public TPersistent
{
public:
    explicit TComponent(TComponent *AOwner);
    // Destroys the owned components, newest first, then leaves the owner.
    ~TComponent() override;

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TComponent *Owner() const { return FOwner; }
    const std::string &Name() const { return FName; }
    void SetName(const std::string &value);

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent *Components(int index) const { return FComponents.at(index); }
    TComponent *FindComponent(std::string_view name) const;

    // While a stored layout is read, its components are loading: work that each property would
    // redo (sizing to a text, fitting scroll ranges) waits until Loaded, which does it once.
    // A component made by a loading owner loads with it.
    bool Loading() const { return FLoading; }
    void BeginLoading() { FLoading = true; }
    // Ends loading for those this component owns, oldest first, then for itself.
    virtual void Loaded();

protected:
    void DestroyComponents();

private:
    TComponent *FOwner;
    std::vector<TComponent *> FComponents;
    std::string FName;
    bool FLoading = false;
};
