// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Properties reached by name on an object, as a stored layout or a caller names them.

#include "vcl/classinfo.h"
#include "vcl/object.h"

#include <string_view>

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
