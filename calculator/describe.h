#pragma once

#include "resistor/uRisistor.h"

#include <string>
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
// The result line in ohms, which the form's copy key copies.
void DescribeResult(TForm &Form, TLabel &Result);
// Each press of the button that calculates speaks the result line.
void DescribeCalculate(TButton &Button, TLabel &Result);

// A code's colour as a person names it, in the user's language: "yellow".
std::string ColourName(TCijferBerekening Code);
// A band set to a code, as it is confirmed aloud: "first digit: yellow".
std::string BandConfirmation(int Band, TCijferBerekening Code);

// A shown resistance with an SI prefix, worked out from its text alone: "4700" gives "4.7 kΩ",
// "0.01" gives "10 mΩ"; the text's decimal separator is kept. Empty for an empty text.
std::string WithSiPrefix(std::string_view Shown, std::string_view Separator);
