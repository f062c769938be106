// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/siprefix.h"
#include "resistor/uRisistor.h"

#include <string>
#include <vector>
#include <string_view>

class TButton;
class TForm;
class TLabel;

// What the window tells those who do not see its colours, or do not use a mouse: an accessible
// name, description and tooltip for every swatch (its colour and meaning), the resistor (its
// bands) and the result (in ohms, and with an SI prefix); captions in fixed colours on their
// fixed backgrounds, whatever the theme; and the platform's copy key copying the result line.
// Nothing of the window's picture or of its mouse and keyboard rules changes.

// A swatch that sets band Band (1 to 5) to Code: a button named by its band, colour and meaning,
// its caption label part of it; setting the band by it is confirmed aloud.
void DescribeSwatch(TShape &Swatch, TLabel &Caption, int Band, TCijferBerekening Code);
// The resistor, named and described by its bands as they are painted.
void DescribeResistor(TRisistor &Resistor);
// The result line in ohms, its tooltip with its tolerance and standard values, which the form's
// copy key copies; the unit's sign beside it left to the result's name.
void DescribeResult(TForm &Form, TLabel &Result, TLabel &Unit, const TRisistor &Resistor);
// Each press of the button that calculates speaks the result line (ResultAnnouncement); its
// tooltip says that typing sets the bands.
void DescribeCalculate(TButton &Button, TLabel &Result, const TRisistor &Resistor);
// What is said of a result: "4700 ohms, 5 percent, a standard E6 value", the tolerance only
// where its band shows one.
std::string ResultAnnouncement(const std::string &Shown, const TRisistor &Resistor);

// A code's colour as a person names it, in the user's language: "yellow".
std::string ColourName(TCijferBerekening Code);
// Items said one after another, as the user's language joins them: "4700 ohms, 5 percent";
// empty items are left out.
std::string Said(const std::vector<std::string> &Items);
// A band set to a code, as it is confirmed aloud: "first digit yellow".
std::string BandConfirmation(int Band, TCijferBerekening Code);

