// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/typedtext.h"

#include "vcl/translation.h"

TRefusal RefusalOf(std::string_view Typed, const std::string &Why)
{
    //: A typed text the bands cannot show: what was typed, then why.
    return TRefusal{Arg(Translate("value", "%1, %2"), {std::string(Typed), Why})};
}
