// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/object.h"

#include "vcl/classinfo.h"

#include <stdexcept>

// Builds the descriptions of the two base classes on first use, the parent before its child.
const TClass &TObject::StaticClass()
{
    static const TClass cls("TObject", nullptr);
    return cls;
}

const TClass &TPersistent::StaticClass()
{
    static const TClass cls("TPersistent", &TObject::StaticClass());
    return cls;
}

void TPersistent::Assign(const TPersistent &Source)
{
    // Copying an object onto itself changes nothing and passes; another Source is refused with
    // both class names.
    if (&Source != this)
        throw std::invalid_argument("cannot assign a " + Source.ClassType().ClassName() + " to a " + ClassType().ClassName());
}
