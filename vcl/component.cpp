// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/component.h"

#include "vcl/classinfo.h"

#include <algorithm>

TComponent::TComponent(TComponent *AOwner) : FOwner(AOwner), FLoading(AOwner && AOwner->FLoading)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner)
        std::erase(FOwner->FComponents, this);
}

const TClass &TComponent::StaticClass()
{
    static const TClass cls = TClass("TComponent", &TPersistent::StaticClass()).Property("Name", &TComponent::Name, &TComponent::SetName);
    return cls;
}

void TComponent::SetName(const std::string &value)
{
    FName = value;
}

TComponent *TComponent::FindComponent(std::string_view name) const
{
    auto it = std::find_if(FComponents.begin(), FComponents.end(), [name](const TComponent *c) { return c->FName == name; });
    return it == FComponents.end() ? nullptr : *it;
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) {
        TComponent *last = FComponents.back();
        FComponents.pop_back();
        last->FOwner = nullptr;
        delete last;
    }
}

void TComponent::Loaded()
{
    // Owned components first, so that what they change on loading reaches an owner that is
    // still loading and waits (a form fits its scroll range once, after them all).
    for (TComponent *component : FComponents)
        if (component->FLoading)
            component->Loaded();
    FLoading = false;
}
