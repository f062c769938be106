#pragma once

#include <string>

// Puts a text on the system clipboard.
void SetClipboardText(const std::string &text);
